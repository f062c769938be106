#pragma once

#include <exception>

// Shows an error that escaped an event handler, as the application shows such errors: in a
// message box with its title. Without an application it is dropped.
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
