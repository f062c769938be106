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
import subprocess
import sys
import tempfile
import threading
import time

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
    # One that reads the first requests and closes the connection.
    stderr, _ = run(compositor("closing", lambda connection: (connection.recv(24), connection.close())), 10)
    check("says that the Wayland connection broke as it ends the process (QtQuirks::WaylandConnectionBroke)",
          words["WaylandConnectionBroke"] in stderr, stderr)

print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
