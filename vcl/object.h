// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class TClass;

// The root of every class that publishes properties: it knows its own class.
class TObject
{
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;

    static const TClass &StaticClass();
    virtual const TClass &ClassType() const { return StaticClass(); }
};

// An object whose state can be copied from another of its kind and stored in a layout.
class TPersistent : public TObject
{
public:
    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    // Copies the state of Source; the default accepts only Source == this.
    virtual void Assign(const TPersistent &Source);
};
