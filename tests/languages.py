# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in one language, through AT-SPI as a screen reader meets it: a swatch named in
that language, a band set by its press action confirmed in it, and the result announced in it.

    languages.py APP SWATCH-NAME SWATCH-DESCRIPTION CONFIRMATION RESULT
"""
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi import application, check, find, press, results

name, swatch_name, description, confirmation, result = sys.argv[1:6]
app = application(name)
if app is None:
    check("the program on the accessibility bus", True, False)
    sys.exit(results())

notifications = []
def on_showing(event):
    if event.detail1 and event.source and event.source.getRoleName() == "notification":
        notifications.append(event.source.name)
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

def heard(text):
    for _ in range(50):
        while GLib.MainContext.default().iteration(False):
            pass
        if text in notifications:
            return True
        time.sleep(0.1)
    return False

swatch = find(app, swatch_name, description)
check(f"the swatch {swatch_name!r} ({description})", "push button", swatch.getRoleName() if swatch else None)
if swatch:
    press(swatch)
    check("the band set, confirmed", True, heard(confirmation))
calculate = find(app, "Calculate")
check("Calculate, the window's own caption", "push button", calculate.getRoleName() if calculate else None)
if calculate:
    press(calculate)
    check("the result announced", True, heard(result))
if not heard(result):
    print(f"  heard: {notifications!r}, wanted {confirmation!r} and {result!r}")
sys.exit(results())
