#pragma once

#include <optional>
#include <string>
#include <vector>

// The interfaces a Wayland compositor announces to a new client (wl_registry's globals), asked
// over the compositor's socket in a connection of its own that is closed again: WAYLAND_DISPLAY
// under XDG_RUNTIME_DIR, or wayland-0 when unset, as libwayland looks them up. Nothing when no
// compositor answers there. A compositor handed over as WAYLAND_SOCKET is not asked: that
// connection is the toolkit's, and only once.
std::optional<std::vector<std::string>> WaylandGlobals();
