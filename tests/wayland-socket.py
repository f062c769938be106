#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command as a Wayland client handed its connection in WAYLAND_SOCKET, as a compositor
that launches a client itself does: one end of a socket pair goes to the command, the other is
relayed, descriptors included, to the compositor's socket.

    wayland-socket.py COMPOSITOR-SOCKET-PATH COMMAND [ARG...]     exits with the command's status

The relay outlives the command: a termination asked of it (timeout's, which comes to the relay
and the command together) is passed on to the command, and the relay goes on until the command
has ended, so that the command never sees its connection break under it.
"""
import array
import os
import selectors
import signal
import socket
import subprocess
import sys

path, command = sys.argv[1], sys.argv[2:]
compositor = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
compositor.connect(path)
ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_STREAM)
theirs.set_inheritable(True)
env = dict(os.environ, WAYLAND_SOCKET=str(theirs.fileno()))
env.pop("WAYLAND_DISPLAY", None)
child = subprocess.Popen(command, env=env, pass_fds=[theirs.fileno()])
theirs.close()
for kind in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    signal.signal(kind, lambda number, _: child.send_signal(number))

selector = selectors.DefaultSelector()
selector.register(ours, selectors.EVENT_READ, compositor)
selector.register(compositor, selectors.EVENT_READ, ours)
open_ = True
while open_ and child.poll() is None:
    for key, _ in selector.select(timeout=0.1):
        source, target = key.fileobj, key.data
        fds = array.array("i")
        try:
            data, ancillary, _, _ = source.recvmsg(65536, socket.CMSG_SPACE(28 * fds.itemsize))
        except OSError:
            data, ancillary = b"", []
        if not data:
            open_ = False
            break
        for level, kind, payload in ancillary:
            if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
                fds.frombytes(payload[: len(payload) - len(payload) % fds.itemsize])
        extra = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, fds)] if fds else []
        try:
            target.sendmsg([data], extra)
        except OSError:
            open_ = False
        for fd in fds:
            os.close(fd)
ours.close()
compositor.close()
sys.exit(child.wait())
