// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* Preloaded under a program, it makes xcb_connect fail as a crash inside a library would: it
   says so on stderr, as a library says things, then raises SIGSEGV, or aborts when CRASH_WITH is
   "abort". */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct xcb_connection_t;

struct xcb_connection_t *xcb_connect(const char *display, int *screen)
{
    const char *with = getenv("CRASH_WITH");
    (void)display;
    (void)screen;
    fprintf(stderr, "crash-preload: xcb_connect crashes\n");
    if (with && strcmp(with, "abort") == 0)
        abort();
    raise(SIGSEGV);
    return NULL;
}
