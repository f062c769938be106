// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for checking what a control paints, pixel by pixel.

#include "vcl/color.h"
#include "vcl/private/qtbridge.h"
#include "vcl/wincontrol.h"

#include <QColor>
#include <QImage>
#include <QWidget>

inline QImage Render(const TWinControl &control)
{
    return control.Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The RGB a plain TColor stands for (red in the low byte).
inline QRgb Rgb(TColor c)
{
    const auto v = static_cast<unsigned>(c);
    return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The platform's face colour, which clBtnFace stands for: taken from the layer's own mapping, so
// that the tests expect the palette role the layer paints with, whichever role that is.
inline QRgb FaceRgb()
{
    return ColorToQColor(clBtnFace).rgb();
}
