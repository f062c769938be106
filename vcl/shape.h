// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/brush.h"
#include "vcl/graphiccontrol.h"
#include "vcl/pen.h"

#include <memory>

enum TShapeType { stRectangle, stCircle };

template <>
struct TEnumIdents<TShapeType>
{
    static constexpr std::array<TIdentMapEntry<TShapeType>, 2> map{{{stRectangle, "stRectangle"}, {stCircle, "stCircle"}}};
};

// A figure filled with its brush and outlined with its pen, drawn without antialiasing: every
// pixel of its box is the fill, the outline or left as it was.
class TShape : public TGraphicControl
{
public:
    explicit TShape(TComponent *AOwner);

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType value);
    TPen *Pen() const { return FPen.get(); }
    TBrush *Brush() const { return FBrush.get(); }
    // A rectangle fills its box, outline and all; a circle leaves the corners.
    bool Opaque() const override { return FShape == stRectangle; }

protected:
    // A shape is a picture's part unless told otherwise: assistive technology passes it by.
    TAccessibleRole DefaultAccessibleRole() const override { return arHidden; }
    void Paint(QPainter &painter) override;

private:
    void PaintRectangle(QPainter &painter);
    void PaintCircle(QPainter &painter);

    TShapeType FShape = stRectangle;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
};
