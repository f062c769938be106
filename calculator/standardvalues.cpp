// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/standardvalues.h"

#include "calculator/decimaltext.h"
#include "calculator/siprefix.h"
#include "vcl/translation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Decides whether a shown resistance is a standard value and words the answer, once for reading
// and once for speech. Both notes take the same path: the text becomes a three-digit mantissa with
// a power of ten, the mantissa is looked up in the tables below, and if no series holds it the
// nearest showable values are searched for instead. Text and numbers are converted in the caller's
// separator throughout. The tables hold one decade, 100 to 999, so a single entry stands for that
// value in every decade.
constexpr int e6[] = {100, 150, 220, 330, 470, 680};
constexpr int e12[] = {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
constexpr int e24[] = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                       330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
// The finer tables don't contain the coarser ones: 220 is in E6, E12 and E24 but in none from E48
// on, so a lookup has to try each series.
constexpr int e48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                       215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                       464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr int e96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                       147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                       215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                       316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                       464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                       681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr int e192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126,
    127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160,
    162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328,
    332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530,
    536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// A shown resistance as three significant digits (100 to 999) and the power of ten of the last.
struct TMantissa
{
    int Digits;
    int Power;
};

std::optional<TMantissa> MantissaOf(std::string_view shown, std::string_view separator)
{
    const auto read = ReadDecimal(shown, separator);
    if (!read)
        return std::nullopt;
    TDecimal n = read->Normalised();
    // Zero has to stop here, since Nearest takes the logarithm of the digits.
    if (n.Digits.empty() || n.Digits.size() > 3)
        return std::nullopt;  // zero, or more digits than the bands give
    // Each zero added lowers the exponent by one, which keeps the value: 47 at -1 becomes 470 at
    // -2.
    for (; n.Digits.size() < 3; --n.Exponent)
        n.Digits += '0';
    return TMantissa{std::stoi(n.Digits), n.Exponent};
}

// A value as the window writes it, in the separator given: 475 at power 1 is "4750".
std::string Plain(int digits, int power, std::string_view separator)
{
    return WriteDecimal({std::to_string(digits), power}, separator);
}

// Whether the bands can show the value: three digits times 0.01 to 10 000 000.
bool Showable(TMantissa value)
{
    // Trailing zeros are given up to raise the power to -2: 470 at -3 passes as 47 at -2, while
    // 475 at -3 can't be shortened and fails.
    while (value.Power < -2 && value.Digits % 10 == 0) {
        value.Digits /= 10;
        ++value.Power;
    }
    return value.Power >= -2 && value.Power <= 7;
}

// The series' value nearest to the mantissa by ratio, of those the bands can show.
TMantissa Nearest(const TSeries &series, const TMantissa &value)
{
    // Replaced by the first showable candidate, whose finite distance is below infinity.
    TMantissa best{series.Values.front(), value.Power};
    double bestDistance = INFINITY;
    // The neighbouring decades count too: for 990 at power 0, E24's nearest is 100 at power 1, not
    // 910 at power 0.
    for (int power = value.Power - 1; power <= value.Power + 1; ++power)
        for (const int candidate : series.Values) {
            // Without this, 0.93 would get 0.931 from E96; it gets 1 instead.
            if (!Showable({candidate, power}))
                continue;
            // The absolute logarithm of the ratio of the two values, the powers' difference being
            // added as multiples of log 10.
            const double distance = std::abs(std::log(double(value.Digits) / candidate) - (power - value.Power) * std::log(10.0));
            // On a tie the earlier, smaller candidate stays.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {candidate, power};
            }
        }
    return best;
}

// The name must be one in StandardSeries, as the search result is dereferenced unchecked.
const TSeries &SeriesNamed(std::string_view name)
{
    return *std::find_if(StandardSeries.begin(), StandardSeries.end(), [name](const TSeries &s) { return s.Name == name; });
}

// Compares the digits alone, whatever the power, and keeps the order of StandardSeries; empty for
// a value in no series.
std::vector<std::string_view> SeriesHolding(const TMantissa &value)
{
    std::vector<std::string_view> holding;
    for (const TSeries &series : StandardSeries)
        if (std::find(series.Values.begin(), series.Values.end(), value.Digits) != series.Values.end())
            holding.push_back(series.Name);
    return holding;
}

} // namespace

// Coarsest first: SpokenStandardValueNote names the first series that holds the value.
const std::array<TSeries, 6> StandardSeries{{
    {"E6", e6}, {"E12", e12}, {"E24", e24}, {"E48", e48}, {"E96", e96}, {"E192", e192},
}};

// Empty for text that is no number, for zero and for more than three significant digits.
std::string StandardValueNote(std::string_view Shown, std::string_view Separator)
{
    const auto value = MantissaOf(Shown, Separator);
    if (!value)
        return {};
    if (const auto holding = SeriesHolding(*value); !holding.empty()) {
        //: %1 lists the series: "E12, E24 and E48".
        return Arg(Translate("standard", "a standard value of the %1 series"), {ListOf({holding.begin(), holding.end()})});
    }
    std::vector<std::string> nearest;
    // The order fills %1 and %2: "4800" gives 4.7 kΩ from E24 and 4.75 kΩ from E96.
    for (const std::string_view name : {"E24", "E96"}) {
        const TMantissa found = Nearest(SeriesNamed(name), *value);
        nearest.push_back(WithSiPrefix(Plain(found.Digits, found.Power, Separator), Separator));
    }
    //: The nearest standard values: "4.7 kΩ" and "4.75 kΩ".
    return Arg(Translate("standard", "not a standard value, nearest E24 %1, E96 %2"), nearest);
}

// Empty in the same cases as StandardValueNote, but shorter to listen to: one series, or one
// neighbour.
std::string SpokenStandardValueNote(std::string_view Shown, std::string_view Separator)
{
    const auto value = MantissaOf(Shown, Separator);
    if (!value)
        return {};
    if (const auto holding = SeriesHolding(*value); !holding.empty())
        //: Said after a result: the coarsest series that holds it, "a standard E6 value".
        return Arg(Translate("standard", "a standard %1 value"), {std::string(holding.front())});
    const TMantissa found = Nearest(SeriesNamed("E24"), *value);
    //: Said after a result: "not a standard value, nearest E24 4.7 kilohms".
    return Arg(Translate("standard", "not a standard value, nearest E24 %1"),
               {SpokenResistance(Plain(found.Digits, found.Power, Separator), Separator)});
}
