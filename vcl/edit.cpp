// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/edit.h"

#include "vcl/classinfo.h"
#include "vcl/private/qtbridge.h"

#include <QLineEdit>

// Keeps the edit's text in a Qt line edit, which the constructor hands to the base class as the
// control's widget; the methods reach it again through Handle(), so this class holds no second
// copy of the text.
TEdit::TEdit(TComponent *AOwner) : TWinControl(AOwner, new QLineEdit)
{
    SetBounds(0, 0, 121, 25);
}

const TClass &TEdit::StaticClass()
{
    static const TClass cls = TClass("TEdit", &TWinControl::StaticClass());
    return cls;
}

std::string TEdit::Text() const
{
    return LineEdit()->text().toStdString();
}

void TEdit::SetText(const std::string &value)
{
    LineEdit()->setText(ToQString(value));
}

void TEdit::SetAccessibleLabel(const std::string &name)
{
    Handle()->setAccessibleName(ToQString(name));
}

void TEdit::FontChanged()
{
    Handle()->setFont(FontToQFont(*Font()));
    TWinControl::FontChanged();
}

QLineEdit *TEdit::LineEdit() const
{
    // The cast is unchecked and holds because the constructor made the handle a QLineEdit.
    return static_cast<QLineEdit *>(Handle());
}

