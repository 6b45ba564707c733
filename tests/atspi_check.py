"""The running calculator as a screen reader meets it, through the AT-SPI accessibility bus:
its dialog, four labelled text fields, two buttons that can be pressed, and a calculation done
entirely through the bus, with the readouts as the fields' descriptions.

Run with Debian's /usr/bin/python3 (pyatspi) inside the session that the program runs in."""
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


def wait_for(read, expected, timeout=10):
    """The bus is asynchronous: poll until the value arrives, or give up with the last one."""
    end = time.time() + timeout
    value = read()
    while value != expected and time.time() < end:
        time.sleep(0.05)
        value = read()
    return value


def find_application(name, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def targets(accessible, relation):
    for r in accessible.getRelationSet():
        if r.getRelationType() == relation:
            return [r.getTarget(i) for i in range(r.getNTargets())]
    return []


def actions(accessible):
    action = accessible.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(button):
    action = button.queryAction()
    action.doAction(actions(button).index("Press"))


def text_of(field):
    return field.queryText().getText(0, -1)


app = find_application("brevant")
if app is None:
    print("FAIL: no application named brevant on the accessibility bus")
    print("0 passed, 1 failed")
    sys.exit(1)

dialogs = [c for c in app if c.getRole() == pyatspi.ROLE_DIALOG]
check("one dialog", 1, len(dialogs))
dialog = dialogs[0]
check("the dialog's name", "Brevant", dialog.name)

fields = {c.name: c for c in dialog if c.getRole() == pyatspi.ROLE_TEXT}
check("the text fields, in order", ["Volts", "Amps", "Ohms", "Watts (power)"], list(fields))
for name, field in fields.items():
    check(f"{name} is editable text", True, "EditableText" in pyatspi.listInterfaces(field))
    labels = targets(field, pyatspi.RELATION_LABELLED_BY)
    check(f"{name} is labelled by one static", [(pyatspi.ROLE_LABEL, name)],
          [(label.getRole(), label.name) for label in labels])
    if labels:
        check(f"the label {name} labels its field", [name],
              [t.name for t in targets(labels[0], pyatspi.RELATION_LABEL_FOR)])
    check(f"{name} reads unknown at first", "unknown", field.description)

buttons = {c.name: c for c in dialog if c.getRole() == pyatspi.ROLE_PUSH_BUTTON}
check("the buttons", ["Calculate", "Clear"], sorted(buttons))
for name, button in buttons.items():
    check(f"{name} can be pressed", True, "Press" in actions(button))

if sorted(fields) == sorted(["Volts", "Amps", "Ohms", "Watts (power)"]) and len(buttons) == 2:
    fields["Volts"].queryEditableText().setTextContents("12")
    fields["Ohms"].queryEditableText().setTextContents("4k7")
    check("Ohms reads as typed", "4.7 k\u03a9",
          wait_for(lambda: fields["Ohms"].description, "4.7 k\u03a9"))
    press(buttons["Calculate"])
    expected = {
        "Watts (power)": ("0.03064", "30.638298 mW"),
        "Volts": ("12.00000", "12 V"),
        "Ohms": ("4700.00000", "4.7 k\u03a9"),
        "Amps": ("0.00255", "2.5531915 mA"),
    }
    for name, (text, readout) in expected.items():
        field = fields[name]
        check(f"{name} after Calculate", text, wait_for(lambda: text_of(field), text))
        check(f"{name}'s readout after Calculate", readout,
              wait_for(lambda: field.description, readout))
    press(buttons["Clear"])
    for name, field in fields.items():
        check(f"{name} after Clear", "", wait_for(lambda: text_of(field), ""))
        check(f"{name}'s readout after Clear", "unknown",
              wait_for(lambda: field.description, "unknown"))

print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
