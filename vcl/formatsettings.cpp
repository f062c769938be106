// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/formatsettings.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#else
#include <QLocale>
#endif

#include <cstdlib>
#include <optional>

TFormatSettings FormatSettings;

namespace {

// The code point that the UTF-8 text encodes when it is exactly one valid character: no overlong
// form, no surrogate, nothing above U+10FFFF.
std::optional<char32_t> OneCharacter(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        length = 1, code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() != length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return code;
}

#if defined(Q_OS_UNIX)
// The locale's text in UTF-8, from the character set the locale is written in.
std::optional<std::string> ToUtf8(const std::string &text, const char *codeset)
{
    if (std::string_view(codeset) == "UTF-8")
        return text;
    iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == iconv_t(-1))
        return std::nullopt;
    std::string in = text;
    std::string out(4 * text.size() + 4, '\0');
    char *inPointer = in.data();
    char *outPointer = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    const bool converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != std::size_t(-1) && inLeft == 0;
    iconv_close(converter);
    if (!converted)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

// The locale that decides numbers, by the environment's usual precedence.
const char *NumericLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char *value = std::getenv(variable); value && *value)
            return value;
    return "C";
}
#endif

// The user's decimal and thousand separators as the platform states them; nothing for one that
// cannot be read.
struct TLocaleSeparators
{
    std::optional<std::string> Decimal;
    std::optional<std::string> Thousand;
};

TLocaleSeparators LocaleSeparators()
{
#if defined(Q_OS_UNIX)
    // A locale object of our own reads the environment afresh each time and leaves the
    // process's global locale alone. Its character set is that of the numeric locale, which is
    // what the separators are written in.
    locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, NumericLocaleName(), locale_t(nullptr));
    if (!locale)
        return {};
    const std::string decimal = nl_langinfo_l(RADIXCHAR, locale);
    const std::string thousand = nl_langinfo_l(THOUSEP, locale);
    const std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return {ToUtf8(decimal, codeset.c_str()), ToUtf8(thousand, codeset.c_str())};
#else
    const QLocale system = QLocale::system();
    return {system.decimalPoint().toStdString(), system.groupSeparator().toStdString()};
#endif
}

} // namespace

std::string DecimalSeparatorFrom(std::string_view localeText)
{
    return OneCharacter(localeText) ? std::string(localeText) : ".";
}

std::string ThousandSeparatorFrom(std::string_view localeText, std::string_view decimalSeparator)
{
    return OneCharacter(localeText) && localeText != decimalSeparator ? std::string(localeText) : std::string();
}

void GetLocaleFormatSettings()
{
    const TLocaleSeparators separators = LocaleSeparators();
    FormatSettings.DecimalSeparator = separators.Decimal ? DecimalSeparatorFrom(*separators.Decimal) : ".";
    FormatSettings.ThousandSeparator =
        separators.Thousand ? ThousandSeparatorFrom(*separators.Thousand, FormatSettings.DecimalSeparator) : std::string();
}
