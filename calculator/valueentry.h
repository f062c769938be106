#pragma once

class TForm1;

// Setting the bands without a mouse: while the window is active, typing a character that can
// begin a value (a digit, a decimal mark, "±") opens a small entry over the result line, which
// takes every key while it is open; the focus stays on "Calculate". Enter sets the bands the
// value stands for through the ring setters and presses "Calculate" as a click would (a
// tolerance sets band 5 and calculates nothing); a value the bands cannot show sets nothing and
// keeps the entry open with its reason, which screen readers speak. Backspace edits; Escape, or
// the window losing the focus, closes it having changed nothing. Closed, it shows nothing.
void AttachValueEntry(TForm1 &Form);
