// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class TControl;

// How a control tells assistive technology of a change without knowing it: the layer's
// accessibility (accessible.h) sets these as it is installed; until then they are empty.
// Private to the layer.
struct TAccessibilityHook
{
    void (*Changed)(TControl *control) = nullptr;  // its name or description may have changed
    void (*Gone)(TControl *control) = nullptr;     // it is being destroyed
    void (*Announce)(TControl *control, const std::string &message) = nullptr;
};

extern TAccessibilityHook AccessibilityHook;
