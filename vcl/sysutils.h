// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/formatsettings.h"

#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a text is not the number it should be.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Value in general format with 15 significant digits: fixed notation from 0.0001 up to below
// 10^15, exponent form ("1E-5", "1.5E20") outside; no digit grouping, trailing zeros dropped.
// The digits come from 18 correctly rounded significant digits, then rounded half-up to 15.
// Infinities and NaN give "INF", "-INF" and "NAN".
std::string FloatToStr(long double Value, const TFormatSettings &Settings);
std::string FloatToStr(long double Value);

std::string IntToStr(long long Value);

// Value × M / D, rounded to the nearest whole number, half away from zero as the platform's own.
int MulDiv(int Value, int M, int D);

// Reads a signed 32-bit decimal integer: an optional sign and digits, leading zeros allowed,
// nothing else.
int StrToInt(std::string_view Text);

// A text as people's typing is compared: case-folded, full- and half-width forms as the plain
// ones, and, in the Latin, Greek and Cyrillic alphabets, without accents ("Grün" gives "grun"),
// in UTF-8; bytes that are not UTF-8 fold to U+FFFD.
std::string FoldedForComparison(std::string_view Text);

// The text, in UTF-8, with its first character as it begins a sentence ("żółty" gives "Żółty");
// a script without capitals is left as it is.
std::string UpperCaseFirst(std::string_view Text);
