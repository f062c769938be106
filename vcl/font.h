// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/color.h"
#include "vcl/graphicsobject.h"

#include <cstdint>
#include <string>

// The character set a font request names, as the platform numbers them.
enum TFontCharset : std::uint8_t {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    SYMBOL_CHARSET = 2,
    GREEK_CHARSET = 161,
};

template <>
struct TPropertyType<TFontCharset>
{
    static TFontCharset FromValue(const TValue &v);
    static TValue ToValue(TFontCharset c);
};

// A font request: face name, character height in pixels, colour and character set.
class TFont : public TGraphicsObject
{
public:
    TFont() : TGraphicsObject(clWindowText) {}

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }
    void Assign(const TPersistent &Source) override;

    const std::string &Name() const { return FName; }
    void SetName(const std::string &value);
    int Height() const { return FHeight; }
    void SetHeight(int value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset value);

private:
    std::string FName = "MS Sans Serif";
    int FHeight = 11;
    TFontCharset FCharset = DEFAULT_CHARSET;
};
