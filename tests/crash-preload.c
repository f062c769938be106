// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* Preloaded under a program, it makes xcb_connect fail as a crash inside a library would: it
   says so on stderr, as a library says things, then raises SIGSEGV, or aborts when CRASH_WITH is
   "abort". With CRASH_WITH "term", "int" or "hup" the process is sent that signal there instead,
   as a kill, Ctrl+C or a closed terminal sends it; one that is ignored is followed by the
   SIGSEGV. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

struct xcb_connection_t;

static const struct {
    const char *with, *name;
    int signal;
} sent[] = {{"term", "SIGTERM", SIGTERM}, {"int", "SIGINT", SIGINT}, {"hup", "SIGHUP", SIGHUP}};

struct xcb_connection_t *xcb_connect(const char *display, int *screen)
{
    const char *with = getenv("CRASH_WITH");
    (void)display;
    (void)screen;
    for (size_t i = 0; with && i < sizeof sent / sizeof sent[0]; ++i)
        if (strcmp(with, sent[i].with) == 0) {
            fprintf(stderr, "crash-preload: xcb_connect is sent %s\n", sent[i].name);
            kill(getpid(), sent[i].signal);
        }
    fprintf(stderr, "crash-preload: xcb_connect crashes\n");
    if (with && strcmp(with, "abort") == 0)
        abort();
    raise(SIGSEGV);
    return NULL;
}
