"""What the checks through the AT-SPI accessibility bus share: counting what passed and failed,
waiting on the bus, which is asynchronous, and finding the program and its objects."""
import sys
import time

import pyatspi

passed = 0
failed = 0


def check(what, expected, actual):
    global passed, failed
    if expected == actual:
        passed += 1
    else:
        failed += 1
        print(f"FAIL: {what}: expected {expected!r}, got {actual!r}")


def finish():
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


def wait_for(read, expected, timeout=60):
    """Poll until the value arrives, or give up with the last one. The time is for a program that
    is stuck, not for a slow machine: a value that comes returns at once."""
    end = time.time() + timeout
    value = read()
    while value != expected and time.time() < end:
        time.sleep(0.05)
        value = read()
    return value


def wait_until(read, timeout=60):
    """Poll until the value is there (true), or give up with the last one."""
    end = time.time() + timeout
    value = read()
    while not value and time.time() < end:
        time.sleep(0.05)
        value = read()
    return value


def find_application(name, timeout=120):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def descendants(accessible):
    """Every object under this one, depth first: the status line stands inside a view."""
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def actions(accessible):
    action = accessible.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(button):
    button.queryAction().doAction(actions(button).index("Press"))
