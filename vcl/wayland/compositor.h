// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Whether Qt will try Wayland first: when asked to, or, asked for nothing, when the session
// names a Wayland display or says it is one.
bool WaylandFirst();

// The display Qt connects to, as a line names it: WAYLAND_DISPLAY, or "wayland-0".
std::string WaylandDisplayName();

// Why Qt could not connect to the Wayland compositor, as a line says it.
std::string WhyNoWaylandConnection();

#if !defined(_WIN32)
// Where Qt will try Wayland first, asks the compositor before Qt meets it (vcl/wayland/answer.h):
// one that fails is refused in a line that ends the program, and one that draws frames itself
// is left to draw them. Qt for Windows has no Wayland client, so there is nothing to ask there.
void AskTheWaylandCompositor();
#endif
