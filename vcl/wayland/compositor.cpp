// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/wayland/compositor.h"

#include "vcl/private/startline.h"
#include "vcl/translation.h"
#if !defined(_WIN32)
#include "vcl/wayland/answer.h"
#endif

#include <QByteArray>
#include <QtGlobal>

bool WaylandFirst()
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!asked.isEmpty())
        return asked.startsWith("wayland");
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

std::string WaylandDisplayName()
{
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    return Quoted(display.isEmpty() ? "wayland-0" : display);
}

#if !defined(_WIN32)
namespace {

// Qt 6.4 waits for ever on a Wayland compositor that never answers, and grows without bound on
// one that announces globals without end (QtQuirks). So the compositor is asked first, on a connection of
// the program's own, with time limits no live desktop comes near and a cap far above any
// compositor's globals; one that fails is refused in a line before Qt meets it. One that is not
// there is left to Qt, which says so itself or falls back to X11.
constexpr int waylandAnswerSeconds = 3;
constexpr int waylandFrameMs = 2000;
constexpr unsigned waylandMaxGlobals = 10000;

} // namespace

// The same question tells who draws the window's frame. Qt 6.4's Wayland client loads EGL, and
// Mesa with it, only to learn whether it may draw a frame of its own: tens of milliseconds and
// megabytes. Where the compositor answers that it draws frames itself, Qt is told to draw none;
// otherwise Qt draws its own, as it would unasked.
void AskTheWaylandCompositor()
{
    if (!WaylandFirst() || qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return;
    const auto answer = WaylandCompositorAnswer(waylandAnswerSeconds * 1000, waylandFrameMs, waylandMaxGlobals);
    if (!answer)
        return;
    const std::string display = WaylandDisplayName();
    switch (*answer) {
    case waNoCompositor:
    case waClientFrames:
        return;
    case waServerFrames:
        if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
            qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
        return;
    case waSilent:
        FailToStart(Arg(Translate("start", "the Wayland display %1 did not answer within %n seconds", nullptr, waylandAnswerSeconds),
                        {display}));
    case waTooMany:
        FailToStart(Arg(Translate("start", "the Wayland display %1 announced over %2 interfaces, more than any compositor has"),
                        {display, std::to_string(waylandMaxGlobals)}));
    case waClosed:
        FailToStart(Arg(Translate("start", "the Wayland display %1 closed the connection before it had answered"), {display}));
    case waBroken:
        FailToStart(Arg(Translate("start", "the Wayland display %1 answered with what is not the Wayland protocol"), {display}));
    }
}
#endif
