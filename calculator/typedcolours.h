// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/typedtext.h"

#include <optional>
#include <string_view>

// Reads colours as a user reads them off a resistor, separated by spaces, hyphens or commas:
// five are three digits, a multiplier and a tolerance; four two digits, a multiplier and a
// tolerance (the first digit band then black); three two digits and a multiplier, the tolerance
// band left as it is. A colour is named in the user's language or in English, by a shortened name that
// can mean one colour only, or by its code of IEC 60757 ("BK", "BN", ...), in any case. Each
// must be one the window offers on its band (Rules.Offered); where the colours can be read only
// from the other end (gold or silver first), they are read so.
//
// Nothing when the text is one word that names no colour: it is not colours at all.
std::optional<TTypedValue> ReadTypedColours(std::string_view Text, const TReadingRules &Rules);
