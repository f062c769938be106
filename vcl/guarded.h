// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>

// What shows an error that escaped an event handler; the application installs one that shows
// it in a message box with its title.
using TExceptionHandler = void (*)(const std::exception &e);
void SetExceptionHandler(TExceptionHandler handler);

// Hands an error that escaped an event handler to the installed handler; without one it is dropped.
void HandleException(const std::exception &e);

// Runs an event handler; an error escaping it is shown rather than tearing through the
// toolkit's event loop.
template <typename Handler>
void Guarded(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        HandleException(e);
    }
}
