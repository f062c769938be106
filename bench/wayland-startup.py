#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up to the first painted frame, and peak resident memory, of a program against the floor
on a Wayland compositor: the time from launch until the compositor maps the program's window,
which it does when the first painted buffer arrives; and the process's own peak resident set.
The two run natively, in turn, alternating which goes first, with the same output as the X11
measure.

    wayland-startup.py sway RUNS PROGRAM FLOOR   sway's "new" window event, heard on its IPC
                                                 socket (SWAYSOCK)
    wayland-startup.py kwin RUNS PROGRAM FLOOR   KWin's clientAdded, which a script of the
                                                 bench's own prints to KWin's output (KWIN_LOG),
                                                 with the wall-clock time; D-Bus to load it
"""
import json
import os
import signal
import socket
import statistics
import struct
import subprocess
import sys
import time

MAGIC = b"i3-ipc"
SUBSCRIBE = 2
WINDOW_EVENT = 0x80000003


class Sway:
    def __init__(self):
        self.ipc = connect()

    def started(self):
        return time.monotonic()

    def mapped(self, pid, start):
        wait_for(self.ipc, "new", pid)
        return (time.monotonic() - start) * 1000

    def closed(self, pid):
        wait_for(self.ipc, "close", pid)


# Printed by KWin as each window is added and removed, after a marker of the bench's own.
KWIN_SCRIPT = """
workspace.clientAdded.connect(function(w) { print("@@bench added " + w.pid + " " + Date.now()); });
workspace.clientRemoved.connect(function(w) { print("@@bench removed " + w.pid); });
"""


class KWin:
    def __init__(self):
        import dbus
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "bench.js")
        with open(path, "w") as script:
            script.write(KWIN_SCRIPT)
        bus = dbus.SessionBus()
        scripting = dbus.Interface(bus.get_object("org.kde.KWin", "/Scripting"), "org.kde.kwin.Scripting")
        # loadScript is overloaded: python-dbus needs the signature told.
        number = scripting.loadScript(path, "bench", signature="ss")
        bus.call_blocking("org.kde.KWin", f"/{number}", "org.kde.kwin.Script", "run", "", ())
        self.log = open(os.environ["KWIN_LOG"], "rb")
        self.log.seek(0, os.SEEK_END)
        # The programs get no bus, as on sway.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"

    def started(self):
        return time.time()

    def line(self, prefix, limit=20):
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            line = self.log.readline()
            if not line:
                time.sleep(0.001)
            elif prefix in line:
                return line.split(prefix, 1)[1].split()
        sys.exit("KWin never said " + prefix.decode())

    def mapped(self, pid, start):
        return int(self.line(f"@@bench added {pid} ".encode())[0]) - start * 1000

    def closed(self, pid):
        self.line(f"@@bench removed {pid}".encode())


def connect():
    ipc = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    ipc.connect(os.environ["SWAYSOCK"])
    payload = json.dumps(["window"]).encode()
    ipc.sendall(MAGIC + struct.pack("<II", len(payload), SUBSCRIBE) + payload)
    kind, reply = receive(ipc)
    if kind != SUBSCRIBE or not reply.get("success"):
        sys.exit("sway refused the subscription")
    return ipc


def receive(ipc):
    def exactly(size):
        data = b""
        while len(data) < size:
            chunk = ipc.recv(size - len(data))
            if not chunk:
                sys.exit("sway closed its IPC socket")
            data += chunk
        return data
    header = exactly(len(MAGIC) + 8)
    size, kind = struct.unpack("<II", header[len(MAGIC):])
    return kind, json.loads(exactly(size))


def wait_for(ipc, change, pid, limit=20):
    ipc.settimeout(limit)
    while True:
        kind, event = receive(ipc)
        if kind == WINDOW_EVENT and event.get("change") == change and event["container"].get("pid") == pid:
            return


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return float(line.split()[1])
    return 0.0


def measure(compositor, program, times, peaks):
    env = dict(os.environ, QT_QPA_PLATFORM="wayland")
    start = compositor.started()
    child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times.append(compositor.mapped(child.pid, start))
    # Let it settle, so that the peak covers the start-up whole.
    time.sleep(0.4)
    peaks.append(peak_kib(child.pid))
    child.send_signal(signal.SIGTERM)
    compositor.closed(child.pid)
    child.wait()


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], q[2]


def main():
    compositor = {"sway": Sway, "kwin": KWin}[sys.argv[1]]()
    runs, programs = int(sys.argv[2]), sys.argv[3:5]
    times, peaks = [[], []], [[], []]
    for run in range(runs):
        for i in range(2):
            which = (run + i) % 2
            measure(compositor, programs[which], times[which], peaks[which])
    start = [statistics.median(t) for t in times]
    peak = [statistics.median(p) for p in peaks]
    print(f"runs each:               {runs}")
    print(f"start-up, median:        program {start[0]:.1f} ms, floor {start[1]:.1f} ms, ratio {start[0] / start[1]:.3f}")
    print(f"peak resident, median:   program {peak[0]:.0f} KiB, floor {peak[1]:.0f} KiB, ratio {peak[0] / peak[1]:.3f}")
    (a, b), (c, d) = quartiles(times[0]), quartiles(times[1])
    print(f"start-up, middle half:   program {a:.1f} to {b:.1f} ms, floor {c:.1f} to {d:.1f} ms")


main()
