#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A release's web zip as a host serves it: unpacked into a sub-folder of a local http server's folder, opened by
that folder's address in Debian's headless Chromium, and played: every file it asks for is there, F2 starts a
game, and the first apple is where the Linux build puts it, pixel for pixel. Each text file and the .wasm have
their gzip and brotli copies beside them, the same file once unpacked.

Usage: site_test.py ZYUMBRIK-VERSION-web.zip APPLE_BMP
"""
import functools
import gzip
import http.server
import io
import os
import subprocess
import sys
import tempfile
import threading
import zipfile

from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from chromium import QuietHandler, chromium, until  # noqa: E402

ZIP, APPLE_BMP = sys.argv[1], sys.argv[2]
# Where the site lives on its host: neither at the top nor at a name the page could guess.
FOLDER = 'games/zyumbrik 1'
BLACK = (0, 0, 0)
# The run's first apple, the same on every build: (20, 257), 60 x 60, the 61 x 61 picture reduced.
FIRST_APPLE = (20, 257, 60, 60)


def fail(message):
    print(f'site_test.py: {message}', file=sys.stderr)
    sys.exit(1)


def main():
    names = zipfile.ZipFile(ZIP).namelist()
    if 'index.html' not in names:
        fail(f'no index.html at the top of the zip: {names}')
    # No tests, no benchmark page: a page besides index.html is one.
    extra = [n for n in names if (n.endswith('.html') and n != 'index.html') or 'test' in n]
    if extra:
        fail(f'the zip holds more than the site: {extra}')
    check_compressed(ZIP, names)
    apple = Image.open(APPLE_BMP).convert('RGB')
    with tempfile.TemporaryDirectory(prefix='zyumbrik-site-') as host:
        zipfile.ZipFile(ZIP).extractall(os.path.join(host, FOLDER))
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(QuietHandler, directory=host))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        profile = os.path.join(host, 'chromium')
        os.makedirs(profile)
        driver = chromium(profile, '--force-device-scale-factor=1')
        try:
            play(driver, f'http://127.0.0.1:{server.server_address[1]}/{FOLDER.replace(" ", "%20")}/', apple)
        finally:
            driver.quit()
            server.shutdown()
            server.server_close()
    print(f'site_test.py: {os.path.basename(ZIP)} played from /{FOLDER}/: the first apple where Linux puts it')


def check_compressed(path, names):
    """Each of the site's texts and its .wasm has its gzip and brotli copies beside it, which unpack to it."""
    site = zipfile.ZipFile(path)
    texts = [n for n in names if n.endswith(('.html', '.js', '.css', '.wasm', '.webmanifest'))]
    if not texts:
        fail(f'no page in the zip: {names}')
    for name in texts:
        plain = site.read(name)
        for suffix, unpack in (('.gz', gzip.decompress), ('.br', lambda data: subprocess.run(
                ['brotli', '-dc'], input=data, stdout=subprocess.PIPE, check=True).stdout)):
            if name + suffix not in names:
                fail(f'{name} has no {suffix} copy; the zip holds {names}')
            if unpack(site.read(name + suffix)) != plain:
                fail(f'{name}{suffix} does not unpack to {name}')


def play(driver, url, apple):
    driver.get(url)
    field = until(lambda: driver.execute_script(
        'const f = document.querySelector(".field"), r = f && f.getBoundingClientRect();'
        'return r && r.width === 631 ? [r.left, r.top] : null;'), 60)
    if not field:
        fail(f'{url} never showed the game\'s field')
    left, top = int(field[0] + 0.5), int(field[1] + 0.5)

    def shot():
        return Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert('RGB')

    def apple_shown(image):
        x0, y0, width, height = FIRST_APPLE
        for ty in range(height):
            for tx in range(width):
                # The game's nearest neighbour: the source pixel under the target pixel's centre.
                sx, sy = (2 * tx + 1) * 61 // (2 * width), (2 * ty + 1) * 61 // (2 * height)
                if image.getpixel((left + x0 + tx, top + y0 + ty)) != apple.getpixel((sx, sy)):
                    return False
        return True

    if not until(lambda: shot().getpixel((left, top)) == BLACK, 10):
        fail('the field was never painted black')
    ActionChains(driver).send_keys(Keys.F2).perform()
    if not until(lambda: apple_shown(shot()), 20):
        fail('after F2 the first apple is not the picture at (20, 257, 80, 317)')
    if QuietHandler.missing:
        fail(f'the page asked for what the zip does not hold: {QuietHandler.missing}')


if __name__ == '__main__':
    main()
