// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The question the program asks a Wayland compositor before Qt meets it, and the answers. The
// asking is done by a module of its own (wayland-probe.so, next to the program's libraries), so
// that only a program started on Wayland loads libwayland-client for it.

#include <cstdint>

enum TWaylandAnswer : int {
    // Nobody listens on the display's socket: Qt finds that out too, and says it, or falls back.
    waNoCompositor,
    // The compositor did not answer within the time given.
    waSilent,
    // It announced more globals than the most a compositor is taken to have.
    waTooMany,
    // It closed the connection before it had answered.
    waClosed,
    // It sent what is not the Wayland protocol.
    waBroken,
    // It raised a protocol error: TWaylandProtocolError says which.
    waProtocolError,
    // It stopped reading what the program sent: the connection stayed full until the time given
    // ran out, or a request found no room.
    waStoppedReading,
    // The display's socket path is longer than a socket's address holds: nothing can connect to
    // it, Qt neither. libwayland's own line on it is not said, now or when Qt tries.
    waPathTooLong,
    // Asked to draw a window's frame itself, it said it will.
    waServerFrames,
    // It will not draw frames: it offers no xdg-decoration, answered client-side, or did not
    // answer that question in the time given.
    waClientFrames,
};

// A protocol error as the compositor raised it: the interface and id of the program's object it
// names, its code, and the compositor's own words as it sent them, cut to fit. (The probe reads
// nothing once it destroys an object, so an error it reads names one it has.)
struct TWaylandProtocolError
{
    char interface[64];
    std::uint32_t object;
    std::uint32_t code;
    char text[256];
};

// Connects to the display Qt would (WAYLAND_DISPLAY, as libwayland finds it), asks for its
// globals within answerMs, and where it offers xdg-decoration asks a toplevel that is never
// mapped for a server-side frame, waiting up to frameMs for the answer. Then disconnects.
// What it reads is never kept, so memory does not grow with what the compositor sends. Where the
// answer is waProtocolError, *error says which.
using TAskWaylandCompositor = TWaylandAnswer (*)(int answerMs, int frameMs, unsigned maxGlobals, TWaylandProtocolError *error);
#define ASK_WAYLAND_COMPOSITOR "AskWaylandCompositor"
