// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What each band code is painted in, by ordinal, as a person checks it on the screen. Written
// out from the colour-code table on its own, so that a wrong colour in the program shows.

#include <QColor>

inline constexpr QRgb bandColours[12] = {
    qRgb(0, 0, 0),        // black
    qRgb(193, 162, 96),   // brown
    qRgb(255, 0, 0),      // red
    qRgb(255, 128, 0),    // orange
    qRgb(255, 255, 0),    // yellow
    qRgb(0, 128, 0),      // green
    qRgb(0, 0, 255),      // blue
    qRgb(128, 0, 128),    // purple
    qRgb(192, 192, 192),  // grey
    qRgb(255, 255, 255),  // white
    qRgb(192, 192, 192),  // silver
    qRgb(128, 128, 0),    // gold, painted olive
};
