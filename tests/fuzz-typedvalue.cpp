// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry for the reader of typed text: any bytes, read against the separators of the C,
// German, English and French locales, must keep what tests/typedcheck.h says holds. Built with
// -DRISISTOR_FUZZ=ON under clang (see tests/README.md); a fault aborts with the text that made it.

#include "typedcheck.h"

#include "calculator/valueentry.h"
#include "vcl/formatsettings.h"
#include "vcl/translation.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool loaded = (LoadTranslation(), true);
    (void)loaded;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    struct TLocale { const char *decimal, *thousands; };
    for (const TLocale locale : {TLocale{".", ""}, TLocale{",", "."}, TLocale{".", ","}, TLocale{",", "\u202F"}}) {
        TReadingRules rules = ReadingRules();
        rules.DecimalSeparator = locale.decimal;
        rules.ThousandSeparator = locale.thousands;
        FormatSettings.DecimalSeparator = locale.decimal;
        if (const std::string fault = TypedValueFault(text, rules); !fault.empty()) {
            std::fprintf(stderr, "%.*s (separators %s %s): %s\n", int(size), text.data(), locale.decimal, locale.thousands, fault.c_str());
            std::abort();
        }
    }
    return 0;
}
