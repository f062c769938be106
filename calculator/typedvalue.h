// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/typedtext.h"

#include <string_view>

// Reads a text as a user types it.
//
// A resistance is a number, optionally followed by k, K, M or G; or a resistance code as
// schematics write it, with R, K, M or G (all but M in either case) in place of the decimal mark
// or after the number ("4k7", "R47", "M47", "100R"); then optionally "Ω", "ohm" or "ohms". "m"
// is refused, since it may be milli or mega; so is a sign. A number has the decimal separator
// or "." as its mark, and may group its thousands as the locale does ("1.000.000"); where "."
// both groups and marks decimals, a number that either could be ("1.000") is refused with both
// readings. Its bands are the code at the smallest multiplier at which the value is a whole
// number of at most three digits (4k7: yellow, violet, black, brown), zero all black.
//
// A tolerance is a number followed by "%", optionally after "±", and must be one that the
// tolerance band offers.
//
// Colours (ReadTypedColours) are read where the text begins with a letter and is no resistance.
TTypedValue ReadTypedValue(std::string_view Text, const TReadingRules &Rules);

// Whether a typed character opens the entry: any that prints but a space, which presses
// "Calculate" while no entry is open.
bool CanBeginValue(std::string_view Character);
