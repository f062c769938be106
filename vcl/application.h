#pragma once

#include "component.h"

#include <memory>
#include <string>
#include <string_view>

class QApplication;
class QObject;

// The program's application object: it starts the toolkit, keeps the user's format settings
// up to date, owns the forms and runs the message loop.
class TApplication : public TComponent
{
public:
    // Starts the toolkit, or joins the one already running.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    // Reads the format settings from the user's locale, and again whenever the system
    // announces that its settings changed.
    void Initialize();

    const std::string &Title() const { return FTitle; }

private:
    std::unique_ptr<QApplication> FOwnApplication;
    std::unique_ptr<QObject> FSettingsWatcher;
    std::string FTitle;
};

extern TApplication *Application;

// The title for an executable: its file name without folder, cut at the first dot, the first
// character as written and the rest in lower case ("/usr/bin/Risistor.exe" gives "Risistor").
std::string TitleFromExeName(std::string_view path);
