// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

class QWidget;

// Windows measures a window with its resize borders, which Windows 10 draws invisible, and so
// does a layout's outer size; Qt leaves them out of a window's frame, as Windows 10 draws it
// (left, right and bottom). These are those borders of a shown top-level window: its rectangle
// as Windows has it, less Qt's frame; none while it is hidden. Windows only.
QMargins BordersQtLeavesOut(QWidget &window);
