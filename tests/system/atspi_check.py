"""The running calculator as a screen reader meets it, through the AT-SPI accessibility bus:
its dialog, four labelled text fields, two buttons that can be pressed, and a calculation done
entirely through the bus, with the readouts as the fields' descriptions.

Run with Debian's /usr/bin/python3 (pyatspi) inside the session that the program runs in. With
the argument "de", the program runs in German with German number settings, and a shorter check
reads its German words and a calculation with a comma instead."""
import sys

import pyatspi
from gi.repository import GLib

from atspi_support import actions, check, descendants, find_application, finish, press, wait_for


def targets(accessible, relation):
    for r in accessible.getRelationSet():
        if r.getRelationType() == relation:
            return [r.getTarget(i) for i in range(r.getNTargets())]
    return []


def text_of(field):
    return field.queryText().getText(0, -1)


def check_german(dialog):
    """The dialog in German: its fields named after their German labels, its buttons with their
    German keys, and a calculation whose result is written with a comma."""
    check("the dialog's name", "Brevant", dialog.name)
    names = ["Spannung", "Strom", "Widerstand", "Leistung"]
    fields = {c.name: c for c in dialog if c.getRole() == pyatspi.ROLE_TEXT}
    check("the text fields, in order", names, list(fields))
    buttons = {c.name: c for c in dialog if c.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    check("the buttons", ["Berechnen", "L\u00f6schen"], sorted(buttons))
    for name, letter in [("Berechnen", "b"), ("L\u00f6schen", "l")]:
        if name in buttons:
            action = buttons[name].queryAction()
            bindings = [action.getKeyBinding(i) for i in range(action.nActions)]
            check(f"{name}'s key is Alt+{letter.upper()}", True,
                  any(letter in b.lower() and "alt" in b.lower() for b in bindings))
    if list(fields) != names or "Berechnen" not in buttons:
        return
    fields["Spannung"].queryEditableText().setTextContents("12")
    fields["Widerstand"].queryEditableText().setTextContents("4k7")
    press(buttons["Berechnen"])
    check("12 V across 4k7: the current", "2,55319 mA",
          wait_for(lambda: text_of(fields["Strom"]), "2,55319 mA"))
    solved = "Berechnet aus Spannung und Widerstand."
    check("12 V across 4k7: the status", True, wait_for(
        lambda: any(c.getRole() == pyatspi.ROLE_LABEL and c.name.startswith(solved)
                    for c in descendants(dialog)), True))


app = find_application("brevant")
if app is None:
    print("FAIL: no application named brevant on the accessibility bus")
    print("0 passed, 1 failed")
    sys.exit(1)

if sys.argv[1:] == ["de"]:
    dialogs = [c for c in app if c.getRole() == pyatspi.ROLE_DIALOG]
    check("one dialog", 1, len(dialogs))
    if dialogs:
        check_german(dialogs[0])
    finish()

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
if len(buttons) == 2:
    left = {name: b.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x for name, b in buttons.items()}
    check("Calculate stands left of Clear", True, left["Calculate"] < left["Clear"])
    for name, letter in [("Calculate", "c"), ("Clear", "l")]:
        action = buttons[name].queryAction()
        bindings = [action.getKeyBinding(i) for i in range(action.nActions)]
        check(f"{name}'s key is Alt+{letter.upper()}", True,
              any(letter in b.lower() and "alt" in b.lower() for b in bindings))

statuses = [c for c in descendants(dialog)
            if c.getRole() == pyatspi.ROLE_LABEL and c.name.startswith("Type two")]
check("the status line at start",
      ['Type two values, such as "12", "1.5\u00a0V", "220mA" or "4k7".'], [c.name for c in statuses])

# Screen readers hear of each new status through the name-changed event.
renamed = []


def on_name_changed(event):
    if event.source is not None and event.source.getRole() == pyatspi.ROLE_LABEL:
        renamed.append(event.source.name)


pyatspi.Registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def set_text(name, text):
    fields[name].queryEditableText().setTextContents(text)


def texts():
    return [text_of(fields[n]) for n in ["Volts", "Amps", "Ohms", "Watts (power)"]]


def row(what, want_texts, want_status):
    check(f"{what}: the fields", want_texts, wait_for(texts, want_texts))
    check(f"{what}: the status", True,
          wait_for(lambda: want_status in status.name, True))


if len(statuses) == 1 and len(fields) == 4 and len(buttons) == 2:
    status = statuses[0]
    check("the status line is plain text", "Label", status.getRoleName().title())
    calculate = buttons["Calculate"]
    check("Calculate looks default while a field has the focus", True,
          calculate.getState().contains(pyatspi.STATE_IS_DEFAULT))

    set_text("Volts", "12")
    set_text("Ohms", "4k7")
    ohms_4k7 = ("4.7\u00a0k\u03a9; E24\u00a04.7\u00a0k\u03a9 (exact), "
                "E96\u00a04.75\u00a0k\u03a9 (+1.1\u00a0%)")
    check("Ohms reads as typed", ohms_4k7, wait_for(lambda: fields["Ohms"].description, ohms_4k7))
    press(calculate)
    row("12 V across 4k7", ["12", "2.55319 mA", "4k7", "30.6383 mW"], "Solved from Volts and Ohms.")
    # Every number in a readout kept with its unit.
    for name, readout in {"Volts": "12\u00a0V", "Amps": "2.5531915\u00a0mA", "Ohms": ohms_4k7,
                          "Watts (power)": "30.638298\u00a0mW; a 1/8\u00a0W resistor or larger"
                          }.items():
        field = fields[name]
        check(f"{name}'s readout after Calculate", readout,
              wait_for(lambda: field.description, readout))
    told = "Solved from Volts and Ohms."
    check("the status line told of its change", True,
          wait_for(lambda: pump() or told in renamed, True))

    # A result a change has left behind says so in a sentence of its own.
    set_text("Volts", "10")
    check("a stale result says so", True,
          wait_for(lambda: fields["Amps"].description.endswith(
              ". This result was calculated before your change."), True))
    set_text("Volts", "12")

    set_text("Amps", "10m")
    press(calculate)
    row("then 10 mA", ["12", "10m", "1.2 k\u03a9", "120 mW"],
        'Solved from Volts and Amps. Ohms "4k7" was replaced.')
    press(calculate)
    row("and again", ["12", "10m", "1.2 k\u03a9", "120 mW"], "Solved from Volts and Amps.")

    press(buttons["Clear"])
    row("Clear", ["", "", "", ""], "Type two values")
    set_text("Watts (power)", "100")
    set_text("Volts", "12")
    set_text("Ohms", "4")
    press(calculate)
    row("three values", ["12", "3 A", "4", "36 W"], 'Watts "100" was replaced.')

    for typed, shown, said in [
        ({"Ohms": "1m", "Amps": "12.3m"}, ["12.3 \u00b5V", "12.3m", "1m", "151.29 nW"],
         "Solved from Ohms and Amps."),
        ({"Volts": "5k", "Amps": "100n"}, ["5k", "100n", "50 G\u03a9", "500 \u00b5W"],
         "Solved from Volts and Amps."),
        ({"Volts": "\u221212", "Ohms": "4k7"}, ["\u221212", "", "4k7", ""],
         "Two known values needed: only Ohms is known. Volts: only values above zero count."),
    ]:
        press(buttons["Clear"])
        wait_for(texts, ["", "", "", ""])
        for name, text in typed.items():
            set_text(name, text)
        press(calculate)
        press(calculate)
        row(" and ".join(typed.values()), shown, said)

    # The parts to buy, in the descriptions and in a panel of their own, one text read after the
    # status line; the status line names none.
    press(buttons["Clear"])
    wait_for(texts, ["", "", "", ""])
    set_text("Volts", "12")
    set_text("Amps", "20m")
    press(calculate)
    row("12 V at 20 mA", ["12", "20m", "600 \u03a9", "240 mW"], "Solved from Volts and Amps.")
    check("12 V at 20 mA: the status names no parts", "Solved from Volts and Amps.",
          wait_for(lambda: status.name, "Solved from Volts and Amps."))
    parts = ("E12 560\u00a0\u03a9 (\u22126.7\u00a0%, 21.4\u00a0mA): green, blue, brown, gold; "
             "680\u00a0\u03a9 keeps it under 20\u00a0mA (17.6\u00a0mA)\n"
             "E24 620\u00a0\u03a9 (+3.3\u00a0%, 19.4\u00a0mA): blue, red, brown, gold\n"
             "E96 604\u00a0\u03a9 (+0.7\u00a0%, 19.9\u00a0mA): blue, black, yellow, black, brown\n"
             "E24 pair 300 + 300 = 600\u00a0\u03a9 (exact), 1/4\u00a0W each\n"
             "Watts: a 1/2\u00a0W resistor or larger")

    def panel():
        labels = [c for c in descendants(dialog) if c.getRole() == pyatspi.ROLE_LABEL]
        found = [i for i, c in enumerate(labels) if c.name.startswith("E12 ")]
        at = [i for i, c in enumerate(labels) if c.name == status.name]
        return (labels[found[0]].name, found[0] > at[0]) if found and at else (None, False)
    check("12 V at 20 mA: the panel of parts to buy, after the status", (parts, True),
          wait_for(panel, (parts, True)))
    for name, readout in {
            "Ohms": "600\u00a0\u03a9; E24\u00a0620\u00a0\u03a9 (+3.3\u00a0%), "
                    "E96\u00a0604\u00a0\u03a9 (+0.7\u00a0%)",
            "Watts (power)": "240\u00a0mW; a 1/2\u00a0W resistor or larger"}.items():
        field = fields[name]
        check(f"{name}'s readout for 20 mA", readout, wait_for(lambda: field.description, readout))
    set_text("Amps", "")
    set_text("Ohms", "4k7")
    press(calculate)
    check("the Ohms readout for 4k7", ohms_4k7,
          wait_for(lambda: fields["Ohms"].description, ohms_4k7))
    check("the Watts readout for 4k7", True,
          wait_for(lambda: fields["Watts (power)"].description.endswith(
              "; a 1/8\u00a0W resistor or larger"), True))

    press(buttons["Clear"])
    for name, field in fields.items():
        check(f"{name} after Clear", "", wait_for(lambda: text_of(field), ""))
        check(f"{name}'s readout after Clear", "unknown",
              wait_for(lambda: field.description, "unknown"))

finish()
