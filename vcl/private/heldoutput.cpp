// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/private/heldoutput.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>
#if defined(_WIN32)
#include <cwchar>
#include <io.h>
#include <windows.h>
#else
#include <time.h>
#include <unistd.h>
#endif

namespace {

#if defined(_WIN32)
// Windows' C library has no SIGBUS, and no sigaction: a handler is reset as it is called.
constexpr std::array fatalSignals{SIGSEGV, SIGILL, SIGFPE, SIGABRT};
#else
// The faults and the abort, then the signals that ask the program to end.
constexpr std::array fatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTERM, SIGINT, SIGHUP};
#endif

// Fixed storage: a signal handler may not allocate. Qt's messages at start are a few lines.
// Any thread may append; appends take turns (appending), and each publishes the new size only
// once its text is copied, so a handler reads whole lines up to heldSize without taking a turn:
// it may have interrupted the very thread that holds it.
char held[16384];
std::atomic<std::size_t> heldSize = 0;
std::atomic_flag appending = ATOMIC_FLAG_INIT;
std::atomic<bool> holding = false;
static_assert(std::atomic<std::size_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
#if defined(_WIN32)
void (*previous[fatalSignals.size()])(int);
#else
struct sigaction previous[fatalSignals.size()];
#endif

// What is held is written once, by the first handler; one that comes on another thread meanwhile
// waits for it, a second at most, before it takes its course.
enum : int { wsHeld, wsWriting, wsWritten };
std::atomic<int> writeState = wsHeld;

void WriteHeld()
{
    const std::size_t size = heldSize.load(std::memory_order_acquire);
    for (std::size_t done = 0; done < size;) {
#if defined(_WIN32)
        const int n = _write(2, held + done, unsigned(size - done));
#else
        const ssize_t n = write(STDERR_FILENO, held + done, size - done);
#endif
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
}

void WriteHeldOnce()
{
    int state = wsHeld;
    if (writeState.compare_exchange_strong(state, wsWriting)) {
        WriteHeld();
        writeState = wsWritten;
        return;
    }
#if !defined(_WIN32)
    const timespec millisecond{0, 1000000};
    for (int waited = 0; writeState == wsWriting && waited < 1000; ++waited)
        nanosleep(&millisecond, nullptr);
#endif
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
    WriteHeldOnce();
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        if (fatalSignals[i] == signal)
            std::signal(signal, previous[i]);
    if (signal == SIGABRT)
        std::raise(signal);
}
#else
bool IsFault(int signal)
{
    return signal == SIGSEGV || signal == SIGBUS || signal == SIGILL || signal == SIGFPE;
}

// Only what is async-signal-safe: write(2), nanosleep(2), sigaction(2), raise(3), and lock-free
// atomics.
void OnFatalSignal(int signal, siginfo_t *info, void *)
{
    WriteHeldOnce();
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        if (fatalSignals[i] == signal)
            sigaction(signal, &previous[i], nullptr);
    // A fault of an instruction recurs on return, and meets the handler that was there before
    // with its own account of the fault (a sanitizer's report, say); a signal that was sent (an
    // abort, a kill, a terminal's Ctrl+C) is sent again, and ends the process as it would have.
    if (IsFault(signal) && info && info->si_code > 0)
        return;
    raise(signal);
}

// A signal the program was started with ignored (a hangup under nohup, say) stays ignored.
void Catch(int signal, const struct sigaction &action, struct sigaction &before)
{
    sigaction(signal, nullptr, &before);
    if (!(before.sa_flags & SA_SIGINFO) && before.sa_handler == SIG_IGN)
        return;
    sigaction(signal, &action, nullptr);
}
#endif

} // namespace

void HeldOutputStart()
{
    heldSize = 0;
    writeState = wsHeld;
#if defined(_WIN32)
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        previous[i] = std::signal(fatalSignals[i], OnFatalSignal);
    dialogHook = SetWindowsHookExW(WH_CBT, RefuseDialog, nullptr, GetCurrentThreadId());
#else
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    // While a handler runs, no other of them comes on its thread: it would wait for the writing
    // that it interrupted. One raised in the handler comes once the handler is done.
    sigemptyset(&action.sa_mask);
    for (const int signal : fatalSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_SIGINFO;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        Catch(fatalSignals[i], action, previous[i]);
#endif
    holding = true;
}

void HeldOutputAppend(const char *text, std::size_t size)
{
    while (appending.test_and_set(std::memory_order_acquire))
        std::this_thread::yield();
    const std::size_t before = heldSize.load(std::memory_order_relaxed);
    if (holding && size <= sizeof held - before) {
        std::memcpy(held + before, text, size);
        heldSize.store(before + size, std::memory_order_release);
    }
    appending.clear(std::memory_order_release);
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
    while (appending.test_and_set(std::memory_order_acquire))
        std::this_thread::yield();
    holding = false;
    heldSize = 0;
    appending.clear(std::memory_order_release);
}
