#pragma once

#include "resistor/uRisistor.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// What a typed value sets: a resistance sets the digit bands and the multiplier band, a
// tolerance the tolerance band; a text that the bands cannot show sets nothing, for a reason.
struct TResistanceBands
{
    std::array<TCijferBerekening, 4> Codes;  // bands 1 to 4
};
struct TToleranceBand
{
    TCijferBerekening Code;  // band 5
};
struct TRefusal
{
    std::string Reason;  // one line, which begins with what was typed: "4701: at most three significant digits"
};
using TTypedValue = std::variant<TResistanceBands, TToleranceBand, TRefusal>;

// Reads a value as a user types it. A resistance is a number with at most one decimal mark (the
// separator given, or "."), optionally followed by k, K, M or G; or with R, k, K, M or G in place
// of the decimal mark ("4k7", "2R2", "100R"); then optionally "Ω", "ohm" or "ohms". Its bands
// are the code at the smallest multiplier at which the value is a whole number of at most three
// digits (4k7: yellow, violet, black, brown), zero all black. A tolerance is a number followed by
// "%", optionally after "±", and must be one of ToleranceCodes' (the palette's). The
// separator is used in the numbers of the reasons. Spaces between the parts are allowed.
TTypedValue ReadTypedValue(std::string_view Text, std::string_view DecimalSeparator,
                           std::span<const TCijferBerekening> ToleranceCodes);

// Whether a typed text can begin a value: a digit, a decimal mark or "±".
bool CanBeginValue(std::string_view Character, std::string_view DecimalSeparator);
