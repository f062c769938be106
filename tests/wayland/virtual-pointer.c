// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* Moves the pointer of a wlroots compositor (sway) and clicks, through its virtual-pointer
 * protocol: Debian packages no tool that does, and the compositor has no other pointer here.
 *
 *   virtual-pointer WIDTHxHEIGHT X,Y [click|press|release]...
 *   virtual-pointer hold
 *
 * X,Y is a point of a WIDTH by HEIGHT grid laid over the whole output layout, so that a grid of
 * the output's device pixels reaches every device pixel at any scale. Each word after it is one
 * action of the left button there; with none, the pointer only moves.
 *
 * "hold" keeps a pointer on the seat until the compositor ends or the process is killed. A seat
 * without one (headless, no devices) offers clients no pointer; a client binds one only once the
 * first device appears, and misses the events that device sends at once. */

/* clock_gettime */
#define _POSIX_C_SOURCE 200809L

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

struct globals {
    struct wl_seat *seat;
    struct zwlr_virtual_pointer_manager_v1 *manager;
};

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    struct globals *globals = data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static void button(struct zwlr_virtual_pointer_v1 *pointer, enum wl_pointer_button_state state)
{
    zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT, state);
    zwlr_virtual_pointer_v1_frame(pointer);
}

int main(int argc, char *argv[])
{
    unsigned width = 0, height = 0, x = 0, y = 0;
    const int hold = argc == 2 && strcmp(argv[1], "hold") == 0;
    if (!hold && (argc < 3 || sscanf(argv[1], "%ux%u", &width, &height) != 2
                  || sscanf(argv[2], "%u,%u", &x, &y) != 2 || x >= width || y >= height)) {
        fprintf(stderr, "usage: %s WIDTHxHEIGHT X,Y [click|press|release]...\n       %s hold\n",
                argv[0], argv[0]);
        return 2;
    }
    for (int i = hold ? argc : 3; i < argc; ++i) {
        if (strcmp(argv[i], "click") != 0 && strcmp(argv[i], "press") != 0
            && strcmp(argv[i], "release") != 0) {
            fprintf(stderr, "virtual-pointer: no such action: %s\n", argv[i]);
            return 2;
        }
    }
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual-pointer: cannot connect to the Wayland display\n");
        return 1;
    }
    struct globals globals = {NULL, NULL};
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &globals);
    wl_display_roundtrip(display);
    if (!globals.manager) {
        fprintf(stderr, "virtual-pointer: the compositor offers no zwlr_virtual_pointer_manager_v1\n");
        wl_display_disconnect(display);
        return 1;
    }
    struct zwlr_virtual_pointer_v1 *pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    if (hold) {
        while (wl_display_dispatch(display) != -1) {
        }
        return 0;
    }

    zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
    zwlr_virtual_pointer_v1_frame(pointer);
    for (int i = 3; i < argc; ++i) {
        if (strcmp(argv[i], "release") != 0)
            button(pointer, WL_POINTER_BUTTON_STATE_PRESSED);
        if (strcmp(argv[i], "press") != 0)
            button(pointer, WL_POINTER_BUTTON_STATE_RELEASED);
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    /* Every request is handled before the connection ends (at a hang-up the compositor reads
     * nothing more); one it refused shows here as the connection's error. */
    int status = 0;
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "virtual-pointer: the compositor ended the connection (error %d)\n",
                wl_display_get_error(display));
        status = 1;
    }
    if (globals.seat)
        wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return status;
}
