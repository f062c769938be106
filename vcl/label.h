// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/graphiccontrol.h"

#include <QString>

#include <optional>
#include <string>

// A line of text on its own background: it fills its box with its Color, draws its Caption in
// its Font, and sizes itself to the text, keeping its left edge (an empty text measures as one
// space). With WordWrap it keeps its width instead, breaks its text into lines between words
// to fit it, and sizes its height to the lines: each a line of its font, and taller where a face
// Qt falls back to for characters the font lacks reaches above or below it.
class TLabel : public TGraphicControl
{
public:
    explicit TLabel(TComponent *AOwner);

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    void Loaded() override;

    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    // Its background fills the box.
    bool Opaque() const override { return true; }

protected:
    TAccessibleRole DefaultAccessibleRole() const override { return arStaticText; }
    std::string DefaultAccessibleName() const override;
    void Paint(QPainter &painter) override;
    void CaptionChanged() override;
    void FontChanged() override;
    // The text as drawn; descendants with a text of another kind override it.
    virtual QString DisplayText() const;
    void AdjustSize();
    void BoundsChanged(const TRect &oldBounds) override;

private:
    // What the size was last measured for: a change of colour alone needs no new measure.
    struct TMeasured
    {
        std::string font;
        int height = 0;
        int charset = 0;
        QString text;
        int wrapWidth = 0;  // the width wrapped to; 0 for one line
        bool operator==(const TMeasured &) const = default;
    };
    std::optional<TMeasured> FMeasured;
    bool FWordWrap = false;
};
