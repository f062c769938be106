// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small value types shared by the whole component layer.

struct TPoint
{
    int X = 0;
    int Y = 0;
};

struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    bool Contains(const TRect &r) const { return r.Left >= Left && r.Right <= Right && r.Top >= Top && r.Bottom <= Bottom; }
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// A set of modifier keys and held buttons, as bits.
enum TShiftStateFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
using TShiftState = unsigned;

// Stores value in setting and says whether that changed it: every setter's first step, so that
// an unchanged value notifies and repaints nothing.
template <typename T>
bool StoreChanged(T &setting, const T &value)
{
    if (setting == value)
        return false;
    setting = value;
    return true;
}
