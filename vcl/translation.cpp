// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#if defined(Q_OS_WIN)
#include <cwchar>
#include <vector>
#include <windows.h>
#endif

namespace {

// Made on first use and kept for the session: a translator needs no application object.
QTranslator &Translator()
{
    static QTranslator *translator = new QTranslator;
    return *translator;
}

// The locale whose language the texts are in, for the words that join a list. The texts' own
// English is British: "E24 and E96", no comma before the "and".
QLocale LocaleOf(const QString &code)
{
    return code == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedKingdom) : QLocale(code);
}

QLocale &TextLocale()
{
    static QLocale locale = LocaleOf(QStringLiteral("en"));
    return locale;
}

// The translation the texts are in: "pt_BR", "de"; "en" for English.
QString &LoadedCode()
{
    static QString code = QStringLiteral("en");
    return code;
}

// The names a translation of a locale may have, the closest first: "pt_BR.UTF-8@euro" is
// Brazilian Portuguese, then Portuguese; the country is what stands between "_" and "." or "@".
QStringList CodesOf(const QString &locale)
{
    const auto end = std::find_if(locale.begin(), locale.end(), [](QChar c) { return c == u'.' || c == u'@'; });
    const QString full = locale.left(end - locale.begin());
    const QString language = full.left(full.indexOf(u'_'));
    return full == language ? QStringList{language} : QStringList{full, language};
}

#if defined(Q_OS_WIN)
// A Windows language name ("de-DE", "pt-BR", "zh-Hans-CN", "sr-Latn-RS") as the translations
// are named: the language and the country ("de_DE", "pt_BR", "sr_RS"). Chinese is named by its
// script, which Windows may give alone: Simplified is zh_CN, Traditional zh_TW.
QString TranslationName(const QString &windowsName)
{
    const QStringList parts = windowsName.split(u'-', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QString language = parts.first().toLower();
    QString script;
    QString country;
    for (const QString &part : parts.sliced(1)) {
        if (part.size() == 4 && script.isEmpty() && country.isEmpty())
            script = part.toLower();
        else if (part.size() == 2 && country.isEmpty())
            country = part.toUpper();
    }
    if (language == QLatin1String("zh")) {
        if (script == QLatin1String("hant") || country == QLatin1String("TW") || country == QLatin1String("HK") ||
            country == QLatin1String("MO"))
            country = QStringLiteral("TW");
        else
            country = QStringLiteral("CN");
    }
    return country.isEmpty() ? language : language + u'_' + country;
}
#endif

} // namespace

#if defined(Q_OS_WIN)
// The user's display languages, first choice first, as Windows' settings order them.
QStringList UserLanguages()
{
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return {};
    QStringList languages;
    // One name after another, each ended by a zero, the list by another.
    for (const wchar_t *name = names.data(); *name; name += std::wcslen(name) + 1)
        if (const QString code = TranslationName(QString::fromWCharArray(name)); !code.isEmpty())
            languages.append(code);
    return languages;
}
#else
// The user's languages, first choice first, as gettext reads them: the locale of messages
// (LC_ALL, LC_MESSAGES, LANG, the first one set), after the list in LANGUAGE unless that
// locale is C, where LANGUAGE counts for nothing.
QStringList UserLanguages()
{
    QString locale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = qEnvironmentVariable(variable); !locale.isEmpty())
            break;
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
        locale.startsWith(QLatin1String("C.")))
        return {};
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    languages.append(locale);
    return languages;
}
#endif

void LoadTranslation()
{
    // The first language with a translation wins; English, the last resort, has one for its plurals.
    QStringList languages = UserLanguages();
    languages.append(QStringLiteral("en"));
    for (const QString &language : languages)
        for (const QString &code : CodesOf(language))
            if (Translator().load(QLatin1String("risistor_") + code, QStringLiteral(":/i18n"))) {
                TextLocale() = LocaleOf(code);
                LoadedCode() = code;
                return;
            }
}

void LoadToolkitTranslation()
{
    static QTranslator *toolkit = nullptr;
    if (!QCoreApplication::instance())
        return;
    if (toolkit)
        QCoreApplication::removeTranslator(toolkit);
    else
        toolkit = new QTranslator;
    // English is Qt's own.
    if (LoadedCode() == QLatin1String("en"))
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &code : CodesOf(LoadedCode()))
        if (toolkit->load(QLatin1String("qtbase_") + code, folder)) {
            QCoreApplication::installTranslator(toolkit);
            return;
        }
}

std::string TranslationLanguage()
{
    return QLocale::languageToCode(TextLocale().language()).toStdString();
}

std::string Translate(const char *context, const char *text, const char *disambiguation, int n)
{
    QString translated = Translator().translate(context, text, disambiguation, n);
    if (translated.isEmpty())
        translated = QString::fromUtf8(text);
    if (n >= 0)
        translated.replace(QLatin1String("%n"), QString::number(n));
    return translated.toStdString();
}

std::string Arg(std::string_view text, const std::vector<std::string> &arguments)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = i + 1 < text.size() && text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t index = digit ? std::size_t(text[i + 1] - '1') : 0;
        if (digit && index < arguments.size()) {
            result += arguments[index];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string ListOf(const std::vector<std::string> &items)
{
    QStringList list;
    for (const std::string &item : items)
        list.append(QString::fromStdString(item));
    return TextLocale().createSeparatedList(list).toStdString();
}

std::string ChoiceOf(const std::vector<std::string> &items)
{
    if (items.size() < 2)
        return items.empty() ? std::string() : items.front();
    //: The last two items of a choice: "blue or violet", "5 or 10".
    std::string choice = Arg(Translate("choice", "%1 or %2"), {items[items.size() - 2], items.back()});
    for (std::size_t i = items.size() - 2; i > 0; --i)
        //: An item of a choice before the rest of it: "black" and "blue or violet" in "black, blue or violet".
        choice = Arg(Translate("choice", "%1, %2"), {items[i - 1], choice});
    return choice;
}
