#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build as a game to install and play offline: its manifest and icons as Chromium reads them, the
service worker's kept files playing the game with the server gone, a new build taking their place, and the page as
before where there are no service workers. The page is served over http://127.0.0.1 from a folder below the
server's root, as any host may put it, in Debian's headless Chromium driven through chromedriver.

Usage: installed_test.py WEB_BUILD_DIR APPLE_BMP [SHOT_DIR] [unittest arguments...]
Exits 77 (skipped) when WEB_BUILD_DIR is empty. SHOT_DIR keeps the screenshots of a failing run (of every run
with ZYUMBRIK_KEEP_SHOTS set).
"""
import functools
import http.server
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.request

from PIL import Image
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from chromium import (QuietHandler, chromium, page_test_arguments, run_page_tests, screenshot,  # noqa: E402
                      until)

BUILD, APPLE_BMP, SHOTS = page_test_arguments()

# What writes the service worker at build time, run here again on a copy of the page.
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'platform', 'web')
SERVICE_WORKER = 'service-worker.js'
# Where the page lives on its server: any folder, not the root.
FOLDER = 'games/zyumbrik/'

BLACK, GREEN = (0, 0, 0), (0, 128, 0)
FIELD_W = 631
# Where the run's first apple lands, the same on every build: (20, 257), 60 x 60.
FIRST_APPLE = (20, 257, 60, 60)


def worker(folder):
    """The cache's name and the files kept, as the build wrote them into the page's service worker."""
    with open(os.path.join(folder, SERVICE_WORKER), encoding='utf-8') as f:
        text = f.read()
    cache = re.search(r"^const CACHE = '([^']+)';$", text, re.M).group(1)
    kept = re.findall(r"'([^']+)'", re.search(r'^const KEPT = \[(.*)\];$', text, re.M).group(1))
    return cache, kept


def rebuild_worker(folder):
    """Writes the folder's service worker again from its files, as the build does; returns its cache's name."""
    _, kept = worker(folder)
    subprocess.run(['cmake', f'-DPAGE={folder}', f'-DKEPT={",".join(kept)}',
                    f'-DTEMPLATE={os.path.join(SOURCE, "page", "service-worker.js.in")}',
                    '-P', os.path.join(SOURCE, 'ServiceWorker.cmake')], check=True)
    return worker(folder)[0]


class Server:
    """The page's files in FOLDER of an http.server on 127.0.0.1, which a test can stop halfway."""

    def __init__(self, page):
        self.root = tempfile.TemporaryDirectory(prefix='zyumbrik-host-')
        os.makedirs(os.path.join(self.root.name, os.path.dirname(FOLDER.rstrip('/'))))
        os.symlink(os.path.abspath(page), os.path.join(self.root.name, FOLDER.rstrip('/')))
        self.http = http.server.ThreadingHTTPServer(
            ('127.0.0.1', 0), functools.partial(QuietHandler, directory=self.root.name))
        threading.Thread(target=self.http.serve_forever, daemon=True).start()
        self.url = f'http://127.0.0.1:{self.http.server_address[1]}/{FOLDER}'
        self.running = True

    def stop(self):
        if self.running:
            self.running = False
            self.http.shutdown()
            self.http.server_close()
            self.root.cleanup()


class InstalledTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.apple = Image.open(APPLE_BMP).convert('RGB')

    def setUp(self):
        self.shots = 0
        self.serve(BUILD)
        temp = tempfile.TemporaryDirectory(prefix='zyumbrik-chromium-', ignore_cleanup_errors=True)
        self.addCleanup(temp.cleanup)
        self.driver = chromium(temp.name, '--force-device-scale-factor=1', console=True)
        self.addCleanup(self.driver.quit)

    def serve(self, page):
        self.server = Server(page)
        self.addCleanup(self.server.stop)
        self.page = page

    def field(self):
        """The field's place on the screen once its window is shown and painted black, or None."""
        return until(lambda: self.driver.execute_script(
            'const f = document.querySelector(".field"), r = f && f.getBoundingClientRect();'
            'return r && r.width === 631 ? [r.left, r.top] : null;'), 120)

    def visit(self, go):
        """Opens the page (go() navigates) and waits for the game's field."""
        go()
        self.origin = self.field()
        self.assertTrue(self.origin, 'the game showed no field in 120 s')

    def kept(self):
        """The caches' names, each with the files it keeps (relative to the page), once the page's own worker
        controls the page."""
        return self.driver.execute_script('''
            if (!navigator.serviceWorker.controller)
              return null;
            const folder = new URL('.', location.href).href, kept = {};
            return caches.keys().then(names => Promise.all(names.map(name => caches.open(name)
              .then(cache => cache.keys())
              .then(requests => kept[name] = requests.map(r => r.url.replace(folder, '')).sort()))))
              .then(() => kept);''')

    def wait_kept(self, cache):
        """Waits until the page's files are kept under cache and under no other name."""
        _, files = worker(self.page)
        found = until(lambda: (lambda k: k if k == {cache: sorted(files)} else None)(self.kept()), 60, 0.2)
        self.assertEqual(found, {cache: sorted(files)}, f'not kept, or not only, under {cache}: {self.kept()}')

    def offline(self):
        """No network at all: the server is gone and Chromium is told it is offline."""
        self.server.stop()
        self.driver.execute_cdp_cmd('Network.enable', {})
        self.driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})

    def shot(self):
        self.shots += 1
        return screenshot(self.driver, SHOTS, f'{self.id().split(".")[-1]}-{self.shots}')

    def pixel(self, image, x, y):
        # A canvas at a half pixel is drawn from the next whole one.
        return image.getpixel((int(self.origin[0] + 0.5) + x, int(self.origin[1] + 0.5) + y))

    def first_apple_shown(self, image):
        """Whether the field shows the worm and the first apple where the Linux build puts them."""
        left, top, width, height = FIRST_APPLE
        for ty in range(height):
            for tx in range(width):
                # The game's nearest neighbour: the source pixel under the target pixel's centre.
                sx, sy = (2 * tx + 1) * 61 // (2 * width), (2 * ty + 1) * 61 // (2 * height)
                if self.pixel(image, left + tx, top + ty) != self.apple.getpixel((sx, sy)):
                    return False
        return any(self.pixel(image, x, 42) == GREEN for x in range(30, 60))

    def assert_plays(self):
        ActionChains(self.driver).send_keys(Keys.F2).perform()
        self.assertTrue(until(lambda: self.first_apple_shown(self.shot()), 15),
                        'F2 showed no worm, or not the first apple at (20, 257, 80, 317)')

    def test_chromium_reports_the_page_installable(self):
        self.visit(lambda: self.driver.get(self.server.url + 'index.html'))
        self.wait_kept(worker(BUILD)[0])
        self.assertEqual(self.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {}),
                         {'installabilityErrors': []})
        answer = self.driver.execute_cdp_cmd('Page.getAppManifest', {})
        self.assertEqual(answer['url'], self.server.url + 'manifest.webmanifest')
        self.assertEqual(answer['errors'], [])
        manifest = json.loads(answer['data'])
        self.assertEqual(manifest['name'], 'Зюмбрик')
        self.assertIn(manifest['display'], ('standalone', 'fullscreen'))
        self.assertEqual((manifest['orientation'], manifest['background_color'], manifest['theme_color']),
                         ('landscape', '#000000', '#000000'))
        # Addresses relative to the page's folder, wherever a host puts it.
        self.assertEqual((manifest['start_url'], manifest['scope']), ('./', './'))
        self.assertEqual(self.driver.execute_script(
            'return [...document.querySelectorAll("meta[name=theme-color], meta[name=viewport]")]'
            '.map(m => m.content)'), ['width=device-width, initial-scale=1, viewport-fit=cover', '#000000'])
        # Each icon is the apple picture scaled by nearest neighbour (the source pixel under the icon pixel's
        # centre), its black background transparent. The maskable one, which a phone cuts to its own shape, is
        # the picture four times over in the middle of black: its corners are within the circle of 80 % of the
        # icon's width that every shape keeps (the square of 244 pixels has a diagonal of 345, under 410).
        self.assertEqual([(i['sizes'], i['type'], i.get('purpose', 'any')) for i in manifest['icons']],
                         [('192x192', 'image/png', 'any'), ('512x512', 'image/png', 'any'),
                          ('512x512', 'image/png', 'maskable')])
        for icon in manifest['icons']:
            with urllib.request.urlopen(self.server.url + icon['src']) as response:
                image = Image.open(io.BytesIO(response.read())).convert('RGBA')
            size = int(icon['sizes'].split('x')[0])
            self.assertEqual(image.size, (size, size))
            wrong = 0
            for y in range(size):
                for x in range(size):
                    if icon.get('purpose') == 'maskable':
                        inside = 134 <= x < 134 + 244 and 134 <= y < 134 + 244
                        expected = (*self.apple.getpixel(((x - 134) // 4, (y - 134) // 4)), 255) if inside else \
                            (0, 0, 0, 255)
                    else:
                        colour = self.apple.getpixel(((2 * x + 1) * 61 // (2 * size), (2 * y + 1) * 61 // (2 * size)))
                        expected = (0, 0, 0, 0) if colour == BLACK else (*colour, 255)
                    wrong += image.getpixel((x, y)) != expected
            self.assertEqual(wrong, 0, f'{icon["src"]} is not the apple')

    def test_after_one_visit_the_page_plays_offline(self):
        self.visit(lambda: self.driver.get(self.server.url + 'index.html'))
        self.wait_kept(worker(BUILD)[0])
        self.offline()
        # The page reloaded, and the installed page's start: its folder, which no file of the build is named.
        for name, go in (('a reload', self.driver.refresh), ('the start', lambda: self.driver.get(self.server.url))):
            with self.subTest(name):
                self.visit(go)
                self.assert_plays()
        # Without its worker the page does not open at all: no other cache keeps it.
        self.driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        try:
            self.driver.refresh()
            opened = until(lambda: self.driver.execute_script('return !!document.querySelector(".field")'), 3)
        except WebDriverException:
            opened = False
        self.assertFalse(opened, 'the page opened offline without its service worker')

    def test_where_there_are_no_service_workers_the_page_plays_as_before(self):
        # As in a browser without them: the page must not need them to start.
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                    {'source': 'delete Navigator.prototype.serviceWorker;'})
        self.visit(lambda: self.driver.get(self.server.url + 'index.html'))
        self.assertFalse(self.driver.execute_script('return "serviceWorker" in navigator'))
        self.assert_plays()
        self.assertEqual(self.driver.execute_script('return caches.keys()'), [])
        self.assertEqual([e['message'] for e in self.driver.get_log('browser') if e['level'] == 'SEVERE'], [])

    def test_a_new_build_replaces_the_kept_files_on_the_next_visit(self):
        page = tempfile.TemporaryDirectory(prefix='zyumbrik-page-')
        self.addCleanup(page.cleanup)
        first, kept = worker(BUILD)
        for file in kept + [SERVICE_WORKER]:
            shutil.copy(os.path.join(BUILD, file), page.name)
        self.server.stop()
        self.serve(page.name)
        url = self.server.url + 'index.html'
        self.visit(lambda: self.driver.get(url))
        self.wait_kept(first)
        # The next build: its style says which build it is.
        with open(os.path.join(page.name, 'page.css'), 'a', encoding='utf-8') as f:
            f.write(':root { --build: "next"; }\n')
        later = rebuild_worker(page.name)
        self.assertNotEqual(later, first)
        build = 'return getComputedStyle(document.documentElement).getPropertyValue("--build")'
        # The next visit still plays the kept build, while the new worker keeps the new build's files and
        # drops the old ones.
        self.visit(lambda: self.driver.get(url))
        self.assertEqual(self.driver.execute_script(build), '')
        self.wait_kept(later)
        # And from then on the new build is the page, with no network too.
        self.offline()
        self.visit(self.driver.refresh)
        self.assertEqual(self.driver.execute_script(build), '"next"')
        self.assert_plays()


class CacheNameTest(unittest.TestCase):
    """The service worker as the build writes it, with no browser."""

    def test_the_cache_is_named_by_the_contents_of_every_kept_file(self):
        with tempfile.TemporaryDirectory(prefix='zyumbrik-page-') as page:
            cache, kept = worker(BUILD)
            for file in kept + [SERVICE_WORKER]:
                shutil.copy(os.path.join(BUILD, file), page)
            # The same files give the same worker, byte for byte: no clock, no path, no machine in it.
            self.assertEqual(rebuild_worker(page), cache)
            with open(os.path.join(BUILD, SERVICE_WORKER), 'rb') as built, \
                    open(os.path.join(page, SERVICE_WORKER), 'rb') as again:
                self.assertEqual(built.read(), again.read())
            # One byte changed anywhere, a new name.
            names = {cache}
            for file in kept:
                with self.subTest(file):
                    path = os.path.join(page, file)
                    with open(path, 'rb') as f:
                        data = f.read()
                    with open(path, 'wb') as f:
                        f.write(data[:-1] + bytes([data[-1] ^ 1]))
                    names.add(rebuild_worker(page))
                    self.assertEqual(len(names), 1 + 1 + kept.index(file), f'{file} changed and the name did not')
                    with open(path, 'wb') as f:
                        f.write(data)
            self.assertEqual(rebuild_worker(page), cache)


if __name__ == '__main__':
    run_page_tests(SHOTS)
