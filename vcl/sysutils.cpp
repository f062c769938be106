// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/sysutils.h"

#include <QString>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

// Only std::to_chars and std::from_chars here: they ignore the C library's locale, which the
// application object sets from the environment.

namespace {

constexpr int readDigits = 18;
constexpr int shownDigits = 15;

// The significant digits of a positive finite value, rounded to nearest with ties to even,
// and the decimal exponent of the first one.
void SignificantDigits(long double value, std::string &digits, int &exponent)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, readDigits - 1);
    // "d.ddddddddddddddddde+XX"
    const std::string_view text(buffer.data(), result.ptr - buffer.data());
    const auto e = text.find('e');
    digits.assign(1, text[0]);
    digits.append(text.substr(2, e - 2));
    const auto sign = text.substr(e + 1, 1) == "+" ? 2 : 1;
    std::from_chars(text.data() + e + sign, text.data() + text.size(), exponent);
}

// Rounds the digits half-up to `count`, carrying into a new leading digit when all were nines.
void RoundHalfUp(std::string &digits, int &exponent, std::size_t count)
{
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (!up)
        return;
    for (std::size_t i = count; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++exponent;
}

} // namespace

std::string FloatToStr(long double Value, const TFormatSettings &Settings)
{
    if (std::isnan(Value))
        return "NAN";
    if (std::isinf(Value))
        return Value < 0 ? "-INF" : "INF";
    if (Value == 0)
        return "0";

    const std::string sign = Value < 0 ? "-" : "";
    std::string digits;
    int exponent = 0;
    SignificantDigits(std::fabs(Value), digits, exponent);
    RoundHalfUp(digits, exponent, shownDigits);
    digits.erase(digits.find_last_not_of('0') + 1);

    const std::string &separator = Settings.DecimalSeparator;
    // Fixed or exponent form is decided on the value as rounded to 15 digits, so that
    // 999999999999999.5 shows as "1E15", as the platform's general format does.
    if (exponent < -4 || exponent >= shownDigits) {
        std::string text = sign + digits[0];
        if (digits.size() > 1)
            text += separator + digits.substr(1);
        return text + "E" + IntToStr(exponent);
    }
    if (exponent < 0)
        return sign + "0" + separator + std::string(-exponent - 1, '0') + digits;
    const std::size_t whole = exponent + 1;
    if (digits.size() <= whole)
        return sign + digits + std::string(whole - digits.size(), '0');
    return sign + digits.substr(0, whole) + separator + digits.substr(whole);
}

std::string FloatToStr(long double Value)
{
    return FloatToStr(Value, FormatSettings);
}

std::string IntToStr(long long Value)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), Value);
    return std::string(buffer.data(), result.ptr);
}

int MulDiv(int Value, int M, int D)
{
    const long long product = static_cast<long long>(Value) * M;
    const long long half = D / 2;
    return static_cast<int>(product >= 0 ? (product + half) / D : (product - half) / D);
}

int StrToInt(std::string_view Text)
{
    std::string_view number = Text;
    if (!number.empty() && number[0] == '+')
        number.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars takes a leading '-' itself, but no '+', blank or second sign.
    const bool signAfterPlus = number.size() != Text.size() && !number.empty() && number[0] == '-';
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || signAfterPlus)
        throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
    return value;
}

std::string FoldedForComparison(std::string_view Text)
{
    const QString text = QString::fromUtf8(Text.data(), qsizetype(Text.size()));
    QString folded;
    // Accents go from the alphabets that people type without them; a mark of another script
    // makes another letter (the kana's voicing marks: "ぎ" is not "き").
    QChar::Script base = QChar::Script_Unknown;
    // Compatibility forms too: a Chinese or Japanese input method types full-width letters
    // ("ＢＮ") and may type half-width kana ("ｸﾛ").
    for (const QChar c : text.toCaseFolded().normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing)
            base = c.script();
        else if (base == QChar::Script_Latin || base == QChar::Script_Greek || base == QChar::Script_Cyrillic)
            continue;
        folded.append(c);
    }
    // Composed again, a kana and its voiced twin share no beginning: "き" does not begin "ぎん".
    return folded.normalized(QString::NormalizationForm_C).toStdString();
}

std::string UpperCaseFirst(std::string_view Text)
{
    const QString text = QString::fromUtf8(Text.data(), qsizetype(Text.size()));
    if (text.isEmpty())
        return {};
    const bool pair = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
    const char32_t first = pair ? QChar::surrogateToUcs4(text[0], text[1]) : text[0].unicode();
    const char32_t title = QChar::toTitleCase(first);
    return (QString::fromUcs4(&title, 1) + text.mid(pair ? 2 : 1)).toStdString();
}
