// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/wayland/probe.h"

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <poll.h>

namespace {

using TClock = std::chrono::steady_clock;

struct TProbe
{
    wl_display *display = nullptr;
    TWaylandProtocolError *error = nullptr;
    unsigned maxGlobals = 0;
    unsigned globals = 0;
    bool globalsDone = false;
    wl_compositor *compositor = nullptr;
    xdg_wm_base *wmBase = nullptr;
    zxdg_decoration_manager_v1 *decorations = nullptr;
    // The throwaway toplevel's answer: its decoration's mode comes before the configure that
    // ends the sequence.
    bool configured = false;
    // Stays 0, which is neither of the protocol's modes, until the decoration is configured, so
    // silence never counts as a server-side frame.
    std::uint32_t mode = 0;
};

template <typename T>
T *Bind(wl_registry *registry, std::uint32_t name, const wl_interface *interface)
{
    // Version 1 is the one version every compositor that offers the interface accepts, and it
    // keeps later versions' events away.
    return static_cast<T *>(wl_registry_bind(registry, name, interface, 1));
}

void Global(void *data, wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t)
{
    auto &probe = *static_cast<TProbe *>(data);
    // Counts every announcement, used or not. With a limit of 10000 the 10001st is the first to be
    // ignored, and the count it leaves ends the wait in Ask.
    if (++probe.globals > probe.maxGlobals)
        return;
    // The first announcement of an interface wins. Binding a second would overwrite the pointer,
    // and the first proxy would never be destroyed.
    if (!probe.compositor && std::strcmp(interface, wl_compositor_interface.name) == 0)
        probe.compositor = Bind<wl_compositor>(registry, name, &wl_compositor_interface);
    else if (!probe.wmBase && std::strcmp(interface, xdg_wm_base_interface.name) == 0)
        probe.wmBase = Bind<xdg_wm_base>(registry, name, &xdg_wm_base_interface);
    else if (!probe.decorations && std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0)
        probe.decorations = Bind<zxdg_decoration_manager_v1>(registry, name, &zxdg_decoration_manager_v1_interface);
}

// Does nothing, but the slot must be filled: libwayland aborts on an event whose listener entry is
// null.
void GlobalRemove(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener registryListener = {Global, GlobalRemove};

void Done(void *data, wl_callback *, std::uint32_t)
{
    static_cast<TProbe *>(data)->globalsDone = true;
}

const wl_callback_listener syncListener = {Done};

void Ping(void *, xdg_wm_base *wmBase, std::uint32_t serial)
{
    xdg_wm_base_pong(wmBase, serial);
}

const xdg_wm_base_listener wmBaseListener = {Ping};

void SurfaceConfigure(void *data, xdg_surface *, std::uint32_t)
{
    // The serial is not acknowledged: that is due only before a further commit, and the surface is
    // destroyed without one.
    static_cast<TProbe *>(data)->configured = true;
}

const xdg_surface_listener surfaceListener = {SurfaceConfigure};

void ToplevelConfigure(void *, xdg_toplevel *, std::int32_t, std::int32_t, wl_array *) {}
void ToplevelClose(void *, xdg_toplevel *) {}
// (Events of later versions than the one bound, never sent.)
void ToplevelBounds(void *, xdg_toplevel *, std::int32_t, std::int32_t) {}
void ToplevelCapabilities(void *, xdg_toplevel *, wl_array *) {}

// The entries stand in the order of the protocol's events, by which libwayland picks them.
const xdg_toplevel_listener toplevelListener = {ToplevelConfigure, ToplevelClose, ToplevelBounds, ToplevelCapabilities};

void DecorationConfigure(void *data, zxdg_toplevel_decoration_v1 *, std::uint32_t mode)
{
    static_cast<TProbe *>(data)->mode = mode;
}

const zxdg_toplevel_decoration_v1_listener decorationListener = {DecorationConfigure};

// Unread: the deadline passed with requests the compositor had no room for.
enum class TWait { Done, TimedOut, Unread, Failed };

// Reads and dispatches what the compositor sends until `done` holds or the deadline passes. A
// read takes at most what libwayland's buffer holds, and each is dispatched before the next, so
// what the compositor sends is handled as it comes and never piles up.
template <typename TDone>
TWait Wait(TProbe &probe, TClock::time_point deadline, TDone done)
{
    wl_display *display = probe.display;
    const int fd = wl_display_get_fd(display);
    while (!done()) {
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0)
                return TWait::Failed;
        if (done()) {
            wl_display_cancel_read(display);
            break;
        }
        short events = POLLIN;
        const bool unsent = wl_display_flush(display) < 0;
        if (unsent) {
            if (errno != EAGAIN) {
                wl_display_cancel_read(display);
                return TWait::Failed;
            }
            events |= POLLOUT;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now()).count();
        pollfd ready{fd, events, 0};
        const int n = left > 0 ? poll(&ready, 1, int(left)) : 0;
        if (n < 0 && errno == EINTR) {
            wl_display_cancel_read(display);
            continue;
        }
        if (n <= 0) {
            wl_display_cancel_read(display);
            return n < 0 ? TWait::Failed : unsent ? TWait::Unread : TWait::TimedOut;
        }
        if (!(ready.revents & (POLLIN | POLLHUP | POLLERR))) {
            wl_display_cancel_read(display);
            continue;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return TWait::Failed;
    }
    return TWait::Done;
}

// libwayland gives the compositor's own words on a protocol error only in the line it logs as
// the error comes, "interface@id: error code: words", before it takes the connection for failed:
// its format holds these words of libwayland's (later versions write "#" for "@").
constexpr const char *protocolErrorFormat = "error %d: %s";
bool protocolErrorLogged = false;
char protocolErrorWords[sizeof TWaylandProtocolError::text];

void KeepProtocolErrorWords(const char *line)
{
    const char *words = std::strstr(line, "error ");
    if (!words)
        return;
    words += std::strlen("error ");
    while (std::isdigit(static_cast<unsigned char>(*words)))
        ++words;
    if (std::strncmp(words, ": ", 2) != 0)
        return;
    words += 2;
    // Without the line's end; the words may hold line ends of their own.
    std::size_t length = std::strlen(words);
    if (length && words[length - 1] == '\n')
        --length;
    std::snprintf(protocolErrorWords, sizeof protocolErrorWords, "%.*s", int(length), words);
    protocolErrorLogged = true;
}

TWaylandAnswer Failure(TProbe &probe)
{
    const wl_interface *interface = nullptr;
    const std::uint32_t code = wl_display_get_protocol_error(probe.display, &interface, &probe.error->object);
    if (protocolErrorLogged && interface) {
        probe.error->code = code;
        std::snprintf(probe.error->interface, sizeof probe.error->interface, "%s", interface->name);
        std::snprintf(probe.error->text, sizeof probe.error->text, "%s", protocolErrorWords);
        return waProtocolError;
    }
    switch (wl_display_get_error(probe.display)) {
    case EPIPE:
        return waClosed;
    // A request found the connection full: libwayland gives up on it at once.
    case EAGAIN:
        return waStoppedReading;
    default:
        return waBroken;
    }
}

// The frame Qt will ask for, asked of a toplevel that is never mapped: no buffer is ever
// attached to its surface, so nothing shows.
TWaylandAnswer AskForAFrame(TProbe &probe, int frameMs)
{
    xdg_wm_base_add_listener(probe.wmBase, &wmBaseListener, &probe);
    wl_surface *surface = wl_compositor_create_surface(probe.compositor);
    xdg_surface *shellSurface = xdg_wm_base_get_xdg_surface(probe.wmBase, surface);
    xdg_surface_add_listener(shellSurface, &surfaceListener, &probe);
    xdg_toplevel *toplevel = xdg_surface_get_toplevel(shellSurface);
    xdg_toplevel_add_listener(toplevel, &toplevelListener, &probe);
    zxdg_toplevel_decoration_v1 *decoration = zxdg_decoration_manager_v1_get_toplevel_decoration(probe.decorations, toplevel);
    zxdg_toplevel_decoration_v1_add_listener(decoration, &decorationListener, &probe);
    zxdg_toplevel_decoration_v1_set_mode(decoration, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    wl_surface_commit(surface);

    const TWait waited = Wait(probe, TClock::now() + std::chrono::milliseconds(frameMs), [&] { return probe.configured; });
    zxdg_toplevel_decoration_v1_destroy(decoration);
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(surface);
    if (waited == TWait::Failed)
        return Failure(probe);
    if (waited == TWait::Unread)
        return waStoppedReading;
    return waited == TWait::Done && probe.mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE ? waServerFrames
                                                                                               : waClientFrames;
}

TWaylandAnswer Ask(TProbe &probe, int answerMs, int frameMs)
{
    wl_registry *registry = wl_display_get_registry(probe.display);
    wl_registry_add_listener(registry, &registryListener, &probe);
    // Its answer comes once every global has been announced.
    wl_callback *sync = wl_display_sync(probe.display);
    wl_callback_add_listener(sync, &syncListener, &probe);
    const auto tooMany = [&] { return probe.globals > probe.maxGlobals; };
    const TWait waited = Wait(probe, TClock::now() + std::chrono::milliseconds(answerMs),
                              [&] { return probe.globalsDone || tooMany(); });
    TWaylandAnswer answer = waClientFrames;
    if (waited == TWait::Failed)
        answer = Failure(probe);
    else if (waited == TWait::TimedOut)
        answer = waSilent;
    else if (waited == TWait::Unread)
        answer = waStoppedReading;
    else if (tooMany())
        answer = waTooMany;
    else if (probe.compositor && probe.wmBase && probe.decorations)
        answer = AskForAFrame(probe, frameMs);
    if (probe.decorations)
        zxdg_decoration_manager_v1_destroy(probe.decorations);
    if (probe.wmBase)
        xdg_wm_base_destroy(probe.wmBase);
    if (probe.compositor)
        wl_compositor_destroy(probe.compositor);
    wl_callback_destroy(sync);
    wl_registry_destroy(registry);
    return answer;
}

// libwayland logs what goes wrong on a connection to stderr. While the probe asks, the program
// says in a line of its own what went wrong; Qt's connection, later, logs as it always would,
// unless the display's path is too long for a socket, which Qt meets in the same way and the
// program says in its own line. (libwayland has one handler for all connections and no way to
// restore its own.)
bool asking = false;
bool pathTooLong = false;

void Log(const char *format, va_list arguments)
{
    if (!asking) {
        if (!pathTooLong)
            std::vfprintf(stderr, format, arguments);
        return;
    }
    if (std::strstr(format, protocolErrorFormat)) {
        char line[4096 + sizeof protocolErrorWords];
        std::vsnprintf(line, sizeof line, format, arguments);
        KeepProtocolErrorWords(line);
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) TWaylandAnswer AskWaylandCompositor(int answerMs, int frameMs,
                                                                                      unsigned maxGlobals,
                                                                                      TWaylandProtocolError *error)
{
    wl_log_set_handler_client(Log);
    asking = true;
    TProbe probe;
    probe.maxGlobals = maxGlobals;
    probe.error = error;
    probe.display = wl_display_connect(nullptr);
    TWaylandAnswer answer = waNoCompositor;
    if (probe.display) {
        answer = Ask(probe, answerMs, frameMs);
        wl_display_disconnect(probe.display);
    } else if (errno == ENAMETOOLONG) {
        answer = waPathTooLong;
        pathTooLong = true;
    }
    asking = false;
    return answer;
}
