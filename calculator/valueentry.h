// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/typedvalue.h"

class TForm1;

// What a text typed in the window is read against now: the user's number format, and the codes
// the swatches offer on each band.
TReadingRules ReadingRules();

// Setting the bands without a mouse: while the window is active, typing any character that
// prints but a space opens a small entry over the result line, which takes every key while it
// is open; the focus stays on "Calculate". Enter sets the bands that the typed value or colours
// stand for (ReadTypedValue) through the ring setters and presses "Calculate" as a click would
// (a tolerance sets its band and calculates nothing); typed colours are confirmed below the
// resistor with the result, until the next key or click. A text the bands cannot show sets
// nothing and keeps the entry open with its reason there, which screen readers speak too.
// Backspace edits; Escape, or the window losing the focus, closes it having changed nothing.
// Closed, it shows nothing.
void AttachValueEntry(TForm1 &Form);
