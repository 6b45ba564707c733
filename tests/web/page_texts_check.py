#!/usr/bin/env python3
"""Checks that the web page shows what the dialog shows: the caption as its title and heading,
the instruction, the heading of the parts to buy and the credit lines, each field by its label, and the fields and buttons in the
dialog's tab order, as dialog_texts reads them from template 102. A button's mnemonic ("&Clear")
is its key on the page, Alt and the letter, as its aria-keyshortcuts names it. The page's file is in English, as the template is; the words of
another language come from the model when the page starts, and the page's tests check those.

    page_texts_check.py DIALOG_TEXTS_TOOL PAGE.html
"""
import html.parser
import json
import subprocess
import sys


def mnemonic(text):
    """The text as shown, and the letter after its single '&' (None without one)."""
    shown, key, i = "", None, 0
    while i < len(text):
        if text[i] == "&" and i + 1 < len(text):
            i += 1
            if text[i] != "&":
                key = text[i].lower()
        shown += text[i]
        i += 1
    return shown, key


class Page(html.parser.HTMLParser):
    """The page's texts in document order, and its controls in tab order."""

    def __init__(self):
        super().__init__()
        self.title = self.heading = ""
        self.texts, self.labels, self.controls = [], {}, []
        self._into = None  # where the text being read goes
        self._label_for = None
        self._button = None
        self._in_credit = False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        classes = (a.get("class") or "").split()
        if tag == "title":
            self._into = "title"
        elif tag == "h1":
            self._into = "heading"
        elif (tag == "p" and ("instruction" in classes or self._in_credit)) or tag == "h2":
            self.texts.append("")
            self._into = "text"
        elif tag == "footer" and "credit" in classes:
            self._in_credit = True
        elif tag == "label":
            self._label_for = a.get("for")
            self.labels[self._label_for] = ""
            self._into = "label"
        elif tag == "input" and a.get("tabindex") != "-1":
            self.controls.append({"kind": "edit", "id": a.get("id")})
        elif tag == "button" and a.get("tabindex") != "-1":
            self._button = {"kind": "button", "name": "", "shortcut": a.get("aria-keyshortcuts")}
            self.controls.append(self._button)
            self._into = "button"

    def handle_endtag(self, tag):
        if tag in ("title", "h1", "h2", "p", "label", "button"):
            self._into = None
        if tag == "footer":
            self._in_credit = False

    def handle_data(self, data):
        if self._into == "title":
            self.title += data
        elif self._into == "heading":
            self.heading += data
        elif self._into == "text":
            self.texts[-1] += data
        elif self._into == "label":
            self.labels[self._label_for] += data
        elif self._into == "button":
            self._button["name"] += data


def main():
    tool, page_path = sys.argv[1], sys.argv[2]
    dialog = json.loads(subprocess.run([tool], check=True, capture_output=True, text=True).stdout)
    page = Page()
    with open(page_path, encoding="utf-8") as f:
        page.feed(f.read())

    faults = []

    def expect(what, got, wanted):
        if got != wanted:
            faults.append(f"{what}: the page has {got!r}, the dialog {wanted!r}")

    expect("title", page.title.strip(), dialog["caption"])
    expect("heading", page.heading.strip(), dialog["caption"])
    expect("texts", page.texts, dialog["texts"])
    expect("controls in tab order", len(page.controls), len(dialog["tabOrder"]))
    for i, (got, wanted) in enumerate(zip(page.controls, dialog["tabOrder"])):
        expect(f"control {i + 1}'s kind", got["kind"], wanted["kind"])
        if wanted["kind"] == "edit":
            expect(f"control {i + 1}'s label", page.labels.get(got["id"]), wanted["name"])
        else:
            name, key = mnemonic(wanted["name"])
            expect(f"control {i + 1}'s text", got["name"].strip(), name)
            if key is not None:
                expect(f"{name}'s key", got["shortcut"], f"Alt+{key.upper()}")
    if faults:
        sys.exit("page_texts_check: the page differs from dialog template 102:\n  " +
                 "\n  ".join(faults))


main()
