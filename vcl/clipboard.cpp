// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

// Gives the text, read as UTF-8, to Qt's clipboard; a QGuiApplication must exist first.
void SetClipboardText(const std::string &text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
