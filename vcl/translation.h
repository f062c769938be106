// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the program says beside its window's captions, in the user's language. The translations
// are built into the program, one for each language, from the .ts files in translations/;
// LoadTranslation picks the first of the user's languages that has one (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG, as the platform orders them; on Windows, the display languages of the
// user's settings), English, the texts' own language, otherwise. It needs no running toolkit,
// so that even the lines said when the window system cannot start are in the user's language.
void LoadTranslation();
// Has the running toolkit say its own texts (an accessible action's name, a message box's
// buttons) in the language LoadTranslation chose, where the system has Qt's translation for it
// (Debian's qt6-translations-l10n); in English otherwise.
void LoadToolkitTranslation();

// The language the texts are in now: "de", "pt", "zh", or "en".
std::string TranslationLanguage();

// A text in the user's language. The arguments are those of QCoreApplication::translate, under
// whose name Qt's lupdate finds the texts: a context, the English text, a note that tells two
// uses of one text apart, and a count for the texts whose words follow a number ("%n ohms").
std::string Translate(const char *context, const char *text, const char *disambiguation = nullptr, int n = -1);

// Replaces %1, %2, ... in a translated text with the arguments, in whatever order the
// translation has them.
std::string Arg(std::string_view text, const std::vector<std::string> &arguments);

// Items joined as the user's language joins a list: "E12, E24 and E48".
std::string ListOf(const std::vector<std::string> &items);
// Items joined as the user's language offers a choice: "1, 2, 5 or 10". The locale's lists
// join with "and", so a choice has its own words.
std::string ChoiceOf(const std::vector<std::string> &items);
