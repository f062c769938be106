// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/siprefix.h"

#include "calculator/decimaltext.h"
#include "vcl/translation.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace {

// A resistance as a number of some power of ten of ohms: "4.7" of 3.
struct TScaled
{
    std::string Number;
    int Power = 0;
};

// The shown text with the separator placed after the digit of the largest power of ten that is a
// multiple of three and no larger than its first digit's, from 9 down to Smallest; nothing for a
// text that is not a number as the result line writes it.
std::optional<TScaled> Scaled(std::string_view shown, std::string_view separator, int smallest)
{
    const auto read = ReadDecimal(shown, separator);
    if (!read)
        return std::nullopt;
    const TDecimal n = read->Normalised();
    if (n.Digits.empty())
        return TScaled{"0", 0};
    const int firstPower = n.Exponent + int(n.Digits.size()) - 1;
    int power = smallest;
    for (int p = 9; p >= smallest; p -= 3)
        if (firstPower >= p) {
            power = p;
            break;
        }
    return TScaled{WriteDecimal({n.Digits, n.Exponent - power}, separator), power};
}

// A number of ohms times ten to the power given (0, 3, 6 or 9), in words.
std::string InWords(const std::string &number, int power, std::string_view separator)
{
    // The unit's form follows the number as the language has it; a fraction is told apart, since
    // English counts "1.5 ohms" while French counts "1,5 ohm".
    const int n = CountOf(number, separator);
    const bool fraction = number.find(separator) != std::string::npos;
    std::string words;
    switch (power) {
    case 9:
        words = fraction ? Translate("result", "%1 gigohms", "a number of gigohms with decimals; the count is its whole part", n)
                         : Translate("result", "%1 gigohms", "a whole number of gigohms", n);
        break;
    case 6:
        words = fraction ? Translate("result", "%1 megohms", "a number of megohms with decimals; the count is its whole part", n)
                         : Translate("result", "%1 megohms", "a whole number of megohms", n);
        break;
    case 3:
        words = fraction ? Translate("result", "%1 kilohms", "a number of kilohms with decimals; the count is its whole part", n)
                         : Translate("result", "%1 kilohms", "a whole number of kilohms", n);
        break;
    default:
        words = fraction ? Translate("result", "%1 ohms", "a number of ohms with decimals; the count is its whole part", n)
                         : Translate("result", "%1 ohms", "a whole number of ohms", n);
        break;
    }
    return Arg(words, {number});
}

} // namespace

int CountOf(std::string_view Number, std::string_view Separator)
{
    const std::string_view whole = Number.substr(0, Number.find(Separator));
    int count = 0;
    if (whole.size() > 9 || std::from_chars(whole.data(), whole.data() + whole.size(), count).ec != std::errc())
        return whole.empty() ? 0 : 1000000000;
    return count;
}

std::string WithSiPrefix(std::string_view Shown, std::string_view Separator)
{
    const auto scaled = Scaled(Shown, Separator, -3);
    if (!scaled)
        return {};
    const char *prefix = scaled->Power == 9 ? "G" : scaled->Power == 6 ? "M" : scaled->Power == 3 ? "k" : scaled->Power == -3 ? "m" : "";
    return scaled->Number + " " + prefix + "\u03A9";
}

std::string InOhms(std::string_view Shown, std::string_view Separator)
{
    // Only checked: the number is said as shown.
    return Scaled(Shown, Separator, 0) ? InWords(std::string(Shown), 0, Separator) : std::string();
}

std::string SpokenResistance(std::string_view Shown, std::string_view Separator)
{
    const auto scaled = Scaled(Shown, Separator, 0);
    return scaled ? InWords(scaled->Number, scaled->Power, Separator) : std::string();
}
