// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/private/heldoutput.h"

#include <array>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

constexpr std::array fatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Fixed storage: a signal handler may not allocate. Qt's messages at start are a few lines.
char held[16384];
volatile std::size_t heldSize = 0;
struct sigaction previous[fatalSignals.size()];
bool holding = false;

void WriteHeld()
{
    for (std::size_t done = 0; done < heldSize;) {
        const ssize_t n = write(STDERR_FILENO, held + done, heldSize - done);
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    heldSize = 0;
}

// Only what is async-signal-safe: write(2), sigaction(2), raise(3).
void OnFatalSignal(int signal, siginfo_t *info, void *)
{
    WriteHeld();
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        if (fatalSignals[i] == signal)
            sigaction(signal, &previous[i], nullptr);
    // A fault of an instruction recurs on return, and meets the handler that was there before
    // with its own account of the fault (a sanitizer's report, say); a signal that was sent (an
    // abort, a kill) is sent again.
    if (info && info->si_code > 0 && signal != SIGABRT)
        return;
    raise(signal);
}

} // namespace

void HeldOutputStart()
{
    heldSize = 0;
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        sigaction(fatalSignals[i], &action, &previous[i]);
    holding = true;
}

void HeldOutputAppend(const char *text, std::size_t size)
{
    if (!holding || size > sizeof held - heldSize)
        return;
    std::memcpy(held + heldSize, text, size);
    heldSize = heldSize + size;
}

void HeldOutputStop()
{
    if (!holding)
        return;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        sigaction(fatalSignals[i], &previous[i], nullptr);
    holding = false;
    heldSize = 0;
}
