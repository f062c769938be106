// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// One size of an icon, as pixels: Width x Height values 0xAARRGGBB, row by row, not
// premultiplied. Built into a program by cmake/embed-pixels.cpp.
struct TIconImage
{
    int Width;
    int Height;
    const std::uint32_t *Pixels;
};
