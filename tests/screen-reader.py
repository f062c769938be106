# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind user's whole task, through AT-SPI alone: set four bands, press Calculate, read the
result. Prints one line per check and 'N passed, N failed'; exits 1 on any failure."""
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi import application, check, find, press, results

app = application(sys.argv[1])
if app is None:
    check("the program on the accessibility bus", True, False)
    sys.exit(results())

frame = app.getChildAtIndex(0)
check("the window", ("frame", "Risistor calculator"), (frame.getRoleName(), frame.name))
resistor = find(app, "resistor, black, black, black, black, white")
check("the resistor at start", "black, black, black, black, white", resistor.description if resistor else None)

for name, band in [("first digit, yellow, 4", "first digit"), ("second digit, violet, 7", "second digit"),
                   ("third digit, black, 0", "third digit"), ("multiplier, brown, times 10", "multiplier")]:
    swatch = find(app, name, band)
    check(f"swatch {name} ({band})", "push button", swatch.getRoleName() if swatch else None)
    if swatch:
        press(swatch)
# What a screen reader is given to speak: notifications that show, whatever has the focus.
notifications = []
def on_showing(event):
    if event.detail1 and event.source and event.source.getRoleName() == "notification":
        notifications.append(event.source.name)
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

calculate = find(app, "Calculate")
check("Calculate", "push button", calculate.getRoleName() if calculate else None)
if calculate:
    press(calculate)

announced = "4700 ohms, a standard E6 value"
result = None
for _ in range(50):
    while GLib.MainContext.default().iteration(False):
        pass
    result = find(app, "4700 ohms")
    if result and announced in notifications:
        break
    time.sleep(0.1)
check("the new result announced, with its standard-value note", True, announced in notifications)
check("the result read back", "4700 ohms", result.name if result else None)
resistor = find(app, "resistor, yellow, violet, black, brown, white")
check("the resistor's bands", "yellow, violet, black, brown, white", resistor.description if resistor else None)
sys.exit(results())
