#include "vcl/toolkit.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QScreen>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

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

// While Qt starts, what the libraries beneath it print straight to stderr (Xlib's word on a
// refused authorisation, say) is held in a file too, and passed on only when the start succeeds.
int savedStderr = -1;
std::FILE *heldStderr = nullptr;

void HoldStderr()
{
    std::fflush(stderr);
    heldStderr = std::tmpfile();
    if (!heldStderr)
        return;
    savedStderr = dup(STDERR_FILENO);
    if (savedStderr < 0 || dup2(fileno(heldStderr), STDERR_FILENO) < 0) {
        // Nothing is held, then; the file must not linger on a number that stderr was meant for.
        if (savedStderr >= 0)
            close(savedStderr);
        savedStderr = -1;
        std::fclose(heldStderr);
        heldStderr = nullptr;
    }
}

// Restores stderr; passes on what was held when asked to.
void ReleaseStderr(bool passOn)
{
    if (!heldStderr)
        return;
    std::fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    savedStderr = -1;
    if (passOn) {
        std::rewind(heldStderr);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, heldStderr)) > 0;)
            std::fwrite(buffer, 1, n, stderr);
    }
    std::fclose(heldStderr);
    heldStderr = nullptr;
}

[[noreturn]] void FailToStart(const std::string &cause)
{
    ReleaseStderr(false);
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), cause.c_str());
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

// Whether Qt will find a screen: on X11 and Wayland it needs a display named in the environment.
// Other platforms (offscreen, vnc, and those not Unix) always have one.
bool HaveDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// Qt reads QT_SCALE_FACTOR as it starts; a value no screen can show would leave a window that
// never maps, or one of thousands of pixels a side.
void DropUnusableScaleFactor()
{
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    if (value.isEmpty())
        return;
    bool ok = false;
    const double factor = value.toDouble(&ok);
    if (ok && std::isfinite(factor) && factor >= 0.25 && factor <= 8)
        return;
    std::fprintf(stderr, "%s: ignoring QT_SCALE_FACTOR=%s: not a scale from 0.25 to 8\n", programName.c_str(), value.constData());
    qunsetenv("QT_SCALE_FACTOR");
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

std::string StartFailureCause()
{
    const bool platformNamed = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (const THeldMessage &message : heldMessages)
        if (platformNamed && message.text.contains(QStringLiteral("Could not find the Qt platform plugin")))
            return "unknown window-system platform " + Quoted(qgetenv("QT_QPA_PLATFORM")) + " (QT_QPA_PLATFORM)";
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return "cannot open display " + Quoted(qgetenv("DISPLAY"));
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "cannot open display: DISPLAY is not set, and the Wayland display " + Quoted(qgetenv("WAYLAND_DISPLAY")) +
               " cannot be used";
    return "cannot start the window system";
}

void HoldMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtFatalMsg)
        FailToStart(StartFailureCause());
    heldMessages.append({type, text});
}

void PassOnHeldMessages()
{
    qInstallMessageHandler(previousHandler);
    for (const THeldMessage &message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context;
        if (previousHandler)
            previousHandler(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
}

} // namespace

std::unique_ptr<QApplication> StartToolkit(const std::string &name, const char *argv0)
{
    FillClosedStandardStreams();
    programName = name;
    if (!HaveDisplay())
        FailToStart("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)");
    DropUnusableScaleFactor();

    qtArgv0 = argv0 && *argv0 ? argv0 : name;
    qtArgv[0] = qtArgv0.data();
    HoldStderr();
    previousHandler = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(qtArgc, qtArgv);
    if (const int depth = UnusableScreenDepth())
        FailToStart("the screen's colour depth (" + std::to_string(depth) +
                    " bits) cannot show the window; 15 bits or more are needed");
    ReleaseStderr(true);
    PassOnHeldMessages();
    return application;
}
