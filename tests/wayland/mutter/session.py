#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The inside of the mutter session of tests/wayland/mutter/session.sh, run in a D-Bus session
of its own: starts PipeWire and WirePlumber (which links screencast consumers), then mutter,
headless, then a remote desktop session with a screencast of its monitor; prints "ready NODE"
(the screencast's PipeWire node) or "error: WHY", and then answers commands, a line each, with
"ok" or "error: WHY":

    tap KEYSYM...     presses the keys in turn, releases them in reverse: a chord
    type KEYSYM...    taps each key in turn
    click X Y         a left click at a screen point, then the pointer moves off to a corner
    window            waits until a window is shown and focused, and prints (tab-separated)
                      its app id, title, window geometry (surface-local), frame rect (screen)
                      and opaque region (surface-local), the rects as X,Y,W,H

It runs until its namespace ends (session.sh ends it); every wait in it is bounded.

    session.py WORK   logs in WORK/logs; WAYLAND_DISPLAY names mutter's socket
"""
import os
import re
import subprocess
import sys
import time

from gi.repository import Gio, GLib

work = sys.argv[1]
logs = os.path.join(work, "logs")
runtime = os.environ["XDG_RUNTIME_DIR"]
display = os.environ["WAYLAND_DISPLAY"]
mutter_log = os.path.join(logs, "mutter.log")
SC, RD = "org.gnome.Mutter.ScreenCast", "org.gnome.Mutter.RemoteDesktop"
BTN_LEFT = 0x110
children = {}


def spawn(name, argv, **env):
    log = open(os.path.join(logs, name + ".log"), "wb")
    children[name] = subprocess.Popen(argv, env=dict(os.environ, **env), stdin=subprocess.DEVNULL,
                                      stdout=log, stderr=subprocess.STDOUT)


def wait_for(what, seconds, test):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for name, child in children.items():
            if child.poll() is not None:
                raise RuntimeError(f"{name} ended with status {child.returncode} (logs/{name}.log)")
        context = GLib.MainContext.default()  # D-Bus signals arrive through it
        while context.pending():
            context.iteration(False)
        found = test()
        if found:
            return found
        time.sleep(0.05)
    raise RuntimeError(f"no {what} within {seconds} s")


def call(service, path, interface, method, args=None, reply=None):
    return bus.call_sync(service, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 5000, None)


def remote(method, signature, *args):  # a call on the remote desktop session
    call(RD, session, RD + ".Session", method, GLib.Variant(signature, args) if args else None)


def start():
    global bus, session, stream
    # Animations off, or mutter zooms a new window in while the first screenshots are taken.
    settings = os.path.join(os.environ["HOME"], ".config", "glib-2.0", "settings")
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, "keyfile"), "w") as f:
        f.write("[org/gnome/desktop/interface]\nenable-animations=false\n")

    spawn("pipewire", ["pipewire"])
    wait_for("PipeWire socket", 5, lambda: os.path.exists(os.path.join(runtime, "pipewire-0")))
    spawn("wireplumber", ["wireplumber"])
    # Its own log of the requests it gets tells what a window says of itself: bare mutter has
    # no interface that lists windows.
    spawn("mutter", ["mutter", "--headless", "--wayland", "--no-x11", "--virtual-monitor",
                     "1280x800", "--wayland-display", display],
          GSETTINGS_BACKEND="keyfile", MUTTER_DEBUG="window-state,geometry,focus",
          WAYLAND_DEBUG="server")
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    wait_for("mutter", 10, lambda: os.path.exists(os.path.join(runtime, display)) and call(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        GLib.Variant("(s)", (RD,)), "(b)").unpack()[0])

    # A screencast tied to a remote desktop session: its stream is where pointer events land.
    session = call(RD, "/org/gnome/Mutter/RemoteDesktop", RD, "CreateSession", None, "(o)").unpack()[0]
    sid = call(RD, session, "org.freedesktop.DBus.Properties", "Get",
               GLib.Variant("(ss)", (RD + ".Session", "SessionId")), "(v)").unpack()[0]
    cast = call(SC, "/org/gnome/Mutter/ScreenCast", SC, "CreateSession",
                GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", sid)},)),
                "(o)").unpack()[0]
    stream = call(SC, cast, SC + ".Session", "RecordMonitor",  # (no cursor in the pictures)
                  GLib.Variant("(sa{sv})", ("Meta-0", {"cursor-mode": GLib.Variant("u", 0)})),
                  "(o)").unpack()[0]
    node = []
    bus.signal_subscribe(SC, SC + ".Stream", "PipeWireStreamAdded", stream, None,
                         Gio.DBusSignalFlags.NONE, lambda *a: node.append(a[5].unpack()[0]))
    remote("Start", None)
    wait_for("screencast stream", 5, lambda: node)
    # The seat has no keyboard or pointer until their first events make them; a client that
    # binds one late loses what it sends first. So both exist before the program starts.
    tap(0xffe1)  # Shift_L
    move(1279, 799)
    return node[0]


def tap(*keysyms):
    for k in keysyms:
        remote("NotifyKeyboardKeysym", "(ub)", k, True)
    for k in reversed(keysyms):
        remote("NotifyKeyboardKeysym", "(ub)", k, False)


def move(x, y):
    remote("NotifyPointerMotionAbsolute", "(sdd)", stream, float(x), float(y))


def click(x, y):
    move(x, y)
    for pressed in (True, False):
        remote("NotifyPointerButton", "(ib)", BTN_LEFT, pressed)
    # Off the window, so that no hover is in the picture, as on X11.
    move(1279, 799)


def read_log():
    with open(mutter_log, errors="replace") as f:
        return f.read()


def window():
    def shown():
        text = read_log()
        m = re.search(r"Showing window (W\d+), shaded: 0 iconic: 0", text)
        if m and re.search(r"FOCUS: \* Focus --> %s\b" % m.group(1), text[m.end():]):
            return text, m.group(1)
    text, name = wait_for("window shown and focused", 15, shown)
    last = lambda pattern: (re.findall(pattern, text) or ["?"])[-1]
    rect = r"\((-?\d+), (-?\d+), (\d+), (\d+)\)"
    # The frame rect: where the last constraint of the window's last placement left it.
    frame, placing = "?", None
    for line in text.splitlines():
        m = re.search(r"Constraining (W\d+) in ", line)
        if m:
            placing = m.group(1)
        m = re.search(r"info->current is (-?\d+),(-?\d+) \+(\d+),(\d+) after constrain_partially_onscreen", line)
        if m and placing == name:
            frame = ",".join(m.groups())
    # The opaque region last set on the toplevel's surface, if one rectangle.
    surface = last(r"get_xdg_surface\(new id xdg_surface@\d+, (wl_surface@\d+)\)")
    regions, opaque = {}, "?"
    for line in text.splitlines():
        m = re.search(r"(wl_region@\d+)\.add" + rect, line)
        if m:
            regions.setdefault(m.group(1), []).append(",".join(m.groups()[1:]))
        m = re.search(re.escape(surface) + r"\.set_opaque_region\((wl_region@\d+|nil)\)", line)
        if m:
            added = regions.get(m.group(1), [])
            opaque = added[0] if len(added) == 1 else "?"
        m = re.search(r"(wl_region@\d+)\.destroy\(\)", line)
        if m:
            regions.pop(m.group(1), None)  # its id is used again
    return "\t".join([last(r'xdg_toplevel@\d+\.set_app_id\("(.*)"\)'),
                      last(r'xdg_toplevel@\d+\.set_title\("(.*)"\)'),
                      ",".join(last(r"xdg_surface@\d+\.set_window_geometry" + rect)),
                      frame, opaque])


def answer(line):
    command, *args = line.split()
    if command == "tap":
        tap(*(int(a, 0) for a in args))
    elif command == "type":
        for a in args:
            tap(int(a, 0))
    elif command == "click":
        click(*(float(a) for a in args))
    elif command == "window":
        return window()
    else:
        raise RuntimeError(f"no command {command}")
    return "ok"


try:
    print("ready", start(), flush=True)
except (RuntimeError, GLib.Error) as e:
    print("error:", e, flush=True)
    sys.exit(1)
for line in sys.stdin:
    try:
        print(answer(line) if line.strip() else "error: empty command", flush=True)
    except (RuntimeError, GLib.Error, ValueError, TypeError) as e:
        print("error:", e, flush=True)
