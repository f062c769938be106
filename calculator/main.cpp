// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/application.h"
#include "calculator/form1.h"

#include <span>

// A small and a large size, which window managers scale from; the installed icon theme has the rest.
extern const std::span<const TIconImage> ProgramIcon;

int main(int argc, char *argv[])
{
    TApplication App(argc, argv);
    App.Initialize();
    App.SetDesktopFileName("org.risistor.Calculator");
    App.SetIcon(ProgramIcon);
    App.CreateForm(Form1);
    return App.Run();
}
