// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// The preferred number series of resistors (IEC 60063), each a decade's values as three
// significant digits: E6's 1.5 stands as 150.
struct TSeries
{
    std::string_view Name;
    std::span<const int> Values;
};

extern const std::array<TSeries, 6> StandardSeries;  // E6, E12, E24, E48, E96, E192

// What a shown resistance is among them, in a line: "a standard value of E6, E12, E24 and
// E192", or "not a standard value, nearest E24 4.7 kΩ, E96 4.75 kΩ" (the shown text's decimal
// separator kept), the nearest values among those the bands can show. Empty for an empty text,
// zero, a text that is no number in the separator, or an empty separator.
std::string StandardValueNote(std::string_view Shown, std::string_view Separator);
// The same, shorter and for the ear: "a standard E6 value", the coarsest series that holds it,
// or "not a standard value, nearest E24 4.7 kilohms".
std::string SpokenStandardValueNote(std::string_view Shown, std::string_view Separator);
