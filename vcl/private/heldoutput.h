// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// Qt's messages, held back while it starts, reach stderr however the start ends. The toolkit
// holds them as they come (HeldOutputAppend, already formatted as Qt prints them, from any
// thread); a fatal signal in that time (a crash inside a library, an abort) or one that asks the
// program to end (SIGTERM, SIGINT, SIGHUP; not on Windows) writes what is held to stderr, as a
// bare Qt program would have printed it, and then takes its course as it would have without us:
// the handler that was there before, a sanitizer's report say, or the default, which ends the
// process with that signal. A signal the program was started with ignored stays ignored. stderr
// itself is never moved, so what the libraries write there themselves arrives as it is written.

// On Windows, the box Qt shows of its own before a fatal error at start is held back too: no
// dialog is made on the thread while it holds.

// Starts holding: catches those signals until HeldOutputStop.
void HeldOutputStart();
// Keeps a message's text for a fatal signal to write; what does not fit is left out.
void HeldOutputAppend(const char *text, std::size_t size);
// Stops holding: those signals are handled as before HeldOutputStart, and what was held is
// forgotten (the toolkit passes its messages on itself).
void HeldOutputStop();
