// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/component.h"
#include "vcl/form.h"
#include "vcl/iconimage.h"

#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class QApplication;
class QObject;

// The program's application object: it starts the toolkit, keeps the user's format settings
// up to date, owns the forms and runs the message loop.
class TApplication : public TComponent
{
public:
    // Starts the toolkit (see StartToolkit), or joins the one already running.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    // Reads the format settings from the user's locale, and again whenever the system
    // announces that its settings changed.
    void Initialize();

    // Creates a form owned by the application; the first one made is the main form, whose window
    // shows as soon as its place is read (TForm::ShowNextWhenPlaced). A form that cannot be
    // built is reported and ends the program with status 1.
    template <typename T>
    void CreateForm(T *&Reference);

    // Shows the main form and runs the message loop until it is closed; returns the exit status.
    // Where the toolkit's own teardown can hang (on Wayland), the program ends here instead,
    // with that status, once its forms are gone.
    int Run();

    // Names the desktop entry the program is installed with (its id, "org.example.App"), so
    // that the desktop matches the program's windows to it.
    void SetDesktopFileName(const std::string &id);
    // The icon of every window, in the sizes given; the pixels are used as they are, not copied.
    void SetIcon(std::span<const TIconImage> images);

    TForm *MainForm() const { return FMainForm; }
    const std::string &Title() const { return FTitle; }

    // Shows an error that escaped an event handler, in a message box with the application's title.
    void ShowException(const std::exception &e) const;

private:
    [[noreturn]] void Fail(const std::exception &e) const;
    void TearDown();

    TForm *FMainForm = nullptr;
    std::unique_ptr<QApplication> FOwnApplication;
    std::unique_ptr<QObject> FSettingsWatcher;
    std::string FTitle;
};

extern TApplication *Application;

template <typename T>
void TApplication::CreateForm(T *&Reference)
{
    try {
        if (!FMainForm)
            TForm::ShowNextWhenPlaced();
        Reference = new T(this);
    } catch (const std::exception &e) {
        Fail(e);
    }
    if (!FMainForm)
        FMainForm = Reference;
}

// The title for an executable: its file name without folder, cut at the first dot, the first
// character as written and the rest in lower case ("/usr/bin/Risistor.exe" gives "Risistor").
std::string TitleFromExeName(std::string_view path);
