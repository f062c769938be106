#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program started against a fake Wayland compositor that answers badly, or well, or with
bytes at random: each start must end, or go on to Qt's own connection, within 5 s, with at most
64 MiB resident, no sanitizer report, and, where it ends, one line on stderr that names the
display.

    fake-compositor.py PROGRAM

The fake speaks the wire protocol itself (tests/wayland/wire.py).
"""
import os
import random
import selectors
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wire import global_, message, sync_done, window_globals  # noqa: E402

program = os.path.realpath(sys.argv[1])
LIMIT_S = 5
LIMIT_KIB = 64 * 1024
DISPLAY = "fake-0"


def requests(connection):
    """The client's first two requests, get_registry and sync: the ids it gave them."""
    data = b""
    while len(data) < 24:
        more = connection.recv(24 - len(data))
        if not more:
            return None
        data += more
    (registry,) = struct.unpack_from("<I", data, 8)
    (callback,) = struct.unpack_from("<I", data, 20)
    return registry, callback


def send_all(connection, data):
    try:
        connection.sendall(data)
    except (BrokenPipeError, ConnectionResetError):
        pass


# Each answer is given the accepted connection; it returns when it has said all it will say.
def huge_string(length):
    def answer(connection):
        registry, _ = requests(connection)
        send_all(connection, message(registry, 0, struct.pack("<II", 1, length) + b"wl_compositor\0\0\0"))
    return answer


def truncated_header(connection):
    requests(connection)
    send_all(connection, struct.pack("<I", 2))


def no_answer(connection):
    requests(connection)


def a_million_globals(connection):
    registry, _ = requests(connection)
    chunk = b"".join(global_(registry, name, "wl_output", 2) for name in range(1, 1001))
    for _ in range(1000):
        try:
            connection.sendall(chunk)
        except (BrokenPipeError, ConnectionResetError):
            return


def noise(seed):
    def answer(connection):
        requests(connection)
        send_all(connection, random.Random(seed).randbytes(256))
    return answer


def valid(connection):
    registry, callback = requests(connection)
    send_all(connection, window_globals(registry) + sync_done(callback))


display_line = f'"{DISPLAY}"'
cases = [
    ("a string length of 0xFFFFFFFD", huge_string(0xFFFFFFFD), "answered with what is not the Wayland protocol"),
    ("a string length of 0xFFFFFFFF", huge_string(0xFFFFFFFF), "answered with what is not the Wayland protocol"),
    ("a truncated header, then silence", truncated_header, "did not answer within 3 seconds"),
    ("no answer at all", no_answer, "did not answer within 3 seconds"),
    ("a million globals", a_million_globals, "announced over 10000 interfaces, more than any compositor has"),
    ("a valid answer", valid, None),
]
# Bytes at random, seeded so that a failure can be replayed: refused one way or another.
cases += [(f"noise (seed {seed})", noise(seed), ...) for seed in range(5)]

passed = failed = 0


def check(what, ok, detail=""):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
        print(f"FAIL: {what}{': ' + detail if detail else ''}")


def run(runtime, name, answer, refusal):
    path = os.path.join(runtime, DISPLAY)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(4)
    env = {key: value for key, value in os.environ.items() if not key.startswith(("WAYLAND_", "QT_", "DISPLAY"))}
    env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=DISPLAY, QT_QPA_PLATFORM="wayland", LC_ALL="C.UTF-8",
               DBUS_SESSION_BUS_ADDRESS="disabled:")
    started = time.monotonic()
    child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    connections = []
    selector = selectors.DefaultSelector()
    selector.register(listener, selectors.EVENT_READ)
    went_on = False
    ended = None  # (status, resource usage), once reaped: wait4 gives the child's own peak
    # The first connection is the program's own question; a second is Qt's, once it was let go on.
    while time.monotonic() - started < LIMIT_S + 1 and not went_on:
        pid, status, usage = os.wait4(child.pid, os.WNOHANG)
        if pid:
            ended = status, usage
            break
        if selector.select(0.05):
            connection, _ = listener.accept()
            connections.append(connection)
            if len(connections) == 1:
                threading.Thread(target=answer, args=(connection,), daemon=True).start()
            else:
                went_on = True
    elapsed = time.monotonic() - started
    if not ended:
        child.kill()
        ended = os.wait4(child.pid, 0)[1:]
    status, usage = ended
    child.returncode = os.waitstatus_to_exitcode(status)
    stderr = child.stderr.read().decode(errors="replace")
    for connection in connections:
        connection.close()
    listener.close()
    os.unlink(path)

    check(f"{name}: the start ends or goes on within {LIMIT_S} s", elapsed <= LIMIT_S, f"{elapsed:.1f} s")
    check(f"{name}: at most {LIMIT_KIB // 1024} MiB resident", usage.ru_maxrss <= LIMIT_KIB, f"{usage.ru_maxrss // 1024} MiB")
    check(f"{name}: no sanitizer report", "Sanitizer" not in stderr and "runtime error" not in stderr, stderr)
    if refusal is None:
        check(f"{name}: the start goes on to Qt's own connection", went_on,
              f"status {child.returncode}, {len(connections)} connections: {stderr}")
        return
    check(f"{name}: exit status", child.returncode == 1, str(child.returncode))
    if refusal is ...:
        refusals = {line for _, _, line in cases if isinstance(line, str)}
        said = stderr.removeprefix(f"risistor: the Wayland display {display_line} ").removesuffix("\n")
        check(f"{name}: one of the lines said", said in refusals, repr(stderr))
        return
    expected = f"risistor: the Wayland display {display_line} {refusal}\n"
    check(f"{name}: the one line said", stderr == expected, f"expected {expected!r}, saw {stderr!r}")


signal.signal(signal.SIGPIPE, signal.SIG_IGN)
with tempfile.TemporaryDirectory() as runtime:
    os.chmod(runtime, 0o700)
    for name, answer, refusal in cases:
        run(runtime, name, answer, refusal)
print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
