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
    std::array<TCijferBerekening, 4> Codes;  // bands 1 to 4
};
struct TToleranceBand
{
    TCijferBerekening Code;  // band 5
};
struct TColourBands
{
    std::array<TCijferBerekening, 4> Codes;       // bands 1 to 4
    std::optional<TCijferBerekening> Tolerance;   // band 5; none for a resistor of three bands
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

// Reads a text as a user types it.
//
// A resistance is a number, optionally followed by k, K, M or G; or a resistance code as
// schematics write it, with R, K, M or G (R and K in either case) in place of the decimal mark
// or after the number ("4k7", "R47", "M47", "100R"); then optionally "Ω", "ohm" or "ohms". "m"
// is refused, since it may be milli or mega; so is a sign. A number has the decimal separator
// or "." as its mark, and may group its thousands as the locale does ("1.000.000"); where "."
// both groups and marks decimals, a number that either could be ("1.000") is refused with both
// readings. Its bands are the code at the smallest multiplier at which the value is a whole
// number of at most three digits (4k7: yellow, violet, black, brown), zero all black.
//
// A tolerance is a number followed by "%", optionally after "±", and must be one that band 5
// offers.
//
// Colours (ReadTypedColours) are read where the text begins with a letter and is no resistance.
TTypedValue ReadTypedValue(std::string_view Text, const TReadingRules &Rules);

// Whether a typed character opens the entry: any that prints but a space, which presses
// "Calculate" while no entry is open.
bool CanBeginValue(std::string_view Character);

// The reason a text is refused: "%1, %2" with what was typed and why, in the user's language.
TRefusal RefusalOf(std::string_view Typed, const std::string &Why);
