// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/private/windowsframe.h"

#include <QWidget>

#include <algorithm>
#include <windows.h>

// Divides the size Windows reports by the device pixel ratio, to compare it with Qt's logical
// frame, and returns the excess, never negative, as margins.
QMargins BordersQtLeavesOut(QWidget &window)
{
    RECT outer;
    if (!window.isVisible() || !GetWindowRect(reinterpret_cast<HWND>(window.winId()), &outer))
        return {};
    const QRect frame = window.frameGeometry();
    const qreal ratio = window.devicePixelRatioF();
    const int width = std::max(0, qRound((outer.right - outer.left) / ratio) - frame.width());
    const int height = std::max(0, qRound((outer.bottom - outer.top) / ratio) - frame.height());
    // An odd excess puts its extra pixel on the right: 15 gives 7 and 8.
    return {width / 2, 0, width - width / 2, height};
}
