#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Qt's messages held back while it starts, logged from eight threads at once (tests/held-lines.cpp),
twenty runs of each:

- passed on halfway while the threads log on: every line comes out once and whole, each
  thread's in the order it logged them;
- SIGTERM on a logging thread: the process ends by that signal, and stderr holds whole lines
  only, each thread's from its first without a gap, and at least as many as had been logged
  before the signal was sent, or as many as the 16 KiB held take (vcl/private/heldoutput.cpp).

    held-lines.py HELD-LINES-PROGRAM
"""
import os
import re
import signal
import subprocess
import sys

program = os.path.realpath(sys.argv[1])
THREADS, LINES_EACH, RUNS = 8, 400, 20
LINE_BYTES, HELD_BYTES = 49, 16384
line_form = re.compile(r"thread (\d) line (\d+) x+")
env = {key: value for key, value in os.environ.items() if not key.startswith("QT_")}
failed = 0


def fail(what):
    global failed
    failed += 1
    print(f"FAIL: {what}")


def per_thread(stderr, what):
    """Each thread's line numbers in the order they came, or None where a line is not whole."""
    lines = {thread: [] for thread in range(THREADS)}
    for line in stderr.splitlines():
        match = line_form.fullmatch(line)
        if not match or len(line) != 48:
            fail(f"{what}: a line not as logged: {line!r}")
            return None
        lines[int(match[1])].append(int(match[2]))
    return lines


for run in range(RUNS):
    done = subprocess.run([program, "pass"], env=env, capture_output=True, text=True, timeout=60)
    what = f"passed on (run {run + 1})"
    if done.returncode != 0:
        fail(f"{what}: status {done.returncode}: {done.stderr[-2000:]}")
    elif (lines := per_thread(done.stderr, what)) is not None:
        for thread, numbers in lines.items():
            if numbers != list(range(LINES_EACH)):
                fail(f"{what}: thread {thread}'s lines came as {numbers[:20]}... ({len(numbers)} of {LINES_EACH})")

    done = subprocess.run([program, "signal"], env=env, capture_output=True, text=True, timeout=60)
    what = f"SIGTERM (run {run + 1})"
    if done.returncode != -signal.SIGTERM:
        fail(f"{what}: status {done.returncode}, not ended by SIGTERM: {done.stderr[-2000:]}")
    elif (lines := per_thread(done.stderr, what)) is not None:
        for thread, numbers in lines.items():
            if numbers != list(range(len(numbers))):
                fail(f"{what}: thread {thread}'s lines came as {numbers}")
        held = sum(len(numbers) for numbers in lines.values())
        if held < min(int(done.stdout), HELD_BYTES // LINE_BYTES):
            fail(f"{what}: {held} lines, where {done.stdout.strip()} had been logged before the signal")

print(f"{RUNS} runs of each, {failed} failed")
sys.exit(1 if failed else 0)
