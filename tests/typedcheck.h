// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What must hold of any typed text, whatever it is: it is read without a fault, a refusal begins
// with what was typed, every band set is one the window offers there, and a resistance written
// back as the result line writes it reads as the same bands. Shared by the value-entry test's
// random texts and by the fuzzer (fuzz/typedvalue.cpp).

#include "calculator/calculation.h"
#include "calculator/typedvalue.h"

#include <algorithm>
#include <string>
#include <string_view>

// The resistance the bands stand for, as Calculate works it out.
struct TTypedBands
{
    std::array<TCijferBerekening, 4> Codes;
    double Digit1() const { return TRisistor::DigitValue(Codes[0]); }
    double Digit2() const { return TRisistor::DigitValue(Codes[1]); }
    double Digit3() const { return TRisistor::DigitValue(Codes[2]); }
    double Multiplier() const { return TRisistor::MultiplierValue(Codes[3]); }
};

// Empty where all holds; what does not, otherwise. Rules' decimal separator must be FormatSettings'.
inline std::string TypedValueFault(std::string_view text, const TReadingRules &rules)
{
    const auto offered = [&](int band, TCijferBerekening code) {
        const auto &codes = rules.Offered[band - 1];
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    const TTypedValue value = ReadTypedValue(text, rules);
    if (const auto *refusal = std::get_if<TRefusal>(&value)) {
        std::string_view typed = text;
        while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t'))
            typed.remove_prefix(1);
        while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t'))
            typed.remove_suffix(1);
        return refusal->Reason.starts_with(typed) ? std::string() : "a reason that does not begin with the text: " + refusal->Reason;
    }
    if (const auto *tolerance = std::get_if<TToleranceBand>(&value))
        return offered(5, tolerance->Code) ? std::string() : "a tolerance the window does not offer";
    if (const auto *colours = std::get_if<TColourBands>(&value)) {
        for (int band = 1; band <= 4; ++band)
            if (!offered(band, colours->Codes[band - 1]))
                return "a colour band " + std::to_string(band) + " does not offer";
        return !colours->Tolerance || offered(5, *colours->Tolerance) ? std::string() : "a tolerance colour band 5 does not offer";
    }
    const auto &codes = std::get<TResistanceBands>(value).Codes;
    for (int band = 1; band <= 4; ++band)
        if (!offered(band, codes[band - 1]))
            return "a code band " + std::to_string(band) + " does not offer";
    const std::string shown = ResistanceText(TTypedBands{codes});
    const TTypedValue again = ReadTypedValue(shown, rules);
    const auto *same = std::get_if<TResistanceBands>(&again);
    return same && same->Codes == codes ? std::string() : "the result " + shown + " reads as other bands";
}
