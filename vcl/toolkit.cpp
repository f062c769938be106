// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/toolkit.h"

#include "vcl/formatsettings.h"
#if defined(_WIN32)
#include "vcl/private/qtbridge.h"
#endif
#include "vcl/private/qtmessages.h"
#include "vcl/private/qtquirks.h"
#include "vcl/private/startline.h"
#include "vcl/sysutils.h"
#include "vcl/translation.h"
#include "vcl/wayland/compositor.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QScreen>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#if defined(Q_OS_WIN)
#include <cstdlib>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

#if !defined(Q_OS_WIN)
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
#endif

// What Qt is told of the command line: only the program's name. QApplication keeps references
// to both for its whole life.
int qtArgc = 1;
std::string qtArgv0;
#if defined(Q_OS_WIN)
// On Windows, also the platform's FreeType font engine, unless the user names a platform: it
// draws the window's face as Qt on Linux does, where GDI and DirectWrite hint and smooth it in
// ways of their own.
char platformOption[] = "-platform";
char freeTypePlatform[] = "windows:fontengine=freetype";
char *qtArgv[] = {nullptr, nullptr, nullptr, nullptr};
#else
char *qtArgv[] = {nullptr, nullptr};
#endif

// The depth of an X screen too shallow for Qt's X11 backend to paint on (QtQuirks), or 0.
int UnusableScreenDepth()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return 0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() < QtQuirks::SmallestX11Depth ? screen->depth() : 0;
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

} // namespace

std::unique_ptr<QApplication> StartToolkit(const std::string &name, const char *argv0)
{
#if !defined(Q_OS_WIN)
    FillClosedStandardStreams();
#endif
    SetStartLineName(name);
    GetLocaleFormatSettings();
    DropUnusableScaleFactors();
#if !defined(Q_OS_WIN)
    AskTheWaylandCompositor();
#endif

    qtArgv0 = argv0 && *argv0 ? argv0 : name;
    qtArgv[0] = qtArgv0.data();
#if defined(Q_OS_WIN)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qtArgv[1] = platformOption;
        qtArgv[2] = freeTypePlatform;
        qtArgc = 3;
    }
#endif
    HoldQtMessages();
    auto application = std::make_unique<QApplication>(qtArgc, qtArgv);
#if defined(Q_OS_WIN)
    TakeTheLinuxLook();
#endif
    if (const int depth = UnusableScreenDepth())
        FailToStart(Arg(Translate("start", "the screen's colour depth (%n bits) cannot show the window; %1 bits or more are needed",
                                  nullptr, depth),
                        {std::to_string(QtQuirks::SmallestX11Depth)}));
    PassOnQtMessages();
    return application;
}

bool ToolkitTeardownCanHang()
{
    return QGuiApplication::platformName().startsWith(QtQuirks::TeardownCanHangOn);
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
