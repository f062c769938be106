// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The resistance of a resistor's bands worked out independently of the program: integer
// arithmetic on the band codes' meanings, written as the plain decimal a user expects.

#include <string>

namespace exact {

// The digit a code stands for on bands 1 to 3.
inline int Digit(int code)
{
    return code >= 1 && code <= 9 ? code : 0;
}

// n times the multiplier of a code, as plain decimal text with "." before any fraction.
inline std::string Product(int n, int code)
{
    if (code <= 7) {
        long long value = n;
        for (int i = 0; i < code; ++i)
            value *= 10;
        return std::to_string(value);
    }
    if (code == 8 || code == 9)
        return "0";
    const int places = code == 10 ? 2 : 1;  // silver: hundredths, gold: tenths
    const int scale = places == 2 ? 100 : 10;
    std::string fraction = std::to_string(n % scale);
    fraction.insert(0, places - fraction.size(), '0');
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return std::to_string(n / scale) + (fraction.empty() ? "" : "." + fraction);
}

} // namespace exact
