// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/decimaltext.h"

#include <algorithm>

// Converts between decimal text and a string of digits with a power of ten, without floating
// point. ReadDecimal joins the digits on both sides of the separator and counts those after it as
// a negative exponent; WriteDecimal reduces the number with Normalised and puts the separator
// back.
TDecimal TDecimal::Normalised() const
{
    TDecimal n{Digits.substr(std::min(Digits.find_first_not_of('0'), Digits.size())), Exponent};
    while (!n.Digits.empty() && n.Digits.back() == '0') {
        n.Digits.pop_back();
        ++n.Exponent;
    }
    if (n.Digits.empty())
        n.Exponent = 0;  // zero has one form
    return n;
}

std::optional<TDecimal> ReadDecimal(std::string_view Text, std::string_view Separator)
{
    if (Separator.empty())
        return std::nullopt;
    const auto point = Text.find(Separator);
    std::string digits(Text.substr(0, point));
    int exponent = 0;
    if (point != std::string_view::npos) {
        const std::string_view fraction = Text.substr(point + Separator.size());
        digits += fraction;
        exponent = -int(fraction.size());
    }
    // A second separator stays in the joined digits and is refused here, unless it is itself made
    // of digits.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return TDecimal{digits, exponent};
}

std::string WriteDecimal(const TDecimal &Number, std::string_view Separator)
{
    const TDecimal n = Number.Normalised();
    if (n.Digits.empty())
        return "0";
    if (n.Exponent >= 0)
        return n.Digits + std::string(std::size_t(n.Exponent), '0');
    const std::size_t fraction = std::size_t(-n.Exponent);
    // Zeros in front ensure a digit before the separator: 5 with exponent -2 becomes 005, written
    // 0.05.
    const std::string digits = fraction >= n.Digits.size() ? std::string(fraction - n.Digits.size() + 1, '0') + n.Digits : n.Digits;
    return digits.substr(0, digits.size() - fraction) + std::string(Separator) + digits.substr(digits.size() - fraction);
}
