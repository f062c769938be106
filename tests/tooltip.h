// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tooltip a form shows over a point of one of its controls, asked as Qt asks it: a help
// event to the widget under the point. Empty where none shows.

#include "vcl/control.h"
#include "vcl/form.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

inline QString ToolTipAt(const TForm &form, const TControl *control, QPoint offset = {3, 3})
{
    // A tip that is not replaced leaves the marker shown before it.
    const QPoint p(control->Left() + offset.x(), control->Top() + offset.y());
    QWidget *top = form.Handle();
    QWidget *widget = top->childAt(p) ? top->childAt(p) : top;
    const QPoint local = widget->mapFrom(top, p);
    QToolTip::showText(widget->mapToGlobal(local), "(none)", widget);
    QHelpEvent help(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &help);
    return QToolTip::text() == "(none)" ? QString() : QToolTip::text();
}
