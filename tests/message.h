// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The message the value entry shows below the resistor (a refusal's reason, typed colours'
// confirmation), and a check that nothing covers it and it lies whole inside the window.

#include "vcl/form.h"
#include "vcl/label.h"

#include <QFontMetrics>
#include <QtTest>

#include "vcl/private/qtbridge.h"

// The shown message: the one label that wraps its text; none while none shows.
inline TLabel *ShownMessage(const TForm &form)
{
    for (int i = 0; i < form.ControlCount(); ++i)
        if (auto *label = dynamic_cast<TLabel *>(form.Controls(i)); label && label->WordWrap() && label->Visible())
            return label;
    return nullptr;
}

// Its box lies inside the client area and meets no other control's, and its text, broken into
// lines as Qt breaks words, takes no more room than the box has.
inline void CheckUncovered(const TForm &form, const TLabel &message)
{
    const TRect box = message.BoundsRect();
    const QRect client = form.Handle()->rect();
    QVERIFY2(client.contains(QRect(box.Left, box.Top, box.Width(), box.Height())), message.Caption().c_str());
    for (int i = 0; i < form.ControlCount(); ++i) {
        const TControl *other = form.Controls(i);
        if (other == &message || !other->Visible())
            continue;
        const TRect o = other->BoundsRect();
        const bool meets = o.Left < box.Right && box.Left < o.Right && o.Top < box.Bottom && box.Top < o.Bottom;
        QVERIFY2(!meets, (message.Caption() + " meets " + other->Name()).c_str());
    }
    const QRect needed = QFontMetrics(FontToQFont(*message.Font()))
                             .boundingRect(QRect(0, 0, box.Width(), 10000), Qt::TextWordWrap, QString::fromStdString(message.Caption()));
    QVERIFY2(needed.width() <= box.Width() && needed.height() <= box.Height(), message.Caption().c_str());
}
