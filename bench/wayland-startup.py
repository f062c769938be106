#!/usr/bin/env python3
"""Start-up to the first painted frame, and peak resident memory, of a program against the floor
on a Wayland compositor, sway: the time from launch until sway maps the program's window, which
it does when the first painted buffer arrives, heard as sway's "new" window event; and the
process's own peak resident set. The two run natively, in turn, alternating which goes first,
with the same output as the X11 measure.

    wayland-startup.py RUNS PROGRAM FLOOR      (SWAYSOCK and WAYLAND_DISPLAY name the session)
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


def measure(ipc, program, times, peaks):
    env = dict(os.environ, QT_QPA_PLATFORM="wayland")
    start = time.monotonic()
    child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(ipc, "new", child.pid)
    times.append((time.monotonic() - start) * 1000)
    # Let it settle, so that the peak covers the start-up whole.
    time.sleep(0.4)
    peaks.append(peak_kib(child.pid))
    child.send_signal(signal.SIGTERM)
    wait_for(ipc, "close", child.pid)
    child.wait()


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], q[2]


def main():
    runs, programs = int(sys.argv[1]), sys.argv[2:4]
    ipc = connect()
    times, peaks = [[], []], [[], []]
    for run in range(runs):
        for i in range(2):
            which = (run + i) % 2
            measure(ipc, programs[which], times[which], peaks[which])
    start = [statistics.median(t) for t in times]
    peak = [statistics.median(p) for p in peaks]
    print(f"runs each:               {runs}")
    print(f"start-up, median:        program {start[0]:.1f} ms, floor {start[1]:.1f} ms, ratio {start[0] / start[1]:.3f}")
    print(f"peak resident, median:   program {peak[0]:.0f} KiB, floor {peak[1]:.0f} KiB, ratio {peak[0] / peak[1]:.3f}")
    (a, b), (c, d) = quartiles(times[0]), quartiles(times[1])
    print(f"start-up, middle half:   program {a:.1f} to {b:.1f} ms, floor {c:.1f} to {d:.1f} ms")


main()
