// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application object as the program makes it, joining the test's own toolkit.

#include "vcl/application.h"

#include <memory>

inline std::unique_ptr<TApplication> StartApplication()
{
    static int argc = 1;
    static char name[] = "risistor";
    static char *argv[] = {name, nullptr};
    auto app = std::make_unique<TApplication>(argc, argv);
    app->Initialize();
    return app;
}
