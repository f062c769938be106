// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/application.h"

#include "vcl/classinfo.h"
#include "vcl/formatsettings.h"
#include "vcl/guarded.h"
#include "vcl/private/accessible.h"
#include "vcl/toolkit.h"
#include "vcl/translation.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QString>

#include <cstdio>
#include <cstdlib>

// Brings up the GUI toolkit, runs the main form's event loop and takes both down again. The
// constructor publishes the object through the global pointer and as the target for reported
// exceptions; Initialize then loads the locale settings and keeps them current through an event
// filter. Run blocks until the loop ends, and TearDown withdraws the filter, the handler and the
// pointer.
TApplication *Application = nullptr;

namespace {

// Re-reads the format settings when the application hears that the locale changed.
class TSettingsWatcher : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object sees events bound for other objects too, so the check
        // on the receiver keeps one locale change from causing repeated reloads.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
            GetLocaleFormatSettings();
        return false;
    }
};

void ShowInApplication(const std::exception &e)
{
    if (Application)
        Application->ShowException(e);
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : TComponent(nullptr)
{
    const char *argv0 = argc > 0 && argv ? argv[0] : nullptr;
    LoadTranslation();
    // An application object that already exists is reused, and FOwnApplication is then not set
    // here.
    if (!QCoreApplication::instance())
        FOwnApplication = StartToolkit(TitleFromExeName(argv0 ? argv0 : ""), argv0);
    LoadToolkitTranslation();
    const std::string path = QCoreApplication::applicationFilePath().toStdString();
    FTitle = TitleFromExeName(path.empty() && argv0 ? std::string(argv0) : path);
    QCoreApplication::setApplicationName(QString::fromStdString(FTitle));
    Application = this;
    SetExceptionHandler(ShowInApplication);
    InstallAccessibility();
}

TApplication::~TApplication()
{
    TearDown();
}

void TApplication::TearDown()
{
    // The forms go while the toolkit still runs.
    DestroyComponents();
    if (FSettingsWatcher)
        QCoreApplication::instance()->removeEventFilter(FSettingsWatcher.get());
    // If a later TApplication has taken over the global pointer, its pointer and handler stay in
    // place.
    if (Application == this) {
        SetExceptionHandler(nullptr);
        Application = nullptr;
    }
}

const TClass &TApplication::StaticClass()
{
    static const TClass cls("TApplication", &TComponent::StaticClass());
    return cls;
}

void TApplication::Initialize()
{
    GetLocaleFormatSettings();
    // Calling this again refreshes the settings but installs no second filter.
    if (!FSettingsWatcher) {
        FSettingsWatcher = std::make_unique<TSettingsWatcher>();
        QCoreApplication::instance()->installEventFilter(FSettingsWatcher.get());
    }
}

int TApplication::Run()
{
    if (!FMainForm)
        return 0;
    FMainForm->Show();
    const int status = QApplication::exec();
    // Applies only where the constructor started the toolkit; the forms and hooks go first, while
    // the toolkit still runs.
    if (FOwnApplication && ToolkitTeardownCanHang()) {
        TearDown();
        EndWithoutToolkitTeardown(status);
    }
    return status;
}

void TApplication::SetDesktopFileName(const std::string &id)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(id));
}

void TApplication::SetIcon(std::span<const TIconImage> images)
{
    QIcon icon;
    // Rows are tightly packed at four bytes a pixel, so an image 32 wide has a stride of 128
    // bytes.
    for (const TIconImage &image : images)
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(image.Pixels), image.Width, image.Height,
                                                 image.Width * 4, QImage::Format_ARGB32)));
    QApplication::setWindowIcon(icon);
}

void TApplication::ShowException(const std::exception &e) const
{
    QMessageBox::critical(nullptr, QString::fromStdString(FTitle), QString::fromUtf8(e.what()));
}

void TApplication::Fail(const std::exception &e) const
{
    std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), e.what());
#if defined(Q_OS_WIN)
    // Nobody reads a Windows program's stderr.
    ShowException(e);
#endif
    // exit does not unwind the stack, so destructors of the callers' local objects do not run.
    std::exit(1);
}

// Drops the directories and everything from the first dot, then lowercases all but the first
// character, which keeps its case: "/opt/RISISTOR.1.EXE" gives "Risistor". Without a dot, indexOf
// gives -1 and left keeps the whole name.
std::string TitleFromExeName(std::string_view path)
{
    QString name = QString::fromUtf8(path.data(), qsizetype(path.size()));
    name = name.mid(name.lastIndexOf('/') + 1);
#if defined(Q_OS_WIN)
    name = name.mid(name.lastIndexOf('\\') + 1);
#endif
    name = name.left(name.indexOf('.'));
    // A character outside the basic plane takes two UTF-16 units, which must not be split.
    const qsizetype first = name.size() > 1 && name[0].isHighSurrogate() ? 2 : 1;
    return (name.left(first) + name.mid(first).toLower()).toStdString();
}
