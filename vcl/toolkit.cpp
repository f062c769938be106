#include "vcl/toolkit.h"

#include "vcl/formatsettings.h"
#include "vcl/private/heldoutput.h"
#include "vcl/sysutils.h"
#include "vcl/translation.h"
#include "vcl/wayland/answer.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// A launcher may start the program with stdin, stdout or stderr closed. The next file opened
// would then take that number: the X connection on 2, say, and Qt's warnings would be written
// into the X protocol. /dev/null fills each one that is closed, before anything else is opened.
void FillClosedStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}

// What Qt is told of the command line: only the program's name. QApplication keeps references
// to both for its whole life.
int qtArgc = 1;
std::string qtArgv0;
char *qtArgv[] = {nullptr, nullptr};

std::string programName;

// A line of the program's own on stderr: "risistor: ...".
void Say(const std::string &text)
{
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), text.c_str());
}

[[noreturn]] void FailToStart(const std::string &cause)
{
    HeldOutputStop();
    Say(cause);
    std::fflush(stderr);
    // Not exit(): this runs inside the toolkit's fatal error, with its start half done.
    _exit(1);
}

// Qt's X11 backend draws only into a window of 15 bits a pixel or more; on a screen of fewer it
// paints nothing, and the window stays black. The depth, when the screen's is too small.
int UnusableScreenDepth()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return 0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() < 15 ? screen->depth() : 0;
}

std::string Quoted(const QByteArray &text)
{
    return "\"" + text.toStdString() + "\"";
}

bool IsScale(QByteArrayView text)
{
    bool ok = false;
    const double factor = text.toDouble(&ok);
    return ok && std::isfinite(factor) && factor >= 0.25 && factor <= 8;
}

// Qt reads its scale factors as it starts; a value no screen can show would leave a window that
// never maps, or one of thousands of pixels a side. QT_SCALE_FACTOR is one factor;
// QT_SCREEN_SCALE_FACTORS one a screen, "f;f" in the screens' order or "name=f;name=f".
void DropUnusableScaleFactors()
{
    const QByteArray one = qgetenv("QT_SCALE_FACTOR");
    if (!one.isEmpty() && !IsScale(one)) {
        Say(Arg(Translate("start", "ignoring %1=%2: not a scale from %3 to %4"),
                {"QT_SCALE_FACTOR", one.toStdString(), FloatToStr(0.25), "8"}));
        qunsetenv("QT_SCALE_FACTOR");
    }
    const QByteArray each = qgetenv("QT_SCREEN_SCALE_FACTORS");
    const QList<QByteArray> entries = each.split(';');
    const bool usable = std::all_of(entries.begin(), entries.end(), [](const QByteArray &entry) {
        const qsizetype named = entry.lastIndexOf('=');
        return entry.isEmpty() || IsScale(QByteArrayView(entry).sliced(named + 1));
    });
    if (!usable) {
        Say(Arg(Translate("start", "ignoring %1=%2: not scales from %3 to %4"),
                {"QT_SCREEN_SCALE_FACTORS", each.toStdString(), FloatToStr(0.25), "8"}));
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    }
}

// Whether Qt will try Wayland first: when asked to, or, asked for nothing, when the session
// names a Wayland display or says it is one.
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

// Qt 6.4 waits for ever on a Wayland compositor that never answers, and grows without bound on
// one that announces globals without end. So the compositor is asked first, on a connection of
// the program's own, with time limits no live desktop comes near and a cap far above any
// compositor's globals; one that fails is refused in a line before Qt meets it. One that is not
// there is left to Qt, which says so itself or falls back to X11.
constexpr int waylandAnswerSeconds = 3;
constexpr int waylandFrameMs = 2000;
constexpr unsigned waylandMaxGlobals = 10000;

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

// While Qt starts, its messages are held back: when it fails, they are replaced by one line
// naming the cause; when it starts, they are passed on as they came.
struct THeldMessage
{
    QtMsgType type;
    QString text;
};
QList<THeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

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
    for (const auto &[prefix, installed] : {std::pair{QLatin1String("Could not find the Qt platform plugin \""), false},
                                            std::pair{QLatin1String("Could not load the Qt platform plugin \""), true}}) {
        if (!text.startsWith(prefix))
            continue;
        const qsizetype end = text.indexOf(QLatin1Char('"'), prefix.size());
        return TTriedPlatform{text.mid(prefix.size(), end - prefix.size()), installed};
    }
    return std::nullopt;
}

std::vector<TTriedPlatform> TriedPlatforms()
{
    std::vector<TTriedPlatform> tried;
    for (const THeldMessage &message : heldMessages)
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
        return Arg(Translate("start", "unknown window-system platform %1 (%2)"), {Quoted(name), "QT_QPA_PLATFORM"});
    }
    if (wayland) {
        if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
            return Arg(Translate("start", "cannot connect to the Wayland compositor through %1"), {"WAYLAND_SOCKET"});
        return Arg(Translate("start", "cannot connect to the Wayland display %1"), {WaylandDisplayName()});
    }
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
    const std::vector<TTriedPlatform> tried = TriedPlatforms();
    return tried.empty() ? Translate("start", "cannot start the window system") : WhyNot(tried);
}

// Where Qt fell back to another platform, what it said of those it could not use becomes one line.
void SayFallback()
{
    const std::vector<TTriedPlatform> tried = TriedPlatforms();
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
    return text.startsWith(QLatin1String("The Wayland connection"));
}

void PassOn(QtMsgType type, const QMessageLogContext &context, const QString &text);

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        FailToStart(StartFailureCause());
    if (SaidAsQtEnds(text))
        return PassOn(type, context, text);
    heldMessages.append({type, text});
    // As Qt would print it, for a crash before it is passed on.
    const QByteArray line = (qFormatLogMessage(type, context, text) + QLatin1Char('\n')).toLocal8Bit();
    HeldOutputAppend(line.constData(), std::size_t(line.size()));
}

// Qt's Wayland client says that its connection broke from each thread that finds it broken, so
// twice at times, each thread ending the process right after; once is enough, as on X11. The
// thread that comes second waits until the first has said it, or its end would cut the line off.
std::atomic<bool> connectionBrokeTaken = false;
std::atomic<bool> connectionBrokeSaid = false;

void Output(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (previousHandler)
        previousHandler(type, context, text);
    else
        qt_message_output(type, context, text);
}

void PassOn(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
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

void PassOnHeldMessages()
{
    qInstallMessageHandler(PassOn);
    for (const THeldMessage &message : std::exchange(heldMessages, {}))
        PassOn(message.type, QMessageLogContext(), message.text);
}

} // namespace

std::unique_ptr<QApplication> StartToolkit(const std::string &name, const char *argv0)
{
    FillClosedStandardStreams();
    programName = name;
    GetLocaleFormatSettings();
    DropUnusableScaleFactors();
    AskTheWaylandCompositor();

    qtArgv0 = argv0 && *argv0 ? argv0 : name;
    qtArgv[0] = qtArgv0.data();
    HeldOutputStart();
    previousHandler = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(qtArgc, qtArgv);
    if (const int depth = UnusableScreenDepth())
        FailToStart(Arg(Translate("start", "the screen's colour depth (%n bits) cannot show the window; %1 bits or more are needed",
                                  nullptr, depth),
                        {"15"}));
    HeldOutputStop();
    SayFallback();
    PassOnHeldMessages();
    return application;
}

bool ToolkitTeardownCanHang()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void EndWithoutToolkitTeardown(int status)
{
#if defined(__SANITIZE_ADDRESS__)
    // What the program itself allocated is all freed by now; what the toolkit holds is still
    // reachable from its application object, so only a real leak is reported.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    _exit(status);
}
