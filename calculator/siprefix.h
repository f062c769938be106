// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// A shown resistance ("4700", "0.47", in the separator given) written shorter, worked out from
// its text alone, the separator kept. Each is empty for a text that is no such number (an empty
// one too), and for an empty separator, with which no number is written.

// For the eye, with an SI prefix and the unit's sign: "4700" gives "4.7 kΩ", "0.01" gives "10 mΩ".
std::string WithSiPrefix(std::string_view Shown, std::string_view Separator);

// In ohms and in words in the user's language, the number as shown: "4700 ohms", "1 ohm".
std::string InOhms(std::string_view Shown, std::string_view Separator);

// For the ear, in words in the user's language, from kilohms up and in ohms below:
// "4700" gives "4.7 kilohms", "0.47" gives "0.47 ohms", "1" gives "1 ohm".
std::string SpokenResistance(std::string_view Shown, std::string_view Separator);

// The count that the words after a number follow: its whole part ("1,5" counts 1, as French
// says "1,5 ohm"), in the separator given.
int CountOf(std::string_view Number, std::string_view Separator);
