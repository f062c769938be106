// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/shape.h"

#include "vcl/classinfo.h"
#include "vcl/private/qtbridge.h"

#include <QPainter>

#include <algorithm>

namespace {

// Row y of a disc of diameter d shrunk by `inset` pixels all round, as the span [first, end) of
// pixel columns whose centres lie inside it; empty when the row misses the disc. Integer
// arithmetic on doubled coordinates keeps it exact and symmetric.
std::pair<int, int> DiscRow(int d, int inset, int y)
{
    const int inner = d - 2 * inset;  // diameter of the disc inset by `inset` pixels
    if (inner <= 0)
        return {0, 0};
    const long dy = 2L * y + 1 - d;
    const long r2 = static_cast<long>(inner) * inner;
    if (dy * dy > r2)
        return {0, 0};
    // Smallest x with (2x + 1 - d)^2 + dy^2 <= inner^2.
    int first = 0;
    while (first < d / 2) {
        const long dx = 2L * first + 1 - d;
        if (dx * dx + dy * dy <= r2)
            break;
        ++first;
    }
    return {first, d - first};
}

} // namespace

TShape::TShape(TComponent *AOwner) : TGraphicControl(AOwner), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>())
{
    FPen->OnChange = [this] { Invalidate(); };
    FBrush->OnChange = [this] { Invalidate(); };
    SetBounds(0, 0, 65, 65);
}

const TClass &TShape::StaticClass()
{
    static const TClass cls = TClass("TShape", &TGraphicControl::StaticClass())
                                  .Property("Shape", &TShape::Shape, &TShape::SetShape)
                                  .ObjectProperty("Pen", &TShape::Pen)
                                  .ObjectProperty("Brush", &TShape::Brush);
    return cls;
}

void TShape::SetShape(TShapeType value)
{
    if (value == FShape)
        return;
    FShape = value;
    Invalidate();
}

void TShape::Paint(QPainter &painter)
{
    if (FShape == stCircle)
        PaintCircle(painter);
    else
        PaintRectangle(painter);
}

void TShape::PaintRectangle(QPainter &painter)
{
    const int w = Width();
    const int h = Height();
    const int line = FPen->Style() == psSolid ? FPen->Width() : 0;
    if (line > 0)
        painter.fillRect(0, 0, w, h, ColorToQColor(FPen->Color()));
    if (w > 2 * line && h > 2 * line)
        painter.fillRect(line, line, w - 2 * line, h - 2 * line, ColorToQColor(FBrush->Color()));
}

void TShape::PaintCircle(QPainter &painter)
{
    const int d = std::min(Width(), Height());
    const int ox = (Width() - d) / 2;
    const int oy = (Height() - d) / 2;
    const int line = FPen->Style() == psSolid ? FPen->Width() : 0;
    const QColor fill = ColorToQColor(FBrush->Color());
    const QColor outline = ColorToQColor(FPen->Color());
    for (int y = 0; y < d; ++y) {
        const auto [outerFirst, outerEnd] = DiscRow(d, 0, y);
        if (outerFirst >= outerEnd)
            continue;
        const auto [innerFirst, innerEnd] = DiscRow(d, line, y);
        if (line > 0)
            painter.fillRect(ox + outerFirst, oy + y, outerEnd - outerFirst, 1, outline);
        if (innerFirst < innerEnd)
            painter.fillRect(ox + innerFirst, oy + y, innerEnd - innerFirst, 1, fill);
    }
}
