// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/font.h"

#include "vcl/classinfo.h"

#include <array>

namespace {

// Turns character sets into property values and back through one table of names, and publishes
// TFont's settings by name, with Assign and the setters passing its fields to the base class's
// helpers.
constexpr std::array<TIdentMapEntry<TFontCharset>, 4> charsetIdents{{
    {ANSI_CHARSET, "ANSI_CHARSET"},
    {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"},
}};

} // namespace

TFontCharset TPropertyType<TFontCharset>::FromValue(const TValue &v)
{
    // 200 is accepted though no enumerator names it; unchecked, 256 would wrap to 0 and pass for
    // ANSI_CHARSET.
    if (v.kind == TValue::Kind::Integer && v.number >= 0 && v.number <= 255)
        return static_cast<TFontCharset>(v.number);
    if (v.kind == TValue::Kind::Ident)
        return IdentValue<TFontCharset>(charsetIdents, v, "character set");
    // Integers outside 0 to 255 end here too.
    throw EPropertyError("not a character set: " + v.ToString());
}

TValue TPropertyType<TFontCharset>::ToValue(TFontCharset c)
{
    return IdentOrNumber<TFontCharset>(charsetIdents, c);
}

const TClass &TFont::StaticClass()
{
    static const TClass cls = TClass("TFont", &TGraphicsObject::StaticClass())
                                  .Property("Name", &TFont::Name, &TFont::SetName)
                                  .Property("Height", &TFont::Height, &TFont::SetHeight)
                                  .Property("Charset", &TFont::Charset, &TFont::SetCharset);
    return cls;
}

void TFont::Assign(const TPersistent &Source)
{
    // A field added to TFont must be listed here too, since Assign hands over only these three.
    AssignSettings(Source, &TFont::FName, &TFont::FHeight, &TFont::FCharset);
}

void TFont::SetName(const std::string &value)
{
    SetSetting(FName, value);
}

void TFont::SetHeight(int value)
{
    SetSetting(FHeight, value);
}

void TFont::SetCharset(TFontCharset value)
{
    SetSetting(FCharset, value);
}
