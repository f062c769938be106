#include "calculator/typedvalue.h"

#include "vcl/translation.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A decimal number exactly as typed: Digits times ten to the power Exponent. Nothing of it
// passes through floating point, so "0.1" is a tenth and not the double nearest to one.
struct TDecimal
{
    std::string Digits;
    int Exponent = 0;

    // Without leading or trailing zeros; no digits at all for zero.
    TDecimal Normalised() const
    {
        TDecimal n{Digits.substr(std::min(Digits.find_first_not_of('0'), Digits.size())), Exponent};
        while (!n.Digits.empty() && n.Digits.back() == '0') {
            n.Digits.pop_back();
            ++n.Exponent;
        }
        return n;
    }
    bool operator==(const TDecimal &) const = default;
};

constexpr int smallestMultiplier = -2;  // silver, times 0.01
constexpr int largestMultiplier = 7;    // violet, times 10 000 000
constexpr std::string_view plusMinus = "\u00B1";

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
    // The power of ten a letter stands for, after a number or in place of its decimal mark.
    std::optional<int> Prefix(bool markToo)
    {
        if (FRest.empty())
            return std::nullopt;
        std::optional<int> power;
        switch (FRest.front()) {
        case 'R': power = markToo ? std::optional(0) : std::nullopt; break;
        case 'k':
        case 'K': power = 3; break;
        case 'M': power = 6; break;
        case 'G': power = 9; break;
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

bool TakeMark(TScanner &scanner, std::string_view separator)
{
    return scanner.Take(separator) || scanner.Take(".");
}

// A plain number: digits with at most one decimal mark, and at least one digit.
std::optional<TDecimal> ReadNumber(TScanner &scanner, std::string_view separator)
{
    const std::string whole = scanner.Digits();
    std::string fraction;
    if (TakeMark(scanner, separator))
        fraction = scanner.Digits();
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    return TDecimal{whole + fraction, -int(fraction.size())};
}

// A resistance, its unit dropped already.
std::optional<TDecimal> ReadResistance(TScanner scanner, std::string_view separator)
{
    // "4k7", "2R2", "100R": a letter in place of the decimal mark.
    TScanner marked = scanner;
    const std::string whole = marked.Digits();
    if (const auto power = whole.empty() ? std::nullopt : marked.Prefix(true)) {
        const std::string fraction = marked.Digits();
        if (!marked.AtEnd())
            return std::nullopt;
        return TDecimal{whole + fraction, *power - int(fraction.size())};
    }
    // "4.7k", "470", "1 M": a number, then perhaps a letter for a power of ten.
    auto number = ReadNumber(scanner, separator);
    if (!number)
        return std::nullopt;
    scanner.SkipSpaces();
    number->Exponent += scanner.Prefix(false).value_or(0);
    return scanner.AtEnd() ? number : std::nullopt;
}

// "0.01" in the user's separator.
std::string Shown(std::string_view number, std::string_view separator)
{
    std::string text(number);
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, separator);
    return text;
}

TTypedValue Refuse(std::string_view typed, const std::string &why)
{
    //: A typed value the bands cannot show: the value, then why.
    return TRefusal{Arg(Translate("value", "%1: %2"), {std::string(typed), why})};
}

TTypedValue BandsFor(std::string_view typed, const TDecimal &value, std::string_view separator)
{
    const TDecimal n = value.Normalised();
    if (n.Digits.empty())
        return TResistanceBands{{cbZwart, cbZwart, cbZwart, cbZwart}};
    const int digits = int(n.Digits.size());
    if (digits > 3)
        return Refuse(typed, Translate("value", "at most three significant digits"));
    if (n.Exponent + digits - 1 < smallestMultiplier)
        return Refuse(typed, Arg(Translate("value", "below %1, the smallest value the bands show"), {Shown("0.01", separator)}));
    if (n.Exponent < smallestMultiplier)
        return Refuse(typed, Arg(Translate("value", "not a multiple of %1"), {Shown("0.01", separator)}));
    const int multiplier = std::max(smallestMultiplier, n.Exponent + digits - 3);
    if (multiplier > largestMultiplier)
        return Refuse(typed, Arg(Translate("value", "above %1 G, the largest value the bands show"), {Shown("9.99", separator)}));
    // The three digits at that multiplier, zeros in front and behind as needed.
    const std::string shown = std::string(3 - digits - (n.Exponent - multiplier), '0') + n.Digits +
                              std::string(n.Exponent - multiplier, '0');
    const auto code = [](int ordinal) { return static_cast<TCijferBerekening>(ordinal); };
    return TResistanceBands{{code(shown[0] - '0'), code(shown[1] - '0'), code(shown[2] - '0'),
                             multiplier == -2 ? cbSilver : multiplier == -1 ? cbGoud : code(multiplier)}};
}

TTypedValue ToleranceFor(std::string_view typed, const TDecimal &value, std::string_view separator,
                         std::span<const TCijferBerekening> codes)
{
    std::vector<std::pair<double, std::string>> offered;
    for (const TCijferBerekening code : codes) {
        const std::string_view percent = BandCodes[code].Tolerance;
        TScanner scanner(percent);
        if (const auto tolerance = ReadNumber(scanner, "."); tolerance && tolerance->Normalised() == value.Normalised())
            return TToleranceBand{code};
        offered.emplace_back(std::stod(std::string(percent)), Shown(percent, separator));
    }
    std::sort(offered.begin(), offered.end());
    std::vector<std::string> list;
    for (const auto &[percent, shown] : offered)
        list.push_back(shown);
    //: %1 lists the tolerances there are: "1, 2, 5 and 10".
    return Refuse(typed, Arg(Translate("value", "no tolerance band of that value; the bands have %1 percent"), {ListOf(list)}));
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

TTypedValue ReadTypedValue(std::string_view Text, std::string_view DecimalSeparator,
                           std::span<const TCijferBerekening> ToleranceCodes)
{
    const std::string_view typed = Trimmed(Text);
    const std::string notAValue = Translate("value", "not a resistance or a tolerance");
    if (typed.ends_with('%')) {
        TScanner scanner(typed);
        scanner.DropSuffix("%");
        scanner.DropTrailingSpaces();
        if (scanner.Take(plusMinus))
            scanner.SkipSpaces();
        const auto percent = ReadNumber(scanner, DecimalSeparator);
        if (!percent || !scanner.AtEnd())
            return Refuse(typed, notAValue);
        return ToleranceFor(typed, *percent, DecimalSeparator, ToleranceCodes);
    }
    TScanner scanner(typed);
    scanner.DropUnit();
    scanner.DropTrailingSpaces();
    const auto resistance = ReadResistance(scanner, DecimalSeparator);
    if (!resistance)
        return Refuse(typed, notAValue);
    return BandsFor(typed, *resistance, DecimalSeparator);
}

bool CanBeginValue(std::string_view Character, std::string_view DecimalSeparator)
{
    return (Character.size() == 1 && (IsDigit(Character[0]) || Character[0] == '.')) || Character == DecimalSeparator ||
           Character == plusMinus;
}
