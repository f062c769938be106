// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one place where the layer's values turn into what Qt paints with. Private to the layer.

#include "vcl/color.h"
#include "vcl/font.h"
#include "vcl/types.h"

#include <QColor>
#include <QPainter>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstddef>

#include <optional>
#include <string>

QColor ColorToQColor(TColor color);
QFont FontToQFont(const TFont &font);
#if defined(Q_OS_WIN)
// Gives the application on Windows what the window's layout was made with on Linux, so that it
// looks the same there: the stand-in faces shipped in the fonts folder beside the program,
// Fusion, and Fusion's own colours rather than the system's.
void TakeTheLinuxLook();
#endif
// The advance and line height of a text in a font. A text is shaped once for each font, then
// measured and painted from that; the last MeasuredTextsKept are kept: the window's captions and
// results are far fewer, and what a user makes it show cannot make the cache grow without end.
QSize TextExtent(const TFont &font, const QString &text);
// Paints one line of text with its top-left corner at the origin, as QPainter::drawText at the
// font's ascent would, in the painter's pen.
void DrawTextLine(QPainter &painter, const TFont &font, const QString &text);
inline constexpr std::size_t MeasuredTextsKept = 1024;
std::size_t MeasuredTextCount();

inline QRect ToQRect(const TRect &r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline TPoint ToTPoint(const QPoint &p) { return {p.x(), p.y()}; }
// The logical pixel drawn at a position, on a screen of the given device pixel ratio. The painter
// gives logical pixel x the device pixels from round(ratio * x) up to round(ratio * (x + 1)), so
// the device pixel under the position belongs to the last x whose left edge maps below its
// centre; rounding the position instead can land on a neighbour under a fractional scale.
TPoint PixelAt(const QPointF &position, qreal ratio);
inline QString ToQString(const std::string &s) { return QString::fromStdString(s); }

// The layer's mouse button for Qt's, or nothing for buttons the layer does not route (side buttons).
std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button);
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
