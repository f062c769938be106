// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/propertyvalue.h"

#include <cstdint>

// A colour as the components take it: red in the low byte, green in the next, blue in the third.
// A value with the top bit set names one of the platform's own colours instead.
enum TColor : std::int32_t {
    clBlack = 0x000000,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clPurple = 0x800080,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clWhite = 0xFFFFFF,

    clWindowText = std::int32_t(0x80000008u),
    clBtnFace = std::int32_t(0x8000000Fu),
};

constexpr TColor RGBColor(int red, int green, int blue)
{
    return static_cast<TColor>(red | (green << 8) | (blue << 16));
}

constexpr bool IsSystemColor(TColor c) { return c < 0; }

// A colour property takes a name or a number.
template <>
struct TPropertyType<TColor>
{
    static TColor FromValue(const TValue &v);
    static TValue ToValue(TColor c);
};
