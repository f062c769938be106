// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/private/qtmessages.h"

#include "vcl/private/heldoutput.h"
#include "vcl/private/qtquirks.h"
#include "vcl/private/startline.h"
#include "vcl/translation.h"
#include "vcl/wayland/compositor.h"

#include <QGuiApplication>
#include <QList>
#include <QString>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

// While Qt starts, its messages are held back: when it fails, they are replaced by one line
// naming the cause; when it starts, they are passed on as they came. Any thread may log (Qt's
// Wayland client has one of its own): heldLock guards the list and holdingMessages.
struct THeldMessage
{
    QtMsgType type;
    QString text;
};
using THeldMessages = QList<THeldMessage>;
std::mutex heldLock;
THeldMessages heldMessages;
bool holdingMessages = false;
std::atomic<QtMessageHandler> previousHandler = nullptr;

// A platform Qt tried and could not use, as its plugin loader reports it: not installed, or
// installed and unable to start.
struct TTriedPlatform
{
    QString name;
    bool installed;
};

// The platform a message of Qt's plugin loader says it tried, if it is one of those.
std::optional<TTriedPlatform> TriedIn(const QString &text)
{
    for (const auto &[prefix, installed] :
         {std::pair{QtQuirks::PlatformNotFound, false}, std::pair{QtQuirks::PlatformNotLoaded, true}}) {
        if (!text.startsWith(prefix))
            continue;
        const qsizetype end = text.indexOf(QLatin1Char('"'), prefix.size());
        return TTriedPlatform{text.mid(prefix.size(), end - prefix.size()), installed};
    }
    return std::nullopt;
}

std::vector<TTriedPlatform> TriedPlatforms(const THeldMessages &messages)
{
    std::vector<TTriedPlatform> tried;
    for (const THeldMessage &message : messages)
        if (auto platform = TriedIn(message.text))
            tried.push_back(std::move(*platform));
    return tried;
}

std::string WhyNot(const TTriedPlatform &platform)
{
    const QByteArray name = platform.name.toUtf8();
    const bool wayland = platform.name.startsWith(QLatin1String("wayland"));
    const bool x11 = platform.name == QLatin1String("xcb");
    if (!platform.installed) {
        if (wayland)
            return Arg(Translate("start", "the Wayland platform plugin is not installed (Debian's package %1)"), {"qt6-wayland"});
        if (x11)
            return Arg(Translate("start", "the X11 platform plugin is not installed (Debian's package %1)"), {"libqt6gui6"});
#if defined(Q_OS_WIN)
        // Windows' own, missing from the program's folder: not a name the user gave.
        if (platform.name == QLatin1String("windows"))
            return Arg(Translate("start", "the window-system platform %1 cannot start"), {Quoted(name)});
#endif
        return Arg(Translate("start", "unknown window-system platform %1 (%2)"), {Quoted(name), "QT_QPA_PLATFORM"});
    }
    if (wayland)
        return WhyNoWaylandConnection();
    if (x11) {
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            return Arg(Translate("start", "cannot open display %1"), {Quoted(qgetenv("DISPLAY"))});
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return Arg(Translate("start", "no display to open the window on (%1 and %2 are not set)"), {"DISPLAY", "WAYLAND_DISPLAY"});
        return Arg(Translate("start", "cannot open an X display: %1 is not set"), {"DISPLAY"});
    }
    return Arg(Translate("start", "the window-system platform %1 cannot start"), {Quoted(name)});
}

std::string WhyNot(const std::vector<TTriedPlatform> &tried)
{
    std::string reasons;
    for (const TTriedPlatform &platform : tried)
        reasons += (reasons.empty() ? "" : "; ") + WhyNot(platform);
    return reasons;
}

std::string StartFailureCause()
{
    const std::vector<TTriedPlatform> tried = TriedPlatforms([] {
        const std::lock_guard lock(heldLock);
        return heldMessages;
    }());
    return tried.empty() ? Translate("start", "cannot start the window system") : WhyNot(tried);
}

// Where Qt fell back to another platform, what it said of those it could not use becomes one line.
// (With heldLock taken.)
void SayFallback()
{
    const std::vector<TTriedPlatform> tried = TriedPlatforms(heldMessages);
    if (tried.empty())
        return;
    const auto last = std::find_if(heldMessages.rbegin(), heldMessages.rend(),
                                   [](const THeldMessage &message) { return TriedIn(message.text).has_value(); });
    heldMessages.erase(heldMessages.begin(), last.base());
    //: Why Qt could not use the platforms it tried first, then where the window opens.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        Say(Arg(Translate("start", "%1; the window opens on the X display %2 instead"), {WhyNot(tried), Quoted(qgetenv("DISPLAY"))}));
    else
        Say(Arg(Translate("start", "%1; the window opens on the platform %2 instead"),
                {WhyNot(tried), Quoted(QGuiApplication::platformName().toUtf8())}));
}

// The line Qt's Wayland client says as it ends the process because the compositor broke the
// connection: ended by _exit, not by a signal, so it is said at once, even while Qt starts.
bool SaidAsQtEnds(const QString &text)
{
    return text.startsWith(QtQuirks::WaylandConnectionBroke);
}

void PassOn(QtMsgType type, const QMessageLogContext &context, const QString &text);

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        FailToStart(StartFailureCause());
    if (SaidAsQtEnds(text))
        return PassOn(type, context, text);
    // As Qt would print it, for a crash before it is passed on.
    const QByteArray line = (qFormatLogMessage(type, context, text) + QLatin1Char('\n')).toLocal8Bit();
    std::unique_lock lock(heldLock);
    // A thread that came as the held messages were passed on passes its own on after them.
    if (!holdingMessages) {
        lock.unlock();
        return PassOn(type, context, text);
    }
    heldMessages.append({type, text});
    HeldOutputAppend(line.constData(), std::size_t(line.size()));
}

// Qt's Wayland client says that its connection broke from each thread that finds it broken, so
// twice at times, each thread ending the process right after; once is enough, as on X11. The
// thread that comes second waits until the first has said it, or its end would cut the line off.
std::atomic<bool> connectionBrokeTaken = false;
std::atomic<bool> connectionBrokeSaid = false;

void Output(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (const QtMessageHandler handler = previousHandler)
        handler(type, context, text);
    else
        qt_message_output(type, context, text);
}

// Whether Qt speaks of a request that failed because the X server has gone (QtQuirks): its own
// line that the connection broke follows, and is the one said.
bool FailedOnABrokenX11Connection(const QString &text)
{
#if QT_CONFIG(xcb)
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && xcb_connection_has_error(x11->connection()) && !text.startsWith(QtQuirks::X11ConnectionBroke);
#else
    Q_UNUSED(text);
    return false;
#endif
}

void PassOn(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (FailedOnABrokenX11Connection(text))
        return;
    if (!SaidAsQtEnds(text))
        return Output(type, context, text);
    if (connectionBrokeTaken.exchange(true)) {
        while (!connectionBrokeSaid)
            std::this_thread::yield();
        return;
    }
    Output(type, context, text);
    connectionBrokeSaid = true;
}

// (With heldLock taken, so that what other threads say meanwhile comes after.)
void PassOnHeldMessages()
{
    for (const THeldMessage &message : std::exchange(heldMessages, {}))
        PassOn(message.type, QMessageLogContext(), message.text);
    qInstallMessageHandler(PassOn);
}

} // namespace

void HoldQtMessages()
{
    HeldOutputStart();
    {
        const std::lock_guard lock(heldLock);
        holdingMessages = true;
    }
    previousHandler = qInstallMessageHandler(HoldMessage);
}

void PassOnQtMessages()
{
    HeldOutputStop();
    const std::lock_guard lock(heldLock);
    holdingMessages = false;
    SayFallback();
    PassOnHeldMessages();
}
