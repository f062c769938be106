// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Several threads log through qWarning while the toolkit holds Qt's messages back, as Qt's own
// threads may while it starts (tests/held-lines.py reads what comes out):
//
//   held-lines pass     halfway through, the held messages are passed on while the threads log on
//   held-lines signal   SIGTERM comes on one of the logging threads; stdout says how many lines
//                       had been logged before it was sent
//
// The threads pause a little after each line, so that the passing on and the signal come while
// they log, and the signal before the held lines fill their storage.

#include "vcl/private/qtmessages.h"

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int threads = 8;
constexpr int linesEach = 400;
std::atomic<int> logged = 0;

// Of one length, so that a torn line shows.
std::string Line(int thread, int line)
{
    std::string text = "thread " + std::to_string(thread) + " line " + std::to_string(line) + " ";
    return text + std::string(48 - text.size(), 'x');
}

void WaitUntilLogged(int lines)
{
    while (logged < lines)
        std::this_thread::yield();
}

} // namespace

int main(int argc, char **argv)
{
    const bool signalled = argc > 1 && std::strcmp(argv[1], "signal") == 0;
    HoldQtMessages();
    std::vector<std::thread> loggers;
    for (int thread = 0; thread < threads; ++thread)
        loggers.emplace_back([thread, signalled] {
            for (int line = 0; line < linesEach; ++line) {
                qWarning("%s", Line(thread, line).c_str());
                ++logged;
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            // Still there to take the signal, should the main thread come to send it late.
            if (signalled)
                std::this_thread::sleep_for(std::chrono::seconds(10));
        });
    if (signalled) {
        // The main thread takes no SIGTERM, so it comes on a thread as that thread logs; early,
        // while the held lines still fit.
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &term, nullptr);
        WaitUntilLogged(threads * 8);
        std::printf("%d\n", logged.load());
        std::fflush(stdout);
        kill(getpid(), SIGTERM);
    } else {
        WaitUntilLogged(threads * linesEach / 2);
        PassOnQtMessages();
    }
    for (std::thread &logger : loggers)
        logger.join();
    // Reached only in "pass", or where the signal never came.
    return signalled ? 3 : 0;
}
