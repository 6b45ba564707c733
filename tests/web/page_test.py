#!/usr/bin/env python3
"""The web page in a real browser: Debian's headless Chromium, driven through Selenium with real
keys and taps, on the built site served on 127.0.0.1. The README's worked example row by row and
its LED resistor; the keyboard (tab order, Enter, Escape, Clear); each readout as its field's
description and tooltip; the status line as a polite live region; the looks of results and stale
results; the decimal mark and the language from the browser's languages, and a German browser's
page in German; a phone's viewport with the prefix keys; and the zip, unpacked and served, still
solving from its service worker once the server is gone.

    page_test.py SITE ZIP SCREENSHOT

SCREENSHOT is where the phone layout's picture goes (12 V at 20 mA).
"""
import functools
import http.server
import os
import re
import shutil
import sys
import tempfile
import threading
import unittest
import zipfile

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
TAB, ENTER, ESCAPE, SPACE = Keys.TAB, Keys.ENTER, Keys.ESCAPE, Keys.SPACE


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


def start_browser(phone=False, language="en-US"):
    """Headless Chromium with a fresh profile of its own, as a first visit has it."""
    profile = tempfile.mkdtemp(prefix="brevant-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", f"--user-data-dir={profile}", f"--lang={language}"):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to start as root
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    if phone:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": 360, "height": 740, "pixelRatio": 2, "touch": True}})
    else:
        options.add_argument("--window-size=1000,900")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.profile = profile
    return driver


def quit_browser(driver):
    driver.quit()
    shutil.rmtree(driver.profile, ignore_errors=True)


def open_page(driver, url):
    driver.get(url)
    WebDriverWait(driver, 20).until(lambda d: d.execute_script(
        "return performance.getEntriesByName('brevant-interactive').length > 0"))


class PageCase(unittest.TestCase):
    """One browser and one server for the class; a freshly loaded page for each test."""

    phone = False
    language = "en-US"

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.driver = start_browser(cls.phone, cls.language)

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


# Both documents' words the same way: the language, the instruction, the labels of the four
# fields, the buttons' texts and access keys, and the credit lines.
WINDOW_WORDS = """
    const done = arguments[arguments.length - 1];
    const words = (d) => {
        const text = (e) => e.textContent.trim();
        return {
            lang: d.documentElement.lang,
            instruction: text(d.querySelector('.instruction')),
            labels: ['volts', 'amps', 'ohms', 'watts'].map((id) =>
                text(d.querySelector(`label[for=${id}]`))),
            buttons: ['calculate', 'clear'].map((id) => {
                const button = d.getElementById(id);
                return [text(button), button.accessKey];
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
            "Solved from Volts and Amps. Replaced your Ohms 4k7."), self.status())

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
            "Solved from Volts and Ohms. Replaced your Watts 100."), self.status())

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
        self.assertEqual(self.field("volts").get_attribute("title"), "3 V")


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
        self.assertTrue(ohms.startswith("4.7 k\u03a9"), ohms)
        self.assertEqual(self.field("ohms").get_attribute("title"), ohms)
        self.keys(ENTER)
        # A result's readout is the exact value the six digits round.
        self.assertEqual(self.description("Amps"), "2.5531915 mA")
        self.assertEqual(self.field("amps").get_attribute("title"), "2.5531915 mA")
        self.assertEqual(self.description("Volts"), "12 V")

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
    def test_the_mark_is_the_first_languages(self):
        marks = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            import('./brevant.js').then(({ decimalMark }) => done(
                [['en-US'], ['de-DE'], ['fr-FR', 'en'], ['de-CH'], ['en-GB', 'de'], ['pt-BR'],
                 ['x-not a tag'], []].map((languages) => decimalMark(languages))));""")
        self.assertEqual(marks, [".", ",", ",", ".", ".", ",", ".", "."])

    def test_an_english_browser_gives_the_model_a_point(self):
        self.assertEqual(model_mark(self.driver), ".")


class Language(PageCase):
    def test_an_english_browser_keeps_the_words_the_page_is_written_in(self):
        # The file's words are the dialog's, as the build checks; the model's English must not
        # change one of them.
        words = self.window_words()
        self.assertEqual(words["shown"], words["written"])
        self.assertEqual(words["shown"]["lang"], "en")
        self.assertEqual(words["shown"]["buttons"], [["Calculate", "c"], ["Clear", "l"]])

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
        WebDriverWait(self.driver, 5).until(lambda d: model_mark(d) == ",")

    def test_the_first_key_settles_the_mark_before_it_is_read(self):
        self.keys("1")
        self.assertEqual(model_mark(self.driver), ",")

    def test_the_page_speaks_german(self):
        self.assertEqual(self.window_words()["shown"], {
            "lang": "de",
            "instruction": "Zwei bekannte Werte eingeben, um die anderen zu berechnen",
            "labels": ["Spannung", "Strom", "Widerstand", "Leistung"],
            "buttons": [["Berechnen", "b"], ["L\u00f6schen", "l"]],
            "credits": [f"Brevant {shown_version()} \u00b7 Ohmsches Gesetz",
                        "U = R \u00d7 I   P = U \u00d7 I", "\u00a9 2026 die Brevant-Autoren"],
        })
        # What assistive software calls each control follows its label or its text.
        for role, name in (("textbox", "Spannung"), ("textbox", "Strom"),
                           ("textbox", "Widerstand"), ("textbox", "Leistung"),
                           ("button", "Berechnen"), ("button", "L\u00f6schen")):
            self.accessible(role, name)

    def test_the_access_keys_are_the_german_buttons_letters(self):
        self.keys("12", TAB, "20m")
        self.chord(Keys.ALT, "b")
        self.assertEqual(self.texts(), ["12", "20m", "600 \u03a9", "240 mW"])
        self.chord(Keys.ALT, "l")
        self.assertEqual(self.texts(), ["", "", "", ""])

    def test_12_volts_at_20_milliamps_solve_in_german_with_a_comma(self):
        WebDriverWait(self.driver, 5).until(lambda d: model_mark(d) == ",")
        self.assertEqual(self.status(), "Geben Sie zwei Werte ein, etwa 12, 1,5 V, 220mA oder 4k7.")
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


class Phone(PageCase):
    phone = True

    def tap(self, element):
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to(element).pointer_down().pointer_up()
        actions.perform()

    def key(self, text):
        return self.driver.find_element(By.CSS_SELECTOR, f".keys button[data-text='{text}']")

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

    def test_the_fields_ask_for_a_plain_keyboard_that_changes_nothing(self):
        for name in FIELDS:
            field = self.field(name)
            for attribute, value in (("inputmode", "text"), ("autocapitalize", "none"),
                                     ("autocorrect", "off"), ("spellcheck", "false"),
                                     ("enterkeyhint", "go")):
                self.assertEqual(field.get_dom_attribute(attribute), value, f"{name} {attribute}")

    def test_the_prefix_keys_type_at_the_caret_and_keep_the_focus(self):
        keys = self.driver.find_elements(By.CSS_SELECTOR, ".keys button")
        self.assertEqual([k.text for k in keys], ["k", "M", "m", "\u00b5", "\u03a9"])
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
        driver.refresh()
        WebDriverWait(driver, 20).until(lambda d: d.execute_script(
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
