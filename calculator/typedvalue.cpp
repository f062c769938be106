// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/typedvalue.h"

#include "calculator/decimaltext.h"
#include "calculator/typedcolours.h"
#include "vcl/translation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view plusMinus = "\u00B1";
// What Prefix gives for "m", which the window's "1 m" caption writes for mega and SI for milli.
constexpr int milliOrMega = 1000;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

// Reads a text from its start, a part at a time.
class TScanner
{
public:
    explicit TScanner(std::string_view text) : FRest(text) {}

    bool AtEnd() const { return FRest.empty(); }
    void SkipSpaces()
    {
        while (!FRest.empty() && IsSpace(FRest.front()))
            FRest.remove_prefix(1);
    }
    std::string Digits()
    {
        std::size_t n = 0;
        while (n < FRest.size() && IsDigit(FRest[n]))
            ++n;
        std::string digits(FRest.substr(0, n));
        FRest.remove_prefix(n);
        return digits;
    }
    bool Take(std::string_view what)
    {
        if (what.empty() || !FRest.starts_with(what))
            return false;
        FRest.remove_prefix(what.size());
        return true;
    }
    // The power of ten a letter stands for, after a number or in place of its decimal mark; R
    // only in place of the mark or at the end of a code. "m" is taken too, and told apart.
    std::optional<int> Prefix(bool markToo)
    {
        if (FRest.empty())
            return std::nullopt;
        std::optional<int> power;
        switch (FRest.front()) {
        case 'R':
        case 'r': power = markToo ? std::optional(0) : std::nullopt; break;
        case 'k':
        case 'K': power = 3; break;
        case 'M': power = 6; break;
        case 'G':
        case 'g': power = 9; break;
        case 'm': power = milliOrMega; break;
        default: break;
        }
        if (power)
            FRest.remove_prefix(1);
        return power;
    }
    // A unit at the very end, in any case: "Ω" (either of its two characters), "ohm" or "ohms".
    void DropUnit()
    {
        for (std::string_view unit : {"\u03A9", "\u2126"})
            if (FRest.ends_with(unit)) {
                FRest.remove_suffix(unit.size());
                return;
            }
        for (std::string_view unit : {"ohms", "ohm"})
            if (FRest.size() >= unit.size() && std::equal(unit.begin(), unit.end(), FRest.end() - unit.size(), [](char a, char b) {
                    return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b);
                })) {
                FRest.remove_suffix(unit.size());
                return;
            }
    }
    void DropTrailingSpaces()
    {
        while (!FRest.empty() && IsSpace(FRest.back()))
            FRest.remove_suffix(1);
    }
    bool DropSuffix(std::string_view what)
    {
        if (!FRest.ends_with(what))
            return false;
        FRest.remove_suffix(what.size());
        return true;
    }

private:
    std::string_view FRest;
};

// A space of any width: where the locale groups with one, a plain space groups too.
bool IsSpaceSeparator(std::string_view separator)
{
    return separator == " " || separator == "\u00A0" || separator == "\u202F" || separator == "\u2009";
}

// A plain number: digits, grouped in thousands as the locale groups them or not, with at most
// one decimal mark, and at least one digit. Where the locale groups with ".", a number grouped
// by "." takes only the locale's own mark.
std::optional<TDecimal> ReadNumber(TScanner &scanner, const TReadingRules &rules)
{
    std::string whole = scanner.Digits();
    bool groupedByPoint = false;
    const std::string_view group = rules.ThousandSeparator;
    if (!group.empty() && !whole.empty() && whole.size() <= 3 && whole[0] != '0') {
        for (;;) {
            TScanner next = scanner;
            if (!next.Take(group) && !(IsSpaceSeparator(group) && next.Take(" ")))
                break;
            const std::string digits = next.Digits();
            if (digits.size() != 3)
                break;
            whole += digits;
            groupedByPoint = group == ".";
            scanner = next;
        }
    }
    std::string fraction;
    if (scanner.Take(rules.DecimalSeparator) || (!groupedByPoint && scanner.Take(".")))
        fraction = scanner.Digits();
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    return TDecimal{whole + fraction, -int(fraction.size())};
}

// A resistance, its unit dropped already; nothing when the text is none. A prefix "m" sets
// milliOrMega as the exponent.
std::optional<TDecimal> ReadResistance(TScanner scanner, const TReadingRules &rules)
{
    // "4k7", "2R2", "100R", "R47", "K47": a letter in place of the decimal mark.
    TScanner marked = scanner;
    const std::string whole = marked.Digits();
    if (const auto power = marked.Prefix(true)) {
        const std::string fraction = marked.Digits();
        if (marked.AtEnd() && !(whole + fraction).empty())
            return TDecimal{whole + fraction, *power == milliOrMega ? milliOrMega : *power - int(fraction.size())};
    }
    // "4.7k", "470", "1 M": a number, then perhaps a letter for a power of ten.
    auto number = ReadNumber(scanner, rules);
    if (!number)
        return std::nullopt;
    scanner.SkipSpaces();
    const int power = scanner.Prefix(false).value_or(0);
    if (!scanner.AtEnd())
        return std::nullopt;
    number->Exponent = power == milliOrMega ? milliOrMega : number->Exponent + power;
    return number;
}

// A number of the code's own ("0.01", "9.99", a tolerance) in the user's separator.
std::string Shown(std::string_view number, std::string_view separator)
{
    return WriteDecimal(*ReadDecimal(number, "."), separator);
}

// What a code stands for on a band, as a whole number: a digit, or a multiplier's power of ten;
// nothing for a multiplier code that is none.
std::optional<int> MeaningOn(int band, const TBandCode &row)
{
    if (BandRole(band) == TBandRole::Digit)
        return int(row.Digit);
    if (row.Multiplier <= 0)
        return std::nullopt;
    return int(std::lround(std::log10(row.Multiplier)));
}

// The code offered on a band that stands for this digit or power of ten there.
std::optional<TCijferBerekening> CodeFor(const TReadingRules &rules, int band, int meaning)
{
    for (const TCijferBerekening code : rules.Offered[band - 1])
        if (MeaningOn(band, BandCodes[code]) == meaning)
            return code;
    return std::nullopt;
}

// The powers of ten the multiplier band offers, from the smallest to the largest.
std::pair<int, int> MultiplierRange(const TReadingRules &rules)
{
    const int band = BandWith(TBandRole::Multiplier);
    std::vector<int> powers;
    for (const TCijferBerekening code : rules.Offered[band - 1])
        if (const auto power = MeaningOn(band, BandCodes[code]))
            powers.push_back(*power);
    if (powers.empty())
        return {0, 0};
    const auto [smallest, largest] = std::minmax_element(powers.begin(), powers.end());
    return {*smallest, *largest};
}

TTypedValue BandsFor(std::string_view typed, const TDecimal &value, const TReadingRules &rules)
{
    const std::string_view separator = rules.DecimalSeparator;
    const auto [smallestMultiplier, largestMultiplier] = MultiplierRange(rules);
    if (value.Exponent == milliOrMega)
        //: "1m" typed: lower-case m is milli in SI, and mega in the window's own "1 m" caption.
        return RefusalOf(typed, Translate("value", "m could mean milli or mega, write M for mega"));
    const TDecimal n = value.Normalised();
    if (n.Digits.empty())
        return TResistanceBands{{cbZwart, cbZwart, cbZwart, cbZwart}};
    const int digits = int(n.Digits.size());
    if (digits > 3)
        return RefusalOf(typed, Translate("value", "at most three significant digits"));
    if (n.Exponent + digits - 1 < smallestMultiplier)
        return RefusalOf(typed, Arg(Translate("value", "below %1 ohms, the smallest value the bands show"), {Shown("0.01", separator)}));
    if (n.Exponent < smallestMultiplier)
        return RefusalOf(typed, Arg(Translate("value", "not a multiple of %1 ohms"), {Shown("0.01", separator)}));
    const int multiplier = std::max(smallestMultiplier, n.Exponent + digits - 3);
    if (multiplier > largestMultiplier)
        return RefusalOf(typed, Arg(Translate("value", "above %1 gigohms, the largest value the bands show"), {Shown("9.99", separator)}));
    // The three digits at that multiplier, zeros in front and behind as needed.
    const std::string shown = std::string(3 - digits - (n.Exponent - multiplier), '0') + n.Digits +
                              std::string(n.Exponent - multiplier, '0');
    const int digits1 = BandWith(TBandRole::Digit);
    const auto first = CodeFor(rules, digits1, shown[0] - '0'), second = CodeFor(rules, digits1 + 1, shown[1] - '0'),
               third = CodeFor(rules, digits1 + 2, shown[2] - '0'),
               power = CodeFor(rules, BandWith(TBandRole::Multiplier), multiplier);
    if (!first || !second || !third || !power)
        return RefusalOf(typed, Translate("value", "not a resistance, a tolerance or colours"));
    return TResistanceBands{{*first, *second, *third, *power}};
}

TTypedValue ToleranceFor(std::string_view typed, const TDecimal &value, std::string_view separator,
                         const std::vector<TCijferBerekening> &codes)
{
    std::vector<std::pair<double, std::string>> offered;
    for (const TCijferBerekening code : codes) {
        const TBandCode *row = FindBandCode(code);
        if (!row || row->Tolerance.empty())
            continue;
        TScanner scanner(row->Tolerance);
        const auto tolerance = ReadNumber(scanner, TReadingRules{});
        if (tolerance && tolerance->Normalised() == value.Normalised())
            return TToleranceBand{code};
        double percent = 0;
        std::from_chars(row->Tolerance.data(), row->Tolerance.data() + row->Tolerance.size(), percent);
        offered.emplace_back(percent, Shown(row->Tolerance, separator));
    }
    std::sort(offered.begin(), offered.end());
    std::vector<std::string> list;
    for (const auto &[percent, shown] : offered)
        list.push_back(shown);
    //: %1 is the choice of tolerances there are: "1, 2, 5 or 10".
    return RefusalOf(typed, Arg(Translate("value", "no tolerance band of that value, the tolerance is %1 percent"), {ChoiceOf(list)}));
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Where "." both groups thousands and marks decimals, a number with one "." before three digits
// and nothing to tell which it is ("1.000", "4.700k") reads two ways: its two readings, written
// so that each can mean only itself (one thousand as "1000", one as "1,000").
std::optional<std::pair<std::string, std::string>> TwoReadings(std::string_view typed, const TReadingRules &rules)
{
    if (rules.ThousandSeparator != "." || rules.DecimalSeparator == "." ||
        typed.find(rules.DecimalSeparator) != std::string_view::npos)
        return std::nullopt;
    const std::size_t point = typed.find('.');
    if (point == std::string_view::npos || typed.find('.', point + 1) != std::string_view::npos)
        return std::nullopt;
    const auto digitsFrom = [&](std::size_t at) {
        std::size_t end = at;
        while (end < typed.size() && IsDigit(typed[end]))
            ++end;
        return end - at;
    };
    const std::size_t before = digitsFrom(0);
    if (before != point || before == 0 || before > 3 || typed[0] == '0' || digitsFrom(point + 1) != 3)
        return std::nullopt;
    std::string grouped(typed), decimal(typed);
    grouped.erase(point, 1);
    decimal.replace(point, 1, rules.DecimalSeparator);
    return std::pair{grouped, decimal};
}

// A letter, or the start of a character beyond ASCII: what a colour's name begins with.
bool BeginsWithLetter(std::string_view text)
{
    if (text.empty())
        return false;
    const auto c = static_cast<unsigned char>(text.front());
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

TTypedValue ReadNumberValue(std::string_view typed, const TReadingRules &rules)
{
    const std::string notAValue = Translate("value", "not a resistance, a tolerance or colours");
    for (std::string_view sign : {"-", "+", "\u2212"})
        if (typed.starts_with(sign))
            return RefusalOf(typed, Translate("value", "the bands show no sign"));
    if (const auto readings = TwoReadings(typed, rules))
        //: A number that the user's locale may have grouped: "1.000 could mean 1000 or 1,000, ..."
        return TRefusal{Arg(Translate("value", "%1 could mean %2 or %3, type the one you mean"),
                            {std::string(typed), readings->first, readings->second})};
    if (typed.ends_with('%')) {
        TScanner scanner(typed);
        scanner.DropSuffix("%");
        scanner.DropTrailingSpaces();
        if (scanner.Take(plusMinus))
            scanner.SkipSpaces();
        const auto percent = ReadNumber(scanner, rules);
        if (!percent || !scanner.AtEnd())
            return RefusalOf(typed, notAValue);
        return ToleranceFor(typed, *percent, rules.DecimalSeparator, rules.Offered[BandWith(TBandRole::Tolerance) - 1]);
    }
    TScanner scanner(typed);
    scanner.DropUnit();
    scanner.DropTrailingSpaces();
    const auto resistance = ReadResistance(scanner, rules);
    if (!resistance)
        return RefusalOf(typed, notAValue);
    return BandsFor(typed, *resistance, rules);
}

} // namespace

TTypedValue ReadTypedValue(std::string_view Text, const TReadingRules &Rules)
{
    const std::string_view typed = Trimmed(Text);
    TTypedValue value = ReadNumberValue(typed, Rules);
    // A text that begins with a letter and is no resistance is colours, unless it is one word
    // that names none.
    if (std::holds_alternative<TRefusal>(value) && BeginsWithLetter(typed))
        if (auto colours = ReadTypedColours(typed, Rules))
            return *colours;
    return value;
}

bool CanBeginValue(std::string_view Character)
{
    return !Character.empty() && Character != " ";
}
