"""The status line as a screen reader and the eye meet it, through the AT-SPI accessibility bus:
with a note in all four fields, what the status line says after Calculate is all in view, inside
the window, and screen readers get it whole. With the argument "resize", the window is also
resized from outside, as a window manager does, and the fields follow it.

Run with Debian's /usr/bin/python3 (pyatspi) inside the session that the program runs in, in any
of the program's languages."""
import subprocess
import sys

import pyatspi

from atspi_support import check, descendants, find_application, finish, press, wait_until


def extents(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.x + e.width, e.y + e.height)


def inside(inner, outer):
    return (inner[0] >= outer[0] and inner[1] >= outer[1] and inner[2] <= outer[2]
            and inner[3] <= outer[3])


app = find_application("brevant")
dialogs = [c for c in app if c.getRole() == pyatspi.ROLE_DIALOG] if app is not None else []
check("one dialog", 1, len(dialogs))
if not dialogs:
    finish()
dialog = dialogs[0]

# In template order: Volts, Amps, Ohms, Watts; then Calculate and Clear.
fields = [c for c in dialog if c.getRole() == pyatspi.ROLE_TEXT]
buttons = [c for c in dialog if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
check("four fields", 4, len(fields))
check("two buttons", 2, len(buttons))
if len(fields) != 4 or len(buttons) != 2:
    finish()

note = " abcdefghijklmnopqrstu"
for field, value in zip(fields, ["12 V", "20 mA", "4k7", "1 W"]):
    field.queryEditableText().setTextContents(value + note)
press(buttons[0])  # Calculate


def status_line():
    """The status line once Calculate has spoken: it quotes the four notes, cut, the two it
    ignored and the two it replaced."""
    for c in descendants(dialog):
        if c.getRole() == pyatspi.ROLE_LABEL and c.name.count("\u2026") == 4:
            return c
    return None


status = wait_until(status_line)
check("the status line says what Calculate did", True, status is not None)
if status is None:
    finish()
# The notes quoted and cut, and the replaced power in its last sentence: a screen reader gets all
# of it, to its end.
check(f"screen readers get the whole status: {status.name!r}", True,
      "abcdefghijklmnop\u2026" in status.name
      and "1 W abcdefghijkl\u2026" in status.name.split(". ")[-1])

# The status line's text is laid out in a box of its own size, in a view of the window's: all of
# it is in view when the box lies inside the view, and the view inside the window.
view = status.parent
check("the status line stands in a view", True, view is not None)
if view is not None:
    check("all of the status line is in view", True,
          wait_until(lambda: inside(extents(status), extents(view))))
    check("the status line is inside the window", True, inside(extents(view), extents(dialog)))

if sys.argv[1:] == ["resize"]:
    # As a window manager resizes it: 120 pixels wider, and the fields 120 pixels wider too.
    before = [extents(f) for f in fields]
    window = extents(dialog)
    xid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Brevant$"],
                         capture_output=True, text=True).stdout.split()
    check("one window named Brevant", 1, len(xid))
    if xid:
        subprocess.run(["xdotool", "windowsize", xid[0], str(window[2] - window[0] + 120),
                        str(window[3] - window[1] + 80)], check=False)
        grown = wait_until(lambda: extents(fields[0])[2] - before[0][2] == 120)
        check("Volts follows the window", True, bool(grown))
        for name, field, was in zip(["Amps", "Ohms", "Watts"], fields[1:], before[1:]):
            check(f"{name} follows the window", (was[0], was[2] + 120),
                  (extents(field)[0], extents(field)[2]))
finish()
