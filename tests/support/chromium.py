# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser tests and benchmarks share: Debian's headless Chromium driven through chromedriver, a quiet
local http server's handler, and polling until something holds."""
import http.server
import io
import os
import sys
import time
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# No network but the page's own: Chromium's background connections are refused here anyway, and its first run,
# component updates and sync would try them.
FLAGS = ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync', '--window-size=1000,700')


# The benchmarks' probe of when the page's presentations reach the screen, which the browser runs before any of the
# page's scripts (Page.addScriptToEvaluateOnNewDocument). Every presentation ends in a canvas's putImageData, on the
# page's thread or in the worker that paints the field; the probe notes the next animation frame of that thread.
# zyumbrikPaints.firstFrame: the first frame, in ms from the start of the navigation; with measure set, waits:
# each presentation's wait for its frame, in ms.
PAINT_PROBE = '''
(() => {
  const paints = window.zyumbrikPaints = { firstFrame: null, measure: false, waits: [] };
  const noted = (put, painted) => {
    if (paints.firstFrame === null)
      paints.firstFrame = painted - performance.timeOrigin;
    else if (paints.measure)
      paints.waits.push(painted - put);
  };
  // Run in each context that paints: times on the clock that every context shares.
  function hook(Context, report) {
    const put = Context.prototype.putImageData;
    Context.prototype.putImageData = function (...args) {
      const at = performance.timeOrigin + performance.now();
      requestAnimationFrame(() => report(at, performance.timeOrigin + performance.now()));
      return put.apply(this, args);
    };
  }
  hook(CanvasRenderingContext2D, noted);
  // A worker of the page starts with the hook, and reports to the page; the page's own workers post nothing.
  const PageWorker = window.Worker;
  window.Worker = function (url, options) {
    const report = '(at, painted) => postMessage({ zyumbrikPaint: [at, painted] })';
    const source = `(${hook})(OffscreenCanvasRenderingContext2D, ${report});
                    importScripts(${JSON.stringify(String(url))});`;
    const worker = new PageWorker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })), options);
    worker.addEventListener('message', ({ data }) => data?.zyumbrikPaint && noted(...data.zyumbrikPaint));
    return worker;
  };
})();
'''


def chromium(temp, *flags, console=False):
    """Chromium with the common flags and the caller's own; TMPDIR is temp, a folder of the caller's, because
    Chromium leaves its singleton socket's directory there when it ends. console: keep the page's console log."""
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in FLAGS + flags:
        options.add_argument(flag)
    if console:
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver', env={**os.environ, 'TMPDIR': temp}),
                            options=options)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves a folder and keeps quiet, but remembers what was asked for and not found (in its class's missing)."""
    missing = []

    def log_message(self, *args):
        pass

    def send_error(self, code, *args, **kwargs):
        type(self).missing.append((code, self.path))
        super().send_error(code, *args, **kwargs)


def until(condition, timeout, step=0.05):
    """Polls condition until it gives something true, or timeout seconds pass; returns its last answer."""
    deadline = time.monotonic() + timeout
    while True:
        answer = condition()
        if answer or time.monotonic() > deadline:
            return answer
        time.sleep(step)


def page_test_arguments():
    """A page test's WEB_BUILD_DIR, APPLE_BMP and optional SHOT_DIR, taken off the command line so that unittest
    sees only its own; exits 77 (skipped) when no browser build is given."""
    build, apple = sys.argv[1], sys.argv[2]
    if not build:
        print('Skipped: no browser build to test (scripts/test builds it with scripts/web).')
        sys.exit(77)
    shots = sys.argv[3] if len(sys.argv) > 3 and not sys.argv[3].startswith('-') else None
    del sys.argv[1:4 if shots else 3]
    return build, apple, shots


def screenshot(driver, folder, name):
    """What the browser shows, as RGB; kept as folder/name.png where a folder is given."""
    image = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert('RGB')
    if folder:
        os.makedirs(folder, exist_ok=True)
        image.save(os.path.join(folder, f'{name}.png'))
    return image


class KeepingResult(unittest.TextTestResult):
    """Has a failing test keep what shows its failure, as the failure comes (the browser still open): a test with
    a keep(which) method keeps it in a folder and says where, and the failure's line names that folder."""

    def addFailure(self, test, err):
        super().addFailure(test, self.kept(test, test, err))

    def addError(self, test, err):
        super().addError(test, self.kept(test, test, err))

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err and self.kept(test, subtest, err))

    @staticmethod
    def kept(test, which, err):
        keep = getattr(test, 'keep', None)
        if not keep:
            return err
        try:
            folder = keep(which)
        except Exception as e:  # a browser that has gone keeps nothing, and the failure says so
            folder = f'nothing ({e.__class__.__name__}: {str(e).splitlines()[0] if str(e) else ""})'
        value = err[1]
        note = f' [kept in {folder}]'
        if isinstance(getattr(value, 'msg', None), str):
            value.msg += note  # Selenium's exceptions say their msg
        value.args = (f'{value.args[0] if value.args else ""}{note}', *value.args[1:])
        return err


def run_page_tests(shots):
    """Runs the script's tests and exits with their verdict; a passing run's screenshots go, unless a developer
    keeps them to look at (ZYUMBRIK_KEEP_SHOTS). A test's own folder of them is the test's to remove."""
    runner = unittest.TextTestRunner(verbosity=2, resultclass=KeepingResult)
    result = unittest.main(testRunner=runner, exit=False).result
    if shots and result.wasSuccessful() and not os.environ.get('ZYUMBRIK_KEEP_SHOTS'):
        for name in os.listdir(shots) if os.path.isdir(shots) else ():
            if os.path.isfile(os.path.join(shots, name)):
                os.remove(os.path.join(shots, name))
    sys.exit(0 if result.wasSuccessful() else 1)
