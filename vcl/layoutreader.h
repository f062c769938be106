// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TComponent;
class TObject;
struct TValue;

// Raised for a stored layout that cannot be applied; the message names the line.
class ELayoutError : public std::runtime_error
{
public:
    ELayoutError(int line, const std::string &message);
    int Line() const { return FLine; }

private:
    int FLine;
};

// Reads a stored layout: nested blocks of
//
//     object Name: TClass
//       Property = value        (a number, a 'quoted' string with '' and #937 codes, or an identifier)
//       Font.Height = 21        (dotted names reach sub-objects)
//       OnMouseUp = blok1MouseUp
//     end
//
// The outermost block describes the root itself. Every nested object is constructed by its class
// name (one of the root's published field classes), owned by the root, placed in the control that
// encloses it, bound to the root's published field of its name, and given its properties in the
// order they stand; an event names one of the root's published methods. Lines starting with //
// are comments. Every published field of the root must be bound by exactly one object, object
// names are unique, and a write-only property cannot be stored.
class TLayoutReader
{
public:
    explicit TLayoutReader(std::string_view text);

    // Builds the root from the layout. RootRead, when given, is called once the root's own
    // properties are read, before the first of its objects is built.
    void ReadRoot(TComponent &root, const std::function<void()> &RootRead = {});

private:
    struct TLine
    {
        int number;
        std::string_view text;
    };

    // Before anything is built: no object lies deeper than a window sensibly holds.
    void CheckNesting() const;
    void ReadProperty(TObject &target, TComponent &root, const TLine &line);
    TComponent *CreateChild(TComponent &root, TObject &enclosing, const TLine &line);
    TValue ParseValue(std::string_view text, const TLine &line) const;

    std::vector<TLine> FLines;
};
