// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The message the value entry shows below the resistor (a refusal's reason, typed colours'
// confirmation), and a check of what it draws: whole, inside the window, covered by nothing.

#include "vcl/form.h"
#include "vcl/label.h"

#include <QImage>
#include <QPainter>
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

namespace message_detail {

// A label's own Paint, which its parent calls clipped to its box; named through a descendant,
// as the language lets one name a protected member.
struct TLabelPaint : TLabel
{
    static void Unclipped(const TLabel &label, QPainter &painter) { (const_cast<TLabel &>(label).*(&TLabelPaint::Paint))(painter); }
};

} // namespace message_detail

// The box round all a label paints, its background and its text's ink, relative to its own
// box's corner: its Paint, in the face it paints with, unclipped, on a field of a colour it
// does not paint, with room for ink up to twice its box's size beyond each edge.
inline QRect Painted(const TLabel &label)
{
    const QColor field(1, 254, 3);
    const int marginX = 2 * label.Width() + 20, marginY = 2 * label.Height() + 20;
    QImage image(label.Width() + 2 * marginX, label.Height() + 2 * marginY, QImage::Format_RGB32);
    image.fill(field);
    {
        QPainter painter(&image);
        painter.translate(marginX, marginY);
        message_detail::TLabelPaint::Unclipped(label, painter);
    }
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != field.rgb())
                painted |= QRect(x - marginX, y - marginY, 1, 1);
    return painted;
}

// What is wrong with how the message shows, or nothing: its box must lie inside the client area
// and meet no other visible control's, and all it draws lie inside its box, so that nothing is
// cut off.
inline QString HowShownBadly(const TForm &form, const TLabel &message)
{
    const QString text = QString::fromStdString(message.Caption());
    const TRect box = message.BoundsRect();
    const QRect client = form.Handle()->rect();
    if (!client.contains(ToQRect(box)))
        return text + ": its box lies outside the window";
    for (int i = 0; i < form.ControlCount(); ++i) {
        const TControl *other = form.Controls(i);
        if (other == &message || !other->Visible())
            continue;
        const TRect o = other->BoundsRect();
        if (o.Left < box.Right && box.Left < o.Right && o.Top < box.Bottom && box.Top < o.Bottom)
            return text + ": it meets " + QString::fromStdString(other->Name());
    }
    const QRect painted = Painted(message);
    if (!QRect(0, 0, message.Width(), message.Height()).contains(painted))
        return text + QString(": drawn over %1,%2 %3x%4, its box is %5x%6")
                          .arg(painted.left()).arg(painted.top()).arg(painted.width()).arg(painted.height())
                          .arg(message.Width()).arg(message.Height());
    return {};
}

inline void CheckUncovered(const TForm &form, const TLabel &message)
{
    const QString fault = HowShownBadly(form, message);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}
