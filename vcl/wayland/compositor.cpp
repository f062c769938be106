// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/wayland/compositor.h"

#include "vcl/private/startline.h"
#include "vcl/translation.h"
#if !defined(_WIN32)
#include "vcl/wayland/answer.h"
#endif

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#if !defined(_WIN32)
#include <sys/un.h>

namespace {

// Asked, the compositor could not be reached: its socket path is too long for a socket.
bool waylandPathTooLong = false;

} // namespace
#endif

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

std::string WhyNoWaylandConnection()
{
#if !defined(_WIN32)
    if (waylandPathTooLong)
        return Arg(Translate("start", "cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds"),
                   {WaylandDisplayName(), std::to_string(sizeof(sockaddr_un::sun_path) - 1)});
#endif
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return Arg(Translate("start", "cannot connect to the Wayland compositor through %1"), {"WAYLAND_SOCKET"});
    return Arg(Translate("start", "cannot connect to the Wayland display %1"), {WaylandDisplayName()});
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

// The compositor's words, as they may reach a terminal: one line, and no control character.
std::string Printable(const char *text)
{
    QString printable = QString::fromUtf8(text);
    for (QChar &c : printable)
        if (!c.isPrint() && !c.isSurrogate())
            c = QChar::ReplacementCharacter;
    return printable.toStdString();
}

[[noreturn]] void FailOnProtocolError(const std::string &display, const TWaylandProtocolError &error)
{
    //: %2 is the error's number among those of the interface %3, such as wl_display.
    FailToStart(Arg(Translate("start", "the Wayland display %1 raised protocol error %2 of %3 on object %4: %5"),
                    {display, std::to_string(error.code), error.interface, std::to_string(error.object), Printable(error.text)}));
}

} // namespace

// The same question tells who draws the window's frame. Qt 6.4's Wayland client loads EGL, and
// Mesa with it, only to learn whether it may draw a frame of its own: tens of milliseconds and
// megabytes. Where the compositor answers that it draws frames itself, Qt is told to draw none;
// otherwise Qt draws its own, as it would unasked.
void AskTheWaylandCompositor()
{
    if (!WaylandFirst() || qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return;
    TWaylandProtocolError error{};
    const auto answer = WaylandCompositorAnswer(waylandAnswerSeconds * 1000, waylandFrameMs, waylandMaxGlobals, error);
    if (!answer)
        return;
    const std::string display = WaylandDisplayName();
    switch (*answer) {
    case waNoCompositor:
    case waClientFrames:
        return;
    // Qt meets the same, and falls back to X11 where it may: the program says why in its line.
    case waPathTooLong:
        waylandPathTooLong = true;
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
    case waProtocolError:
        FailOnProtocolError(display, error);
    case waStoppedReading:
        FailToStart(Arg(Translate("start", "the Wayland display %1 stopped reading what the program sent it"), {display}));
    }
}
#endif
