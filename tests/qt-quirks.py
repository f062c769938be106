#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The faults of Qt that the program works around (vcl/private/qtquirks.h), provoked in a bare Qt
window: each check passes while Qt still has the fault, and fails the day Qt mends it, naming the
work-around that may then go.

    qt-quirks.py BARE-QT-PROGRAM QTQUIRKS-HEADER
"""
import os
import re
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

# (Its byte code is not written: the source tree stays as it is.)
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "wayland"))
from wire import each_request, sync_done, unstring, window_globals  # noqa: E402

program, header = sys.argv[1], sys.argv[2]
# The words the program reads, as the header has them.
words = {name: text.replace('\\"', '"')
         for name, text in re.findall(r'QLatin1StringView (\w+)\{"((?:[^"\\]|\\.)*)"\}', open(header).read())}
failed = passed = 0


def check(quirk, holds, detail):
    global failed, passed
    if holds:
        passed += 1
    else:
        failed += 1
        print(f"FAIL: Qt no longer {quirk}: {detail}")


def run(env, limit):
    """The program's stderr, and whether it was still running after LIMIT seconds (then killed)."""
    child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        _, stderr = child.communicate(timeout=limit)
        return stderr, False
    except subprocess.TimeoutExpired:
        child.kill()
        return child.communicate()[1], True


base = {key: value for key, value in os.environ.items() if not key.startswith(("QT_", "WAYLAND_", "DISPLAY"))}
base["LC_ALL"] = "C.UTF-8"

stderr, _ = run(dict(base, QT_QPA_PLATFORM="bogus"), 10)
check("says an unknown platform in its plugin loader's words (QtQuirks::PlatformNotFound)",
      words["PlatformNotFound"] + 'bogus"' in stderr, stderr)
stderr, _ = run(dict(base, QT_QPA_PLATFORM="xcb", DISPLAY=":65000"), 10)
check("says a platform that cannot start in its plugin loader's words (QtQuirks::PlatformNotLoaded)",
      words["PlatformNotLoaded"] + 'xcb"' in stderr, stderr)

with tempfile.TemporaryDirectory() as runtime:
    os.chmod(runtime, 0o700)

    def compositor(name, answer):
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind(os.path.join(runtime, name))
        listener.listen(4)

        def serve():
            kept = []
            while True:
                try:
                    connection, _ = listener.accept()
                except OSError:
                    return
                kept.append(connection)
                answer(connection)
        threading.Thread(target=serve, daemon=True).start()
        return dict(base, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=name, QT_QPA_PLATFORM="wayland")

    # One that takes the connection and never answers.
    stderr, waiting = run(compositor("silent", lambda connection: None), 5)
    check("waits for ever on a silent Wayland compositor (the bounded question in vcl/wayland/compositor.cpp)",
          waiting, f"it ended within 5 s: {stderr}")
    # One that breaks the connection once the window waits on it. Broken earlier, the client's
    # first round trip fails, and Qt goes on to use globals it never got while its event thread
    # finds the connection broken: which of the two comes first is a race, and ends either in
    # the line or in a crash. The client only waits after the window's first commit: until then
    # every question is answered.
    def closes_after_first_commit(connection):
        registries, compositors, surfaces = set(), set(), set()
        for object_id, opcode, payload in each_request(connection):
            if (object_id, opcode) == (1, 0):  # wl_display.sync
                connection.sendall(sync_done(*struct.unpack("<I", payload)))
            elif (object_id, opcode) == (1, 1):  # wl_display.get_registry
                (registry,) = struct.unpack("<I", payload)
                registries.add(registry)
                connection.sendall(window_globals(registry))
            elif object_id in registries and opcode == 0:  # wl_registry.bind
                interface, offset = unstring(payload, 4)
                if interface == "wl_compositor":
                    compositors.add(*struct.unpack_from("<I", payload, offset + 4))
            elif object_id in compositors and opcode == 0:  # wl_compositor.create_surface
                surfaces.add(*struct.unpack("<I", payload))
            elif object_id in surfaces and opcode == 6:  # wl_surface.commit
                break
        connection.close()

    stderr, waiting = run(compositor("closing", closes_after_first_commit), 30)
    check("says that the Wayland connection broke as it ends the process (QtQuirks::WaylandConnectionBroke)",
          words["WaylandConnectionBroke"] in stderr and not waiting, stderr)

print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
