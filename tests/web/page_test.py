#!/usr/bin/env python3
"""The web page in a real browser: Debian's headless Chromium, driven through Selenium with real
keys and taps, on the built site served on 127.0.0.1. The README's worked example row by row and
its LED resistor; the keyboard (tab order, Enter, the access keys and where they leave the focus,
Escape, also while an input method composes, Clear); each readout as its field's description and
tooltip; the status line as a polite live region; the looks of results and stale results, and
their contrast measured from a screenshot's pixels; the decimal mark and the language from the
browser's languages, and a German browser's page in German, screen readers' names included; a
phone's viewport with its keys, and with its keyboard up; and the zip, unpacked and served, still
solving from its service worker once the server is gone, also when opened from the home screen.

    page_test.py SITE ZIP SCREENSHOT

SCREENSHOT is where the phone layout's picture goes (12 V at 20 mA); the desktop layout's, with
the parts to buy, goes beside it as screenshot-page.png.
"""
import collections
import functools
import http.server
import json
import os
import re
import shutil
import sys
import tempfile
import threading
import unittest
import zipfile
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = ZIP = SCREENSHOT = None
FIELDS = ["volts", "amps", "ohms", "watts"]
MINUS = "\u2212"
TAB, ENTER, ESCAPE, SPACE, BACKSPACE = Keys.TAB, Keys.ENTER, Keys.ESCAPE, Keys.SPACE, Keys.BACKSPACE
# What the row of keys under the fields types, in its order.
KEY_TEXTS = ["k", "M", "m", "\u00b5", "\u03a9", "+", MINUS, "\u00d7", "/", "\u2225"]


class Server:
    """The site on 127.0.0.1, on a port the system picks, until stop()."""

    def __init__(self, folder):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


# How long a wait for the page may take: long enough for a loaded machine, as a wait returns as
# soon as what it waits for is there; it only bounds a page that is stuck.
PATIENCE = 120


def start_browser(phone=False, language="en-US", height=740):
    """Headless Chromium with a fresh profile of its own, as a first visit has it. language is
    the browser's list of languages, as its settings write it ("ja,de"); a phone is 360 pixels
    wide, and height high."""
    profile = tempfile.mkdtemp(prefix="brevant-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", f"--user-data-dir={profile}",
                     f"--lang={language.split(',')[0]}"):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to start as root
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    if phone:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": 360, "height": height, "pixelRatio": 2, "touch": True}})
    else:
        options.add_argument("--window-size=1000,900")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(PATIENCE)
    driver.profile = profile
    return driver


def quit_browser(driver):
    driver.quit()
    shutil.rmtree(driver.profile, ignore_errors=True)


def open_page(driver, url):
    driver.get(url)
    WebDriverWait(driver, PATIENCE).until(lambda d: d.execute_script(
        "return performance.getEntriesByName('brevant-interactive').length > 0"))


def png_pixels(data):
    """The pixels of a PNG as Chromium writes its screenshots (8 bits a channel, RGB or RGBA, not
    interlaced): rows of (red, green, blue) tuples."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, chunks = 8, {}
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    header = chunks[b"IHDR"]
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    assert header[8] == 8 and header[9] in (2, 6) and header[12] == 0, "an unexpected PNG"
    channels = 4 if header[9] == 6 else 3
    raw, stride = zlib.decompress(chunks[b"IDAT"]), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up, corner = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return rows


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def text_contrast(element, inset=4):
    """The contrast of a field's text against its background, as drawn: inside its border, the
    commonest colour is the background, and the pixel farthest from it the text's own colour."""
    rows = png_pixels(element.screenshot_as_png)
    inner = collections.Counter(p for row in rows[inset:-inset] for p in row[inset:-inset])
    background = inner.most_common(1)[0][0]
    return max(contrast(p, background) for p in inner)


class PageCase(unittest.TestCase):
    """One browser and one server for the class; a freshly loaded page for each test."""

    phone = False
    language = "en-US"
    height = 740

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.driver = start_browser(cls.phone, cls.language, cls.height)

    @classmethod
    def tearDownClass(cls):
        quit_browser(cls.driver)
        cls.server.stop()

    def setUp(self):
        open_page(self.driver, self.server.url)
        self.start_status = self.status()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def texts(self):
        return self.driver.execute_script(
            "return ['volts', 'amps', 'ohms', 'watts'].map((id) => document.getElementById(id).value)")

    def status(self):
        return self.driver.execute_script("return document.getElementById('status').textContent")

    def focused(self):
        return self.driver.execute_script("return document.activeElement.id")

    def field(self, name):
        return self.driver.find_element(By.ID, name)

    def accessible(self, role, name):
        """The node Chromium gives assistive software for the element of that role and name."""
        for node in self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
            if (node.get("role", {}).get("value") == role
                    and node.get("name", {}).get("value") == name):
                return node
        self.fail(f"no {role} named {name!r} in the accessibility tree")

    def style(self, name, property_name):
        return self.driver.execute_script(
            "return getComputedStyle(document.getElementById(arguments[0]))[arguments[1]]",
            name, property_name)

    def emulate(self, features):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": features})

    def window_words(self):
        """The page's words as it shows them now, and as its file has them, in English."""
        return self.driver.execute_async_script(WINDOW_WORDS)


# Both documents' words the same way: the language, the description, the instruction, the labels
# of the four fields, the buttons' texts and keys, and the credit lines.
WINDOW_WORDS = """
    const done = arguments[arguments.length - 1];
    const words = (d) => {
        const text = (e) => e.textContent.trim();
        return {
            lang: d.documentElement.lang,
            description: d.querySelector('meta[name=description]').content,
            instruction: text(d.querySelector('.instruction')),
            labels: ['volts', 'amps', 'ohms', 'watts'].map((id) =>
                text(d.querySelector(`label[for=${id}]`))),
            buttons: ['calculate', 'clear'].map((id) => {
                const button = d.getElementById(id);
                return [text(button), button.getAttribute('aria-keyshortcuts')];
            }),
            credits: [...d.querySelectorAll('.credit p')].map(text),
        };
    };
    fetch('./').then((response) => response.text()).then((html) => done({
        shown: words(document),
        written: words(new DOMParser().parseFromString(html, 'text/html')),
    }));"""


class WorkedExample(PageCase):
    def test_the_readmes_worked_example_row_by_row(self):
        self.assertEqual(self.focused(), "volts")
        self.keys("12", TAB, TAB, "4k7", ENTER)
        self.assertEqual(self.texts(), ["12", "2.55319 mA", "4k7", "30.6383 mW"])
        self.assertTrue(self.status().startswith("Solved from Volts and Ohms."), self.status())

        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(TAB).key_up(Keys.SHIFT).perform()
        self.chord(Keys.CONTROL, "a")
        self.keys("10m", ENTER)
        self.assertEqual(self.texts(), ["12", "10m", "1.2 k\u03a9", "120 mW"])
        self.assertTrue(self.status().startswith(
            'Solved from Volts and Amps. Ohms "4k7" was replaced.'), self.status())

        self.keys(ENTER)
        self.assertEqual(self.texts(), ["12", "10m", "1.2 k\u03a9", "120 mW"])
        self.assertTrue(self.status().startswith("Solved from Volts and Amps."), self.status())
        self.assertNotIn("Replaced", self.status())

        self.field("clear").click()
        self.assertEqual(self.focused(), "volts")
        self.keys(TAB, TAB, TAB, "100")
        for _ in range(3):
            ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(TAB).key_up(Keys.SHIFT).perform()
        self.keys("12", TAB, TAB, "4", ENTER)
        self.assertEqual(self.texts(), ["12", "3 A", "4", "36 W"])
        self.assertTrue(self.status().startswith(
            'Solved from Volts and Ohms. Watts "100" was replaced.'), self.status())

        self.field("clear").click()
        self.keys(MINUS + "12", TAB, TAB, "4k7", ENTER)
        self.assertEqual(self.texts(), [MINUS + "12", "", "4k7", ""])
        self.assertTrue(self.status().startswith(
            "Two known values needed: only Ohms is known. Volts: only values above zero count."),
            self.status())

    def test_the_led_resistor_from_arithmetic_in_a_field(self):
        # A 5 V supply less the LED's 2 V, at 20 mA.
        self.keys("5-2", TAB, "20mA", ENTER)
        self.assertEqual(self.texts(), ["5-2", "20mA", "150 \u03a9", "60 mW"])
        self.assertTrue(self.status().startswith("Solved from Volts and Amps."), self.status())
        self.assertEqual(self.field("volts").get_attribute("title"), "3\u00a0V")


    def test_units_in_arithmetic_are_checked(self):
        # R = U / I as written on paper, the current's unit left out; then a voltage typed where
        # a current belongs, which is refused.
        self.keys("12", TAB, TAB, "12 V / 20m", ENTER)
        self.assertEqual(self.texts(), ["12", "20 mA", "12 V / 20m", "240 mW"])
        self.assertTrue(self.status().startswith(
            'Solved from Volts and Ohms. Ohms: 600\u00a0\u03a9, reading "20m" as 20\u00a0mA.'),
            self.status())
        self.field("clear").click()
        self.keys("12", TAB, "12 V", ENTER)
        self.assertEqual(self.texts(), ["12", "12 V", "", ""])
        self.assertEqual(self.status(), 'Two known values needed: only Volts is known. '
                                        'Amps: "12 V" is a voltage, not a current.')
        self.assertEqual(self.field("amps").get_attribute("title"), "unknown")


# The panel's lines as drawn: each line's text, and the colours of its resistor's bands.
PARTS = """
    return [...document.querySelectorAll('#parts .part')].map((line) => [
        line.querySelector('.part-text').textContent,
        [...line.querySelectorAll('.band')].map((band) => band.classList[1]),
        line.querySelector('.resistor')?.getAttribute('aria-hidden') ?? null]);"""

# Every band of the panel: the colour it is filled with, its outline's, and the card behind it.
BANDS = """
    const card = getComputedStyle(document.querySelector('.calculator')).backgroundColor;
    return [...document.querySelectorAll('#parts .band')].map((band) => {
        const style = getComputedStyle(band);
        return [band.classList[1], style.backgroundColor, style.borderLeftColor,
                style.borderRightColor, parseFloat(style.borderLeftWidth), card];
    });"""


def rgb(css):
    """A computed colour, "rgb(1, 2, 3)" or "rgba(...)", as a tuple of three."""
    return tuple(int(float(c)) for c in re.findall(r"[\d.]+", css)[:3])


class PartsPanel(PageCase):
    def parts(self):
        return self.driver.execute_script(PARTS)

    def test_12_volts_at_20_milliamps_name_and_draw_the_parts_to_buy(self):
        self.assertEqual(self.parts(), [["Shown once Ohms or Watts is known.", [], None]])
        self.keys("12", TAB, "20m", ENTER)
        # The status line says what was done; the parts have the panel.
        self.assertEqual(self.status(), "Solved from Volts and Amps.")
        nb = "\u00a0"
        self.assertEqual(self.parts(), [
            [f"E12 560{nb}\u03a9 (\u22126.7{nb}%, 21.4{nb}mA): green, blue, brown, gold; "
             f"680{nb}\u03a9 keeps it under 20{nb}mA (17.6{nb}mA)",
             ["green", "blue", "brown", "gold"], "true"],
            [f"E24 620{nb}\u03a9 (+3.3{nb}%, 19.4{nb}mA): blue, red, brown, gold",
             ["blue", "red", "brown", "gold"], "true"],
            [f"E96 604{nb}\u03a9 (+0.7{nb}%, 19.9{nb}mA): blue, black, yellow, black, brown",
             ["blue", "black", "yellow", "black", "brown"], "true"],
            [f"E24 pair 300 + 300 = 600{nb}\u03a9 (exact), 1/4{nb}W each", [], None],
            [f"Watts: a 1/2{nb}W resistor or larger", [], None]])
        # Read after the status line, under its heading; the drawings are left to the eye.
        order = self.driver.execute_script("""
            const status = document.getElementById('status');
            const panel = document.getElementById('parts');
            return [status.compareDocumentPosition(panel) & Node.DOCUMENT_POSITION_FOLLOWING,
                    document.getElementById('parts-label').textContent];""")
        self.assertEqual(order, [4, "Parts to buy"])  # DOCUMENT_POSITION_FOLLOWING
        self.accessible("heading", "Parts to buy")
        # The page on a desktop, beside the phone's, tall enough for the whole panel.
        self.driver.execute_script("document.activeElement.blur()")
        size = self.driver.get_window_size()
        self.driver.set_window_size(size["width"], 1100)
        self.driver.save_screenshot(os.path.join(os.path.dirname(SCREENSHOT),
                                                 "screenshot-page.png"))
        self.driver.set_window_size(size["width"], size["height"])
        # A change to a value the panel names changes the panel.
        self.field("clear").click()
        self.keys(TAB, TAB, "4k7")
        self.assertEqual([line[1] for line in self.parts()][:3],
                         [["yellow", "violet", "red", "gold"], ["yellow", "violet", "red", "gold"],
                          ["yellow", "violet", "green", "brown", "brown"]])

    def test_every_band_keeps_its_colour_and_an_outline_that_stands_out_in_every_setting(self):
        settings = {
            "light": [{"name": "prefers-color-scheme", "value": "light"}],
            "dark": [{"name": "prefers-color-scheme", "value": "dark"}],
            "forced colours": [{"name": "forced-colors", "value": "active"}],
        }
        self.addCleanup(self.emulate, [])
        code = {"black": (0, 0, 0), "brown": (139, 74, 28), "blue": (37, 97, 201),
                "red": (215, 38, 30), "yellow": (246, 211, 45), "green": (46, 158, 68),
                "gold": (201, 162, 39)}
        for setting, features in settings.items():
            with self.subTest(setting):
                self.emulate(features)
                open_page(self.driver, self.server.url)
                self.keys("12", TAB, "20m", ENTER)
                bands = self.driver.execute_script(BANDS)
                self.assertEqual(len(bands), 13)
                for name, fill, left, right, width, card in bands:
                    self.assertEqual(rgb(fill), code[name], f"{setting}: {name}")
                    self.assertEqual(left, right)
                    self.assertGreaterEqual(width, 1)
                    # The outline reads against the page, so a black band does on a dark one.
                    self.assertGreaterEqual(contrast(rgb(left), rgb(card)), 3,
                                            f"{setting}: the outline of {name}")


class Keyboard(PageCase):
    def test_tab_goes_through_the_fields_then_calculate_then_clear(self):
        self.assertEqual(self.focused(), "volts")
        order = []
        for _ in range(5):
            self.keys(TAB)
            order.append(self.focused())
        self.assertEqual(order, ["amps", "ohms", "watts", "calculate", "clear"])

    def test_a_focused_button_says_what_it_does_and_presses_with_space_or_enter(self):
        self.keys("12", TAB, "20m", TAB, TAB, TAB)
        self.assertEqual(self.focused(), "calculate")
        self.assertEqual(self.status(), "Calculate solves from two of your values.")
        self.keys(SPACE)
        self.assertEqual(self.texts()[2:], ["600 \u03a9", "240 mW"])
        self.keys(TAB)
        self.assertEqual(self.status(), "Clear empties the four fields.")
        self.keys(ENTER)
        self.assertEqual(self.texts(), ["", "", "", ""])
        self.assertEqual(self.focused(), "volts")
        self.assertEqual(self.status(), self.start_status)

    def test_enter_and_the_access_keys_leave_the_focus_where_the_typing_goes_on(self):
        self.keys("12", TAB, "20m", ENTER)
        self.assertEqual(self.focused(), "amps")
        self.assertEqual(self.texts()[2:], ["600 \u03a9", "240 mW"])
        # A what-if goes on in the same field after Alt+C, with no Shift+Tab to get back.
        self.keys(BACKSPACE, BACKSPACE, "5m")
        self.chord(Keys.ALT, "c")
        self.assertEqual(self.focused(), "amps")
        self.assertEqual(self.texts(), ["12", "25m", "480 \u03a9", "300 mW"])
        self.assertTrue(self.status().startswith("Solved from Volts and Amps."), self.status())
        # Alt+L clears and starts again in Volts, as Clear does.
        self.chord(Keys.ALT, "l")
        self.assertEqual(self.texts(), ["", "", "", ""])
        self.assertEqual(self.focused(), "volts")
        self.keys("9")
        self.assertEqual(self.texts(), ["9", "", "", ""])

    def test_escape_while_an_input_method_composes_leaves_the_fields_alone(self):
        self.keys("12", TAB, "20m", ENTER)
        solved, status = self.texts(), self.status()
        self.driver.execute_cdp_cmd("Input.imeSetComposition",
                                    {"text": "\u307f", "selectionStart": 1, "selectionEnd": 1})
        self.keys(ESCAPE)
        self.assertEqual(self.texts()[0:1] + self.texts()[2:], solved[0:1] + solved[2:])
        self.assertTrue(self.texts()[1].startswith("20m"), self.texts())
        self.assertEqual(self.focused(), "amps")
        self.assertNotEqual(self.status(), self.start_status)
        # Once the input method has given its text, Escape clears again.
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "\u307f"})
        self.keys(ESCAPE)
        self.assertEqual(self.texts(), ["", "", "", ""])
        self.assertNotEqual(status, self.status())

    def test_undo_right_after_clear_or_escape_puts_the_fields_back_once(self):
        self.keys("12", TAB, "20m", ENTER)
        solved = self.texts()
        # Ctrl+Z, and Cmd+Z as a Mac has it.
        for empty, undo, said in [
                (lambda: self.field("clear").click(), Keys.CONTROL, "Put back what Clear emptied."),
                (lambda: self.keys(ESCAPE), Keys.META, "Put back what Esc emptied.")]:
            empty()
            self.assertEqual(self.texts(), ["", "", "", ""])
            self.chord(undo, "z")
            self.assertEqual(self.texts(), solved)
            self.assertEqual(self.status(), said)
            self.assertEqual(self.driver.execute_script(
                "return document.getElementById('ohms').classList.contains('result')"), True)
            self.chord(Keys.CONTROL, "z")
            self.assertEqual(self.texts(), solved)
        # What is typed after a Clear is a new start, which Undo leaves to the field.
        self.field("clear").click()
        self.keys("5")
        self.chord(Keys.CONTROL, "z")
        self.assertEqual(self.texts()[1:], ["", "", ""])
        self.assertNotIn("Put back", self.status())

    def test_escape_clears_typing_and_then_does_nothing(self):
        self.keys("12", TAB, "20m", ENTER)
        self.keys(ESCAPE)
        self.assertEqual(self.texts(), ["", "", "", ""])
        self.assertEqual(self.focused(), "volts")
        # A page has no window to close: the status says what Clear says, not what the dialog
        # says of a second Escape.
        self.assertEqual(self.status(), self.start_status)
        url = self.driver.current_url
        self.keys(ESCAPE)
        self.assertEqual(self.texts(), ["", "", "", ""])
        self.assertEqual(self.status(), self.start_status)
        self.assertEqual(self.driver.current_url, url)


class Readouts(PageCase):
    def description(self, name):
        return self.accessible("textbox", name).get("description", {}).get("value")

    def test_each_readout_is_its_fields_description_and_tooltip(self):
        self.assertEqual(self.description("Ohms"), "unknown")
        self.keys("12", TAB, TAB, "4k7")
        ohms = self.description("Ohms")
        self.assertTrue(ohms.startswith("4.7\u00a0k\u03a9"), ohms)
        self.assertEqual(self.field("ohms").get_attribute("title"), ohms)
        self.keys(ENTER)
        # A result's readout is the exact value the six digits round, kept with its unit.
        self.assertEqual(self.description("Amps"), "2.5531915\u00a0mA")
        self.assertEqual(self.field("amps").get_attribute("title"), "2.5531915\u00a0mA")
        self.assertEqual(self.description("Volts"), "12\u00a0V")

    def test_the_status_line_is_a_polite_live_region(self):
        node = self.accessible("status", "")
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        self.assertEqual(properties.get("live"), "polite")
        self.keys("12", TAB, "20m", ENTER)
        self.assertEqual(
            self.driver.find_element(By.CSS_SELECTOR, "[role=status]").get_property("textContent"),
            self.status())
        self.assertTrue(self.status().startswith("Solved from Volts and Amps."))


class Looks(PageCase):
    def looks(self, name):
        return {p: self.style(name, p) for p in ("backgroundColor", "color", "borderTopStyle")}

    def check_results_look_apart(self, setting, by_background):
        typed, result = self.looks("volts"), self.looks("ohms")
        self.assertNotEqual(result, typed, f"{setting}: a result looks typed")
        if by_background:
            self.assertNotEqual(result["backgroundColor"], typed["backgroundColor"], setting)
        self.keys(Keys.END, "5")  # Amps changes: Ohms and Watts are left behind
        stale = self.looks("ohms")
        self.assertNotEqual(stale, result, f"{setting}: a stale result looks fresh")
        self.assertNotEqual(stale["color"], typed["color"], f"{setting}: a stale result's text")
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('input')].map((i) => i.className)"),
            ["", "", "result stale", "result stale"])

    def test_results_and_stale_results_look_apart_in_every_setting(self):
        settings = {
            "light": [{"name": "prefers-color-scheme", "value": "light"}],
            "dark": [{"name": "prefers-color-scheme", "value": "dark"}],
            "more contrast": [{"name": "prefers-contrast", "value": "more"}],
            "forced colours": [{"name": "forced-colors", "value": "active"}],
        }
        self.addCleanup(self.emulate, [])
        backgrounds = set()
        for setting, features in settings.items():
            with self.subTest(setting):
                self.emulate(features)
                open_page(self.driver, self.server.url)
                backgrounds.add(self.style("volts", "backgroundColor"))
                self.keys("12", TAB, "20m", ENTER)
                # A theme's read-only face may be its field colour: forced colours need more.
                self.check_results_look_apart(setting, setting != "forced colours")
        self.assertGreater(len(backgrounds), 1, "dark mode changes nothing")

    def test_typed_results_and_stale_results_are_drawn_at_4_5_to_1_or_more(self):
        self.addCleanup(self.emulate, [])
        settings = {
            "light": [{"name": "prefers-color-scheme", "value": "light"}],
            "dark": [{"name": "prefers-color-scheme", "value": "dark"}],
            "more contrast": [{"name": "prefers-contrast", "value": "more"}],
        }
        for setting, features in settings.items():
            with self.subTest(setting):
                self.emulate(features)
                open_page(self.driver, self.server.url)
                self.keys("12", TAB, "20m", ENTER)
                fresh = text_contrast(self.field("ohms"))
                self.keys(Keys.END, "5")
                self.assertIn("stale", self.field("ohms").get_attribute("class"))
                measured = {"typed": text_contrast(self.field("volts")), "fresh": fresh,
                            "stale": text_contrast(self.field("ohms"))}
                for what, ratio in measured.items():
                    self.assertGreaterEqual(ratio, 4.5, f"{setting}: {what} text at {ratio:.2f}:1")
                # More than colour tells a stale result from a fresh one.
                self.assertEqual(self.style("ohms", "borderTopStyle"), "dashed")
                self.assertEqual(self.style("watts", "borderTopStyle"), "dashed")
                self.keys(Keys.BACKSPACE, ENTER)
                self.assertEqual(self.style("ohms", "borderTopStyle"), "solid")

    def test_forced_colours_draw_results_in_the_systems_colours(self):
        self.addCleanup(self.emulate, [])
        self.emulate([{"name": "forced-colors", "value": "active"}])
        open_page(self.driver, self.server.url)
        self.keys("12", TAB, "20m", ENTER)
        system = self.driver.execute_script("""
            const probe = document.createElement('div');
            document.body.append(probe);
            probe.style.cssText = 'forced-color-adjust: none; background: ButtonFace; color: GrayText';
            const { backgroundColor, color } = getComputedStyle(probe);
            probe.remove();
            return [backgroundColor, color];""")
        self.assertEqual(self.style("ohms", "backgroundColor"), system[0])
        self.keys(Keys.END, "5")
        self.assertEqual(self.style("ohms", "color"), system[1])


def shown_version():
    """The version as the credit line shows it, major and minor, from the zip's name."""
    return re.match(r"brevant-(\d+\.\d+)\.", os.path.basename(ZIP)).group(1)


def model_mark(driver):
    """The decimal mark the page gave the model."""
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        import('./brevant.js').then(({ model }) => done(model.decimalMark()));""")


class DecimalMark(PageCase):
    def test_the_mark_is_the_first_valid_languages(self):
        cases = [
            (["en-US"], "."), (["de-DE"], ","), (["fr-FR", "en"], ","), (["de-CH"], "."),
            (["en-GB", "de"], "."), (["pt-BR"], ","), ([], "."),
            # A tag the number format cannot read is passed over, wherever it is in the list.
            (["x-not a tag"], "."), (["x-not a tag", "de-DE"], ","), (["de-DE", "1234"], ","),
            (["en_US", "fr"], ","),
        ]
        marks = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            import('./brevant.js').then(({ decimalMark }) => done(
                arguments[0].map((languages) => decimalMark(languages))));""",
            [languages for languages, _ in cases])
        self.assertEqual(marks, [mark for _, mark in cases])

    def test_an_english_browser_gives_the_model_a_point(self):
        self.assertEqual(model_mark(self.driver), ".")


class Language(PageCase):
    def test_an_english_browser_keeps_the_words_the_page_is_written_in(self):
        # The file's words are the dialog's, as the build checks; the model's English must not
        # change one of them.
        words = self.window_words()
        self.assertEqual(words["shown"], words["written"])
        self.assertEqual(words["shown"]["lang"], "en")
        self.assertEqual(words["shown"]["buttons"], [["Calculate", "Alt+C"], ["Clear", "Alt+L"]])

    def test_the_model_speaks_the_first_language_it_has_or_english(self):
        cases = [
            (["de-DE"], "de"),
            (["sv-SE", "nl-BE", "fr"], "nl"),  # in the browser's order, past one it lacks
            (["en-GB", "de"], "en"),  # English serves the first, so the second is not asked
            (["pt"], "pt-BR"),  # as a tag for lang, not the catalogue's name
            (["d\u00e9-DE", "it"], "it"),  # no tag holds what is not ASCII
            (["ja", "x-not a tag"], "en"),
            ([], "en"),
        ]
        spoken = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            import('./brevant.js').then(({ model }) => done(arguments[0].map((languages) => {
                model.start('.', languages);
                return model.language();
            })));""", [languages for languages, _ in cases])
        self.assertEqual(spoken, [language for _, language in cases])


class GermanBrowser(PageCase):
    language = "de-DE"

    def test_a_german_browser_gives_the_model_a_comma(self):
        self.assertEqual(self.driver.execute_script("return navigator.language"), "de-DE")
        # The page looks the mark up once it is showing.
        WebDriverWait(self.driver, PATIENCE).until(lambda d: model_mark(d) == ",")

    def test_the_first_key_settles_the_mark_before_it_is_read(self):
        self.keys("1")
        self.assertEqual(model_mark(self.driver), ",")

    def test_the_page_speaks_german(self):
        self.assertEqual(self.window_words()["shown"], {
            "lang": "de",
            "description": "Ein Rechner f\u00fcr das ohmsche Gesetz: Geben Sie zwei beliebige der "
                           "Gr\u00f6\u00dfen Spannung, Strom, Widerstand und Leistung ein, und er "
                           "berechnet die beiden anderen samt dem passenden Normwiderstand.",
            "instruction": "Geben Sie zwei bekannte Werte ein, um die anderen zu berechnen",
            "labels": ["Spannung", "Strom", "Widerstand", "Leistung"],
            "buttons": [["Berechnen", "Alt+B"], ["L\u00f6schen", "Alt+L"]],
            "credits": [f"Brevant {shown_version()} \u00b7 Ohmsches Gesetz",
                        "U = R \u00d7 I   P = U \u00d7 I", "\u00a9 2026 die Brevant-Autoren"],
        })
        # What assistive software calls each control follows its label or its text, and it
        # learns the buttons' keys.
        for role, name in (("textbox", "Spannung"), ("textbox", "Strom"),
                           ("textbox", "Widerstand"), ("textbox", "Leistung"),
                           ("button", "Berechnen"), ("button", "L\u00f6schen")):
            self.accessible(role, name)
        properties = {p["name"]: p["value"].get("value")
                      for p in self.accessible("button", "Berechnen").get("properties", [])}
        self.assertEqual(properties.get("keyshortcuts"), "Alt+B")

    def test_the_access_keys_are_the_german_buttons_letters(self):
        self.keys("12", TAB, "20m")
        self.chord(Keys.ALT, "b")
        self.assertEqual(self.texts(), ["12", "20m", "600 \u03a9", "240 mW"])
        self.assertEqual(self.focused(), "amps")
        # Alt+C is no key of the German page.
        self.keys(BACKSPACE, BACKSPACE, "5m")
        self.chord(Keys.ALT, "c")
        self.assertEqual(self.texts()[2:], ["600 \u03a9", "240 mW"])
        self.assertIn("stale", self.field("ohms").get_attribute("class"))
        self.chord(Keys.ALT, "l")
        self.assertEqual(self.texts(), ["", "", "", ""])
        self.assertEqual(self.focused(), "volts")

    def test_the_web_manifest_is_the_same_for_every_language(self):
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        self.assertTrue(manifest["url"].endswith("/manifest.webmanifest"), manifest["url"])
        data = json.loads(manifest["data"])
        self.assertEqual((data["name"], data["short_name"]), ("Brevant", "Brevant"))
        self.assertNotIn("lang", data)
        self.assertNotIn("description", data)

    def test_the_parts_to_buy_in_german_with_german_colours(self):
        WebDriverWait(self.driver, PATIENCE).until(lambda d: model_mark(d) == ",")
        self.keys("12", TAB, "20m", ENTER)
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('parts-label').textContent"), "Benötigte Bauteile")
        lines = self.driver.execute_script(PARTS)
        nb = "\u00a0"
        self.assertEqual(lines[2][0], f"E96 604{nb}\u03a9 (+0,7{nb}%, 19,9{nb}mA): blau, schwarz, "
                                      "gelb, schwarz, braun")
        self.assertEqual(lines[2][1], ["blue", "black", "yellow", "black", "brown"])

    def test_12_volts_at_20_milliamps_solve_in_german_with_a_comma(self):
        WebDriverWait(self.driver, PATIENCE).until(lambda d: model_mark(d) == ",")
        self.assertEqual(self.status(), "Geben Sie zwei Werte ein, etwa \u201e12\u201c, "
                         "\u201e1,5\u00a0V\u201c, \u201e220mA\u201c oder \u201e4k7\u201c.")
        self.keys("12", TAB, "20m", ENTER)
        self.assertEqual(self.texts(), ["12", "20m", "600 \u03a9", "240 mW"])
        self.assertTrue(self.status().startswith("Berechnet aus Spannung und Strom."),
                        self.status())
        # The comma starts a fraction, in what is typed and in what is written.
        self.field("clear").click()
        self.keys("12", TAB, TAB, "4,7k", ENTER)
        self.assertEqual(self.texts(), ["12", "2,55319 mA", "4,7k", "30,6383 mW"])
        self.assertTrue(self.status().startswith("Berechnet aus Spannung und Widerstand."),
                        self.status())


class PhoneCase(PageCase):
    """A phone, 360 pixels wide, touched with a finger."""

    phone = True

    def tap(self, element):
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to(element).pointer_down().pointer_up()
        actions.perform()

    def key(self, text):
        return self.driver.find_element(By.CSS_SELECTOR, f".keys button[data-text='{text}']")

    def empty(self, name):
        """Taps the field and empties it."""
        self.tap(self.field(name))
        self.chord(Keys.CONTROL, "a")
        self.keys(BACKSPACE)

    def type_with_keys(self, text):
        """Types text as a phone's keyboard of digits would, with the row of keys for the rest."""
        for character in text:
            if character in KEY_TEXTS:
                self.tap(self.key(character))
            else:
                self.keys(character)

    def check_key_names(self, row, names):
        """What assistive software calls the row of keys, and each key, in the row's order."""
        group = self.accessible("group", row)
        buttons = self.driver.execute_script(
            "return [...document.querySelectorAll('.keys button')].map((k) => k.dataset.text)")
        self.assertEqual(buttons, KEY_TEXTS)
        for text, name in zip(KEY_TEXTS, names):
            node = self.accessible("button", name)
            self.assertIn(node["nodeId"], group.get("childIds", []), f"{text} ({name})")


class LanguageLists(unittest.TestCase):
    """Browsers whose first language is not one Brevant speaks, or not even a language tag."""

    def test_the_whole_list_chooses_the_language_and_the_first_valid_tag_the_mark(self):
        server = Server(SITE)
        self.addCleanup(server.stop)
        cases = [("ja,de", "de", "."), ("x-bad!,de-DE", "de", ","), ("1234,fr,de", "fr", ",")]
        for languages, spoken, mark in cases:
            with self.subTest(languages):
                driver = start_browser(language=languages)
                try:
                    open_page(driver, server.url)
                    self.assertEqual(driver.execute_script("return navigator.languages"),
                                     languages.split(","))
                    self.assertEqual(driver.execute_script(
                        "return document.documentElement.lang"), spoken)
                    # The first key settles the mark before it is read.
                    ActionChains(driver).send_keys("1").perform()
                    self.assertEqual(model_mark(driver), mark)
                finally:
                    quit_browser(driver)


class Phone(PhoneCase):
    def viewport(self, width):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": 740, "deviceScaleFactor": 2, "mobile": True})

    def test_the_layout_fits_a_phone_from_320_pixels_up(self):
        self.addCleanup(self.viewport, 360)
        for width in (360, 320):
            with self.subTest(width=width):
                self.viewport(width)
                sizes = self.driver.execute_script("""
                    const rect = (e) => e.getBoundingClientRect();
                    return {
                        overflow: document.documentElement.scrollWidth - innerWidth,
                        targets: [...document.querySelectorAll('input, button')].map((e) =>
                            [e.id || e.textContent, rect(e).width, rect(e).height]),
                        fonts: [...document.querySelectorAll('input')].map((e) =>
                            parseFloat(getComputedStyle(e).fontSize)),
                    };""")
                self.assertLessEqual(sizes["overflow"], 0)
                for name, w, h in sizes["targets"]:
                    self.assertGreaterEqual(min(w, h), 48, f"{name} is {w:.0f}x{h:.0f}")
                # 16 px text in the fields, so that a phone does not zoom in on focus.
                self.assertTrue(all(size >= 16 for size in sizes["fonts"]), sizes["fonts"])

    def test_the_fields_ask_for_a_keyboard_of_digits_that_changes_nothing(self):
        for name in FIELDS:
            field = self.field(name)
            for attribute, value in (("inputmode", "decimal"), ("autocapitalize", "none"),
                                     ("autocorrect", "off"), ("spellcheck", "false"),
                                     ("enterkeyhint", "go")):
                self.assertEqual(field.get_dom_attribute(attribute), value, f"{name} {attribute}")

    def test_the_prefix_keys_type_at_the_caret_and_keep_the_focus(self):
        keys = self.driver.find_elements(By.CSS_SELECTOR, ".keys button")
        self.assertEqual([k.text for k in keys], KEY_TEXTS)
        self.assertTrue(all(k.is_displayed() for k in keys))
        self.tap(self.field("ohms"))
        self.keys("47", Keys.LEFT)
        self.tap(self.key("k"))
        self.assertEqual(self.field("ohms").get_attribute("value"), "4k7")
        self.assertEqual(self.focused(), "ohms")
        self.keys(Keys.END)
        self.tap(self.key("\u03a9"))
        self.assertEqual(self.field("ohms").get_attribute("value"), "4k7\u03a9")
        self.tap(self.field("amps"))
        self.keys("20")
        self.tap(self.key("\u00b5"))
        self.assertEqual(self.status(), "Amps: 20\u00a0\u00b5A")
        # The key replaces a selection, as typing does.
        self.chord(Keys.CONTROL, "a")
        self.tap(self.key("M"))
        self.assertEqual(self.field("amps").get_attribute("value"), "M")
        # With the page all in sight, the status line stays in its place.
        self.assertNotIn("docked", self.field("status").get_attribute("class"))

    def test_the_keys_type_all_the_reader_needs_beside_the_digits(self):
        cases = [
            ("volts", "5\u22122", "3\u00a0V"),
            ("amps", "40m/2", "20\u00a0mA"),
            ("amps", "20\u00b5", "20\u00a0\u00b5A"),
            ("ohms", "4k7+300", "5\u00a0k\u03a9"),
            ("ohms", "1k\u22251k", "500\u00a0\u03a9"),
            ("ohms", "2M2\u03a9", "2.2\u00a0M\u03a9"),
            ("watts", "2\u00d73", "6\u00a0W"),
        ]
        for name, text, readout in cases:
            with self.subTest(text):
                self.empty(name)
                self.type_with_keys(text)
                self.assertEqual(self.field(name).get_attribute("value"), text)
                # The readout's value, before any parts to buy.
                self.assertEqual(self.field(name).get_attribute("title").split(";")[0], readout)
                self.assertEqual(self.focused(), name)

    def test_screen_readers_name_the_keys(self):
        self.check_key_names("Prefixes, unit and operators", [
            "kilo", "mega", "milli", "micro", "ohm", "plus", "minus", "times", "divided by",
            "parallel to"])

    def test_a_phone_solves_12_volts_at_20_milliamps(self):
        self.tap(self.field("volts"))
        self.keys("12")
        self.tap(self.field("amps"))
        self.keys("20")
        self.tap(self.key("m"))
        self.tap(self.field("calculate"))
        self.assertEqual(self.texts(), ["12", "20m", "600 \u03a9", "240 mW"])
        self.driver.execute_script("document.activeElement.blur()")
        self.driver.save_screenshot(SCREENSHOT)


# Where the status line, the focused field and the row of keys are, from the top of what is in
# sight (the visual viewport), and how much is in sight.
IN_SIGHT = """
    const view = visualViewport;
    const place = (e) => {
        const r = e.getBoundingClientRect();
        return { top: r.top - view.offsetTop, bottom: r.bottom - view.offsetTop };
    };
    return {
        height: view.height,
        status: place(document.getElementById('status')),
        field: place(document.activeElement),
        keys: place(document.querySelector('.keys')),
    };"""


class PhoneWithKeyboardUp(PhoneCase):
    """A phone whose on-screen keyboard leaves 360 x 430 pixels of the page in sight."""

    height = 430

    def check_in_sight(self, name, keys=True):
        """The status line is wholly in sight, and above it the focused field, and the keys under
        it where asked."""
        self.assertEqual(self.focused(), name)
        sight = self.driver.execute_script(IN_SIGHT)
        self.assertEqual(sight["height"], 430)
        status, field = sight["status"], sight["field"]
        self.assertGreaterEqual(status["top"], 0, sight)
        self.assertLessEqual(status["bottom"], sight["height"] + 0.5, sight)
        self.assertGreaterEqual(field["top"], 0, sight)
        self.assertLessEqual(field["bottom"], status["top"] + 0.5, sight)
        if keys:
            self.assertLessEqual(sight["keys"]["bottom"], status["top"] + 0.5, sight)

    def test_the_status_line_stays_in_sight_above_the_keyboard(self):
        # Each field with a note; the status line names no parts, which have a panel of their own.
        cases = [
            ("watts", "1 W please", "Watts: 1\u00a0W, ignoring \"please\""),
            ("volts", "12 V abc", "Volts: 12\u00a0V, ignoring \"abc\""),
            ("ohms", "4k7 ohne", "Ohms: 4.7\u00a0k\u03a9, ignoring \"ohne\""),
            ("amps", "20 xyz", "Amps: 20\u00a0A, ignoring \"xyz\""),
        ]
        for name, text, said in cases:
            with self.subTest(name):
                self.tap(self.field(name))
                self.type_with_keys(text)
                self.assertTrue(self.status().startswith(said), self.status())
                self.check_in_sight(name)
                # The keys are there to be tapped, and type where the typing is.
                self.tap(self.key("m"))
                self.assertTrue(self.field(name).get_attribute("value").endswith("m"))
                self.check_in_sight(name)
        # Go on the keyboard calculates; the longer status is still in sight, with the field.
        for name in ("watts", "ohms", "amps"):
            self.empty(name)
        self.type_with_keys("20m")
        self.keys(ENTER)
        self.assertTrue(self.status().startswith("Solved from Volts and Amps."), self.status())
        self.check_in_sight("amps", keys=False)

    def test_the_page_scrolls_out_from_under_the_status_line_and_it_goes_back_in_place(self):
        self.tap(self.field("volts"))
        self.keys("12")
        self.tap(self.field("amps"))
        self.keys("20m")
        self.assertIn("docked", self.field("status").get_attribute("class"))
        # Everything below the fields can still be brought out from under the status line.
        self.driver.execute_script(
            "document.getElementById('clear').scrollIntoView({ block: 'nearest' })")
        place = self.driver.execute_script("""
            const r = (id) => document.getElementById(id).getBoundingClientRect();
            return [r('clear').bottom, r('status').top];""")
        self.assertLessEqual(place[0], place[1] + 0.5, place)
        self.tap(self.field("calculate"))
        self.assertEqual(self.texts(), ["12", "20m", "600 \u03a9", "240 mW"])
        # With no field typed in, the keyboard goes, and the status line goes back in its place.
        self.assertNotIn(self.focused(), FIELDS)
        self.assertNotIn("docked", self.field("status").get_attribute("class"))
        self.assertEqual(self.style("status", "position"), "static")


class GermanPhone(PhoneCase):
    language = "de-DE"

    def test_screen_readers_name_the_keys_in_german(self):
        self.check_key_names("Pr\u00e4fixe, Einheit und Rechenzeichen", [
            "Kilo", "Mega", "Milli", "Mikro", "Ohm", "plus", "minus", "mal", "geteilt durch",
            "parallel zu"])


class Offline(unittest.TestCase):
    """The zip, unpacked and served as any static web server would, then the server stopped."""

    def test_the_unpacked_zip_works_from_its_service_worker_with_no_server(self):
        folder = tempfile.mkdtemp(prefix="brevant-zip-")
        self.addCleanup(shutil.rmtree, folder, True)
        with zipfile.ZipFile(ZIP) as z:
            z.extractall(folder)
        (root,) = os.listdir(folder)
        served = os.path.join(folder, root)
        self.assertEqual(sorted(os.listdir(served)), sorted(os.listdir(SITE)))

        server = Server(served)
        driver = start_browser()
        self.addCleanup(quit_browser, driver)
        try:
            open_page(driver, server.url)
            driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                navigator.serviceWorker.ready.then(() => {
                    if (navigator.serviceWorker.controller) { done(); return; }
                    navigator.serviceWorker.addEventListener('controllerchange', () => done());
                });""")
            cached = driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                caches.keys().then((names) => caches.open(names[0]))
                    .then((cache) => cache.keys())
                    .then((requests) => done(requests.map((r) => new URL(r.url).pathname)));""")
            files = sorted(name for name in os.listdir(served) if name != "sw.js")
            self.assertEqual(sorted(cached), sorted(["/"] + ["/" + name for name in files]))
            self.assertEqual(driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                             {"installabilityErrors": []})
        finally:
            server.stop()

        # The network is really gone: what the worker does not hold cannot be fetched.
        failed = driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            fetch('not-cached.txt').then(() => done(false), () => done(true));""")
        self.assertTrue(failed)
        # Reloaded, and opened from the home screen with a query the worker has no file for.
        for url in (None, server.url + "?utm_source=homescreen"):
            with self.subTest(url or "reloaded"):
                if url:
                    driver.get(url)
                else:
                    driver.refresh()
                WebDriverWait(driver, PATIENCE).until(lambda d: d.execute_script(
                    "return performance.getEntriesByName('brevant-interactive').length > 0"))
                ActionChains(driver).send_keys("12", TAB, "20m", ENTER).perform()
                texts = driver.execute_script(
                    "return [...document.querySelectorAll('input')].map((i) => i.value)")
                self.assertEqual(texts, ["12", "20m", "600 \u03a9", "240 mW"])


def main():
    global SITE, ZIP, SCREENSHOT
    SITE, ZIP, SCREENSHOT = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1], verbosity=2)


if __name__ == "__main__":
    main()
