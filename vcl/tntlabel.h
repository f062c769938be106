// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/label.h"

#include <string>

// A wide string property is written in a layout as a UTF-8 string.
template <>
struct TPropertyType<std::u16string>
{
    static std::u16string FromValue(const TValue &v);
    static TValue ToValue(const std::u16string &s);
};

// A label whose caption is a UTF-16 text, for characters outside any one code page (Ω).
class TTntLabel : public TLabel
{
public:
    explicit TTntLabel(TComponent *AOwner);

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    const std::u16string &Caption() const { return FCaption; }
    void SetCaption(const std::u16string &value);

protected:
    QString DisplayText() const override;

private:
    std::u16string FCaption;
};
