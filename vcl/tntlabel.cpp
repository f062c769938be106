// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/tntlabel.h"

#include "vcl/classinfo.h"

#include <QString>

// Lets a label hold its caption as UTF-16: the two conversions go through QString to reach the
// UTF-8 form of TValue, SetCaption stores the text, and DisplayText hands it on as a QString.
std::u16string TPropertyType<std::u16string>::FromValue(const TValue &v)
{
    return QString::fromStdString(TPropertyType<std::string>::FromValue(v)).toStdU16String();
}

TValue TPropertyType<std::u16string>::ToValue(const std::u16string &s)
{
    return TValue::String(QString::fromStdU16String(s).toStdString());
}

TTntLabel::TTntLabel(TComponent *AOwner) : TLabel(AOwner)
{
}

const TClass &TTntLabel::StaticClass()
{
    static const TClass cls = TClass("TTntLabel", &TLabel::StaticClass()).Property("Caption", &TTntLabel::Caption, &TTntLabel::SetCaption);
    return cls;
}

void TTntLabel::SetCaption(const std::u16string &value)
{
    // Both notifications depend on StoreChanged's result, and come after it so that DisplayText
    // already gives the new caption if they lead to a call of it.
    if (StoreChanged(FCaption, value)) {
        CaptionChanged();
        AccessibleChanged();
    }
}

QString TTntLabel::DisplayText() const
{
    return QString::fromStdU16String(FCaption);
}
