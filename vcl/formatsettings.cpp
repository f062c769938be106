#include "vcl/formatsettings.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <langinfo.h>
#include <locale.h>
#else
#include <QLocale>
#endif

#include <optional>

TFormatSettings FormatSettings;

namespace {

// The length of the UTF-8 sequence that begins with lead, or 0 when lead cannot begin one.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The user's decimal separator as the platform states it, or nothing when it cannot be read.
std::optional<std::string> LocaleDecimalSeparator()
{
#if defined(Q_OS_UNIX)
    // A locale object of our own reads the environment afresh each time and leaves the
    // process's global locale alone.
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr));
    if (!locale)
        return std::nullopt;
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator;
#else
    return QLocale::system().decimalPoint().toStdString();
#endif
}

} // namespace

std::string DecimalSeparatorFrom(std::string_view localeText)
{
    if (localeText.empty())
        return ".";
    const std::size_t length = SequenceLength(static_cast<unsigned char>(localeText[0]));
    if (length == 0 || length != localeText.size())
        return ".";
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(localeText[i]) & 0xC0) != 0x80)
            return ".";
    return std::string(localeText);
}

void GetLocaleFormatSettings()
{
    const auto separator = LocaleDecimalSeparator();
    FormatSettings.DecimalSeparator = separator ? DecimalSeparatorFrom(*separator) : ".";
}
