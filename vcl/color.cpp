// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/color.h"

#include <array>

namespace {

constexpr std::array<TIdentMapEntry<TColor>, 12> colorIdents{{
    {clBlack, "clBlack"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clPurple, "clPurple"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clWhite, "clWhite"},
    {clWindowText, "clWindowText"},
    {clBtnFace, "clBtnFace"},
}};

} // namespace

TColor TPropertyType<TColor>::FromValue(const TValue &v)
{
    // Plain colours only: a number may not pose as one of the platform's own.
    if (v.kind == TValue::Kind::Integer && v.number >= 0 && v.number <= 0xFFFFFF)
        return static_cast<TColor>(v.number);
    if (v.kind == TValue::Kind::Ident)
        return IdentValue<TColor>(colorIdents, v, "colour");
    throw EPropertyError("not a colour: " + v.ToString());
}

TValue TPropertyType<TColor>::ToValue(TColor c)
{
    return IdentOrNumber<TColor>(colorIdents, c);
}
