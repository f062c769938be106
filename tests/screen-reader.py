"""A blind user's whole task, through AT-SPI alone: set four bands, press Calculate, read the
result. Prints one line per check and 'N passed, N failed'; exits 1 on any failure."""
import sys
import time

import pyatspi
from gi.repository import GLib

passed = failed = 0


def check(what, expected, actual):
    global passed, failed
    if expected == actual:
        passed += 1
    else:
        failed += 1
        print(f"FAIL: {what}: expected {expected!r}, saw {actual!r}")


def application(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(app, name, description=None):
    for node in walk(app):
        if node.name == name and (description is None or node.description == description):
            return node
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    action.doAction(names.index("press"))


app = application(sys.argv[1])
if app is None:
    print("FAIL: the program is not on the accessibility bus")
    print("0 passed, 1 failed")
    sys.exit(1)

frame = app.getChildAtIndex(0)
check("the window", ("frame", "Risistor calculator"), (frame.getRoleName(), frame.name))
resistor = find(app, "resistor: black, black, black, black, white")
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

result = None
for _ in range(50):
    while GLib.MainContext.default().iteration(False):
        pass
    result = find(app, "4700 ohms")
    if result and "4700 ohms" in notifications:
        break
    time.sleep(0.1)
check("the new result announced", True, "4700 ohms" in notifications)
check("the result read back", "4700 ohms", result.name if result else None)
resistor = find(app, "resistor: yellow, violet, black, brown, white")
check("the resistor's bands", "yellow, violet, black, brown, white", resistor.description if resistor else None)
print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
