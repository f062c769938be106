// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/sysutils.h"

#include <string>

// The work of "Calculate": the resistance in ohms that the resistor's three digit bands and its
// multiplier band stand for, as the result line shows it. Asks Digit1, Digit2, Digit3 and
// Multiplier once each, in that order.
template <typename Resistor>
std::string ResistanceText(const Resistor &Risistor)
{
    // One statement each: the order of the calls is part of the contract.
    const std::string t1 = FloatToStr(Risistor.Digit1());
    const std::string t2 = FloatToStr(Risistor.Digit2());
    const std::string t3 = FloatToStr(Risistor.Digit3());
    const std::string text = t1 + t2 + t3;
    const double m = Risistor.Multiplier();
    const int n = StrToInt(text);
    // In extended precision the product is rounded once, to its 64-bit significand.
    const long double r = static_cast<long double>(n) * m;
    return FloatToStr(r);
}
