// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/guarded.h"

namespace {

// Keeps one handler for the whole program; installing another replaces it, and installing null
// drops errors again.
TExceptionHandler installedHandler = nullptr;

} // namespace

void SetExceptionHandler(TExceptionHandler handler)
{
    installedHandler = handler;
}

void HandleException(const std::exception &e)
{
    if (installedHandler)
        installedHandler(e);
}
