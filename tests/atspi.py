# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI tests share: finding the program and its items on the accessibility bus as a
screen reader does, pressing them, and counting checks."""
import time

import pyatspi

passed = failed = 0


def check(what, expected, actual):
    global passed, failed
    if expected == actual:
        passed += 1
    else:
        failed += 1
        print(f"FAIL: {what}: expected {expected!r}, saw {actual!r}")


def results():
    """Prints 'N passed, N failed'; the exit status: 1 on any failure."""
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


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
