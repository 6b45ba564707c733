#!/usr/bin/env python3
"""Time to an interactive page in headless Chromium: the calculator's site against a bare HTML
page with four fields and two buttons, side by side in one browser, alternating, each load a
first visit (no HTTP cache, no service worker). A page is interactive once it has painted its
content, and the calculator only once its script has also marked 'brevant-interactive', when the
model answers. Goal: a ratio of the medians of at most 1.5.

    web_startup_bench.py SITE BARE_PAGE [RUNS]
"""
import functools
import http.server
import os
import shutil
import statistics
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

# Milliseconds from the start of the navigation to the page answering, or null until it does.
READY = """
    const painted = performance.getEntriesByName('first-contentful-paint')[0];
    const mark = performance.getEntriesByName('brevant-interactive')[0];
    return painted && (!arguments[0] || mark)
        ? Math.max(painted.startTime, mark ? mark.startTime : 0) : null;"""


def main():
    site, bare, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 15
    root = tempfile.mkdtemp(prefix="brevant-startup-")
    profile = tempfile.mkdtemp(prefix="brevant-chromium-")
    try:
        shutil.copytree(site, os.path.join(root, "site"))
        os.mkdir(os.path.join(root, "bare"))
        shutil.copyfile(bare, os.path.join(root, "bare", "index.html"))

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

        httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                functools.partial(Quiet, directory=root))
        threading.Thread(target=httpd.serve_forever, daemon=True).start()
        base = f"http://127.0.0.1:{httpd.server_address[1]}/"

        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless", "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", f"--user-data-dir={profile}", "--window-size=1000,900"):
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        try:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
            pages = [("calculator", base + "site/", True), ("bare page", base + "bare/", False)]
            times = {name: [] for name, _, _ in pages}
            # One warm-up each, then alternate, so that drift in the machine falls on both alike.
            for i in range(-1, runs):
                for name, url, calculator in pages:
                    driver.get("about:blank")
                    driver.get(url)
                    ms = WebDriverWait(driver, 20).until(
                        lambda d: d.execute_script(READY, calculator))
                    if i >= 0:
                        times[name].append(ms)
        finally:
            driver.quit()
            httpd.shutdown()
            httpd.server_close()
    finally:
        shutil.rmtree(root, ignore_errors=True)
        shutil.rmtree(profile, ignore_errors=True)

    ours, theirs = statistics.median(times["calculator"]), statistics.median(times["bare page"])
    print(f"median of {runs} runs           {'calculator':>12} {'bare page':>12} {'ratio':>8}")
    print(f"navigation to interactive {ours:9.1f} ms {theirs:9.1f} ms {ours / theirs:8.2f}")
    print("goal: at most 1.5")
    return 0 if ours <= 1.5 * theirs else 1


if __name__ == "__main__":
    sys.exit(main())
