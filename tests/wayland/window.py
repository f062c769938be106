#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads `swaymsg -t get_tree` from stdin and prints the window of a process: its app id, its
title and its client area in layout coordinates ("X,Y WxH", logical pixels), a line each. Exits 1
when the process has no window yet that is focused and laid out as sway.conf has it: floating,
with its title bar (a window just mapped can be reported without it for a moment).

    window.py PID
"""
import json
import sys


def views(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)


pid = int(sys.argv[1])
for view in views(json.load(sys.stdin)):
    outer, inner = view.get("rect"), view.get("window_rect")
    laid_out = view.get("type") == "floating_con" and view.get("border") == "normal"
    if view.get("pid") == pid and view.get("focused") and laid_out and inner and inner["width"] > 0:
        # The client area lies at window_rect within the container's rect (past its border).
        print(view.get("app_id"))
        print(view.get("name"))
        print(f'{outer["x"] + inner["x"]},{outer["y"] + inner["y"]} {inner["width"]}x{inner["height"]}')
        sys.exit(0)
sys.exit(1)
