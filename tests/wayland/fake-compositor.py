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

# (Its byte code is not written: the source tree stays as it is.)
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wire import each_request, global_, message, string, sync_done, unstring, window_globals  # noqa: E402

program = os.path.realpath(sys.argv[1])
LIMIT_S = 5
LIMIT_KIB = 64 * 1024
DISPLAY = "fake-0"


def received(connection, size):
    """The next size bytes the client sends, or None where it closes first."""
    data = b""
    while len(data) < size:
        more = connection.recv(size - len(data))
        if not more:
            return None
        data += more
    return data


def requests(connection):
    """The client's first two requests, get_registry and sync: the ids it gave them."""
    data = received(connection, 24)
    if data is None:
        return None
    (registry,) = struct.unpack_from("<I", data, 8)
    (callback,) = struct.unpack_from("<I", data, 20)
    return registry, callback


def bound(connection, registry, interface):
    """Reads the client's requests until it binds the interface: the id it gave it, or None."""
    for object_id, opcode, payload in each_request(connection):
        # wl_registry.bind: the global's name, the interface, its version and the new id.
        if (object_id, opcode) == (registry, 0):
            name, offset = unstring(payload, 4)
            if name == interface:
                return struct.unpack_from("<I", payload, offset + 4)[0]
    return None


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


def protocol_error(object_id, code, words):
    def answer(connection):
        requests(connection)
        send_all(connection, message(1, 0, struct.pack("<II", object_id, code) + string(words)))
    return answer


def frame_globals(connection):
    """Globals that lead the client on to ask for a frame: the id it bound xdg_wm_base to."""
    registry, callback = requests(connection)
    send_all(connection, global_(registry, 1, "wl_compositor", 4) + global_(registry, 2, "xdg_wm_base", 1) +
             global_(registry, 3, "zxdg_decoration_manager_v1", 1) + message(callback, 0, struct.pack("<I", 1)))
    return bound(connection, registry, "xdg_wm_base")


def unresponsive(connection):
    wm_base = frame_globals(connection)
    if wm_base is not None:
        send_all(connection, message(1, 0, struct.pack("<II", wm_base, 6) + string("xdg_wm_base was not answered in time")))


def stops_reading(connection):
    """Reads nothing more once the client asks for a frame, and pings it: the client's answers,
    a pong each, fill the connection, far more than the socket holds."""
    wm_base = frame_globals(connection)
    if wm_base is None:
        return
    pings = message(wm_base, 0, struct.pack("<I", 1)) * 1000
    for _ in range(1000):
        try:
            connection.sendall(pings)
        except (BrokenPipeError, ConnectionResetError):
            return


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
    ("a protocol error on wl_display", protocol_error(1, 1, "invalid method 7, object wl_registry@2"),
     "raised protocol error 1 of wl_display on object 1: invalid method 7, object wl_registry@2"),
    # Its words as they may reach a terminal: one line, without the escape.
    ("a protocol error on the registry, in words with a newline and an escape",
     protocol_error(2, 0, "bad\n\x1b[2Jbind\u202e"), "raised protocol error 0 of wl_registry on object 2: bad\ufffd\ufffd[2Jbind\ufffd"),
    ("a protocol error as the frame is asked", unresponsive,
     "raised protocol error 6 of xdg_wm_base on object 5: xdg_wm_base was not answered in time"),
    ("pings while it stops reading", stops_reading, "stopped reading what the program sent it"),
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
