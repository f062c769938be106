// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

class QApplication;

// Starts Qt's application object for a program called name, whose executable is argv0. Qt is
// given no command line but the program's own name, since the program reads none; it still
// honours its environment. A scale factor that no screen could show (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS) is ignored with one line on stderr. When no window system can be
// reached, it says so in one line that names the cause for each platform Qt tried (the one asked
// for in QT_QPA_PLATFORM, or those Qt picks: a display that cannot be opened, a plugin not
// installed, an unknown platform) and ends the program with status 1, without the toolkit's
// abort; so too when the X screen has too few colours a pixel to draw on. Where Qt fell back
// from one platform to another, one line says why. Standard streams that the program was
// started without are opened on /dev/null first.
std::unique_ptr<QApplication> StartToolkit(const std::string &name, const char *argv0);

// Whether tearing the toolkit down can hang the process: Qt 6.4's Wayland client may deadlock
// in it, its event thread waiting on the compositor while the display waits for the thread.
bool ToolkitTeardownCanHang();

// Ends the process with status at once, the toolkit left as it is, once the program's own
// objects are gone: buffered output is flushed, and a sanitizer build checks for leaks first.
[[noreturn]] void EndWithoutToolkitTeardown(int status);
