// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "resistor/uRisistor.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a typed text sets: a resistance sets the digit bands and the multiplier band, a tolerance
// the tolerance band, colours read off a resistor the bands they name; a text that the bands
// cannot show sets nothing, for a reason.
struct TResistanceBands
{
    std::array<TCijferBerekening, 4> Codes;  // the bands before the tolerance's, in order
};
struct TToleranceBand
{
    TCijferBerekening Code;
};
struct TColourBands
{
    std::array<TCijferBerekening, 4> Codes;       // the bands before the tolerance's, in order
    std::optional<TCijferBerekening> Tolerance;   // none for a resistor of three bands
    bool Reversed = false;                        // read from the other end from how they were typed
};
struct TRefusal
{
    std::string Reason;  // one sentence, which begins with what was typed: "4701, at most three significant digits"
};
using TTypedValue = std::variant<TResistanceBands, TToleranceBand, TColourBands, TRefusal>;

// What a typed text is read against: the user's way of writing numbers, and the codes the
// window offers on each band.
struct TReadingRules
{
    std::string DecimalSeparator = ".";
    std::string ThousandSeparator;                                         // none where the locale groups none
    std::array<std::vector<TCijferBerekening>, TRisistor::BandCount> Offered;  // bands 1 to 5
};

// The reason a text is refused: "%1, %2" with what was typed and why, in the user's language.
TRefusal RefusalOf(std::string_view Typed, const std::string &Why);
