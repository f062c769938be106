// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// A decimal number exactly as written: Digits times ten to the power Exponent. Nothing of it
// passes through floating point, so "0.1" is a tenth and not the double nearest to one.
struct TDecimal
{
    std::string Digits;
    int Exponent = 0;

    // Without leading or trailing zeros; no digits at all, and exponent 0, for zero.
    TDecimal Normalised() const;
    bool operator==(const TDecimal &) const = default;
};

// The one reading and the one writing of a number as the window shows it: digits with at most
// one decimal separator between them ("4,7", "4700", "0.01"). Reading gives nothing for any
// other text, and for an empty separator; writing gives no leading zeros but the one before
// the separator, no trailing zeros after it, and "0" for zero.
std::optional<TDecimal> ReadDecimal(std::string_view Text, std::string_view Separator);
std::string WriteDecimal(const TDecimal &Number, std::string_view Separator);
