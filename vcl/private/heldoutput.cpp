// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/private/heldoutput.h"

#include <array>
#include <csignal>
#include <cstring>
#if defined(_WIN32)
#include <cwchar>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

#if defined(_WIN32)
// Windows' C library has no SIGBUS, and no sigaction: a handler is reset as it is called.
constexpr std::array fatalSignals{SIGSEGV, SIGILL, SIGFPE, SIGABRT};
#else
constexpr std::array fatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
#endif

// Fixed storage: a signal handler may not allocate. Qt's messages at start are a few lines.
char held[16384];
volatile std::size_t heldSize = 0;
#if defined(_WIN32)
void (*previous[fatalSignals.size()])(int);
#else
struct sigaction previous[fatalSignals.size()];
#endif
bool holding = false;

void WriteHeld()
{
    for (std::size_t done = 0; done < heldSize;) {
#if defined(_WIN32)
        const int n = _write(2, held + done, unsigned(heldSize - done));
#else
        const ssize_t n = write(STDERR_FILENO, held + done, heldSize - done);
#endif
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    heldSize = 0;
}

#if defined(_WIN32)
// Qt's own box, in English, before its fatal error (QtQuirks): no dialog is made on the thread
// that holds, so that the program's one line is all the user is shown.
HHOOK dialogHook = nullptr;

LRESULT CALLBACK RefuseDialog(int code, WPARAM wParam, LPARAM lParam)
{
    wchar_t name[8] = {};
    if (code == HCBT_CREATEWND && GetClassNameW(reinterpret_cast<HWND>(wParam), name, 8) && std::wcscmp(name, L"#32770") == 0)
        return 1;
    return CallNextHookEx(dialogHook, code, wParam, lParam);
}

// A fault of an instruction recurs on return, and then meets the handler that was there before;
// an abort is raised again.
void OnFatalSignal(int signal)
{
    WriteHeld();
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        if (fatalSignals[i] == signal)
            std::signal(signal, previous[i]);
    if (signal == SIGABRT)
        std::raise(signal);
}
#else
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
#endif

} // namespace

void HeldOutputStart()
{
    heldSize = 0;
#if defined(_WIN32)
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        previous[i] = std::signal(fatalSignals[i], OnFatalSignal);
    dialogHook = SetWindowsHookExW(WH_CBT, RefuseDialog, nullptr, GetCurrentThreadId());
#else
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        sigaction(fatalSignals[i], &action, &previous[i]);
#endif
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
#if defined(_WIN32)
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        std::signal(fatalSignals[i], previous[i]);
    if (dialogHook)
        UnhookWindowsHookEx(dialogHook);
    dialogHook = nullptr;
#else
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        sigaction(fatalSignals[i], &previous[i], nullptr);
#endif
    holding = false;
    heldSize = 0;
}
