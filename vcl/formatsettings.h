// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// How numbers are written: the one place that holds the user's decimal separator, and the
// thousand separator that the user's locale groups digits with, which only reading needs.
struct TFormatSettings
{
    std::string DecimalSeparator = ".";  // one character, UTF-8
    std::string ThousandSeparator = {};  // one character, UTF-8; empty where the locale groups none
};

// The settings every conversion uses unless given others; read from the user's locale by
// GetLocaleFormatSettings, and by nothing else.
extern TFormatSettings FormatSettings;

// Re-reads FormatSettings from the user's locale, as it is now.
void GetLocaleFormatSettings();

// The separator to use for what the locale gives: that text when it is exactly one character,
// "." when it is longer, empty or not valid UTF-8.
std::string DecimalSeparatorFrom(std::string_view localeText);
// The thousand separator for what the locale gives: that text when it is exactly one character
// other than the decimal separator, none otherwise.
std::string ThousandSeparatorFrom(std::string_view localeText, std::string_view decimalSeparator);
