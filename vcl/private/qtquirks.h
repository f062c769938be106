// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1StringView>

// What the program works around in Qt 6.4 (Debian 12's 6.4.2), one name for each, with the
// fault. Each work-around lies where its job is and uses the name given here, so that an upgrade
// of Qt shows in one place what may go. A bare Qt window is run into each fault that can be
// provoked at will (tests/qt-quirks.py; the EGL one in tests/wayland.sh): the day one is mended,
// its check fails, and the work-around can be removed. The shallow screen's, the X server's end
// and the teardown's are not provoked: the first needs a picture of a window that shows nothing,
// the others are races (tests/hostile-env.sh meets the second at times).
namespace QtQuirks {

// Qt says why it cannot use a platform only in English lines of its plugin loader, then aborts.
// The program reads them to say why in one line of its own, and ends with status 1.
inline constexpr QLatin1StringView PlatformNotFound{"Could not find the Qt platform plugin \""};
inline constexpr QLatin1StringView PlatformNotLoaded{"Could not load the Qt platform plugin \""};

// The Wayland client's line as it ends the process with _exit when the compositor breaks the
// connection, said from each thread that finds it broken: passed on at once, and once.
inline constexpr QLatin1StringView WaylandConnectionBroke{"The Wayland connection"};

// As the X server goes away, the X11 backend warns of what failed on the broken connection (a
// shared-memory segment for the next paint, say) before its own line that the connection broke,
// and its exit: while the connection is broken, only that line is passed on.
inline constexpr QLatin1StringView X11ConnectionBroke{"The X11 connection broke"};

// The X11 backend paints nothing into a window of fewer bits a pixel than this: the window
// stays black, so such a screen is refused.
inline constexpr int SmallestX11Depth = 15;

// The Wayland client waits for ever on a compositor that never answers, and grows without bound
// on one that announces globals without end: the compositor is asked first, bounded
// (vcl/wayland/compositor.cpp).
// It also loads EGL, and Mesa with it, only to learn whether it may draw a frame of its own, even
// where the compositor draws frames: told that the compositor does, it loads none.

// On Windows, where no platform plugin can start, Qt shows a box of its own, in English, before
// its fatal error: held back with its messages while it starts (vcl/private/heldoutput.cpp), so
// that the program's own line, in a box of its own, is what the user sees; under Wine,
// tests/windows.sh checks that the one box shown holds that line.

// Tearing down its Wayland client can deadlock, its event thread waiting on the compositor while
// the display waits for the thread: the program ends without the toolkit's teardown there.
inline constexpr QLatin1StringView TeardownCanHangOn{"wayland"};

} // namespace QtQuirks
