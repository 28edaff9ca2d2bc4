#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build as a player meets it: the real page served over http://127.0.0.1, in Debian's headless
Chromium driven through chromedriver; keys typed as a player types them, screenshots read back pixel by pixel.

Usage: page_test.py WEB_BUILD_DIR APPLE_BMP [SHOT_DIR] [unittest arguments...]
Exits 77 (skipped) when WEB_BUILD_DIR is empty. SHOT_DIR keeps the screenshots of a failing run (of every run
with ZYUMBRIK_KEEP_SHOTS set).
"""
import functools
import http.server
import io
import os
import sys
import tempfile
import threading
import time
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

BUILD, APPLE_BMP = sys.argv[1], sys.argv[2]
if not BUILD:
    print('Skipped: no browser build to test (scripts/test builds it with scripts/web).')
    sys.exit(77)
SHOTS = sys.argv[3] if len(sys.argv) > 3 and not sys.argv[3].startswith('-') else None
del sys.argv[1:4 if SHOTS else 3]

BLACK, GREEN = (0, 0, 0), (0, 128, 0)
FIELD_W, FIELD_H = 630, 360
# Where the run's first apple lands, the same on every build: (20, 257), 60 x 60.
FIRST_APPLE = (20, 257, 60, 60)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the build's files and keeps quiet, but remembers what the page asked for and did not get."""
    missing = []

    def log_message(self, *args):
        pass

    def send_error(self, code, *args, **kwargs):
        QuietHandler.missing.append((code, self.path))
        super().send_error(code, *args, **kwargs)


def until(condition, timeout, step=0.05):
    """Polls condition until it gives something true, or timeout seconds pass; returns its last answer."""
    deadline = time.monotonic() + timeout
    while True:
        answer = condition()
        if answer or time.monotonic() > deadline:
            return answer
        time.sleep(step)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = http.server.ThreadingHTTPServer(
            ('127.0.0.1', 0), functools.partial(QuietHandler, directory=BUILD))
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.url = f'http://127.0.0.1:{cls.server.server_address[1]}/index.html'
        apple = Image.open(APPLE_BMP).convert('RGB')
        cls.apple = apple

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()

    def setUp(self):
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        # No network but the page's own: Chromium's background connections are refused here anyway.
        for flag in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--window-size=1000,700', '--force-device-scale-factor=1'):
            options.add_argument(flag)
        # Chromium leaves its singleton socket's directory in TMPDIR when it ends: in one of the test's own.
        temp = tempfile.TemporaryDirectory(prefix='zyumbrik-chromium-', ignore_cleanup_errors=True)
        self.addCleanup(temp.cleanup)
        service = Service('/usr/bin/chromedriver', env={**os.environ, 'TMPDIR': temp.name})
        self.driver = webdriver.Chrome(service=service, options=options)
        self.addCleanup(self.driver.quit)
        self.driver.get(self.url)
        # The field's place on the screen, once its window is shown and painted black.
        self.field = until(lambda: self.driver.execute_script(
            'const f = document.querySelector(".field"), r = f && f.getBoundingClientRect();'
            'return r && r.width === 631 ? [r.left, r.top] : null;'), 30)
        self.assertTrue(self.field, 'the game never showed its field')
        self.shots = 0
        self.assertTrue(until(lambda: self.pixel(self.shot(), 0, 0) == BLACK, 10), 'the field was never painted')

    def shot(self):
        image = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert('RGB')
        if SHOTS:
            self.shots += 1
            os.makedirs(SHOTS, exist_ok=True)
            image.save(os.path.join(SHOTS, f'{self.id().split(".")[-1]}-{self.shots}.png'))
        return image

    def pixel(self, image, x, y):
        # A canvas at a half pixel is drawn from the next whole one.
        return image.getpixel((int(self.field[0] + 0.5) + x, int(self.field[1] + 0.5) + y))

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def field_pixels(self, image):
        """The field's pixels row by row."""
        left, top = int(self.field[0] + 0.5), int(self.field[1] + 0.5)
        return list(image.crop((left, top, left + FIELD_W, top + FIELD_H)).getdata())

    def green(self, image):
        return {(i % FIELD_W, i // FIELD_W) for i, c in enumerate(self.field_pixels(image)) if c == GREEN}

    def text_of(self, selector):
        found = self.driver.find_elements(By.CSS_SELECTOR, selector)
        return [e.text for e in found if e.is_displayed()]

    def box(self, timeout=15):
        """The text of the modal box in front, once there is one."""
        return until(lambda: self.text_of('.box .text'), timeout)

    def answer(self, caption):
        for button in self.driver.find_elements(By.CSS_SELECTOR, '.box .button'):
            if button.text == caption:
                button.click()
                return
        self.fail(f'no button {caption}')

    def apple_mismatches(self, image):
        left, top, width, height = FIRST_APPLE
        wrong = 0
        for ty in range(height):
            for tx in range(width):
                # The game's nearest neighbour: the source pixel under the target pixel's centre.
                sx, sy = (2 * tx + 1) * 61 // (2 * width), (2 * ty + 1) * 61 // (2 * height)
                wrong += self.pixel(image, left + tx, top + ty) != self.apple.getpixel((sx, sy))
        return wrong

    def new_game(self):
        self.keys(Keys.F2)
        self.assertTrue(until(lambda: self.text_of('.label') and 'Счёт:' in self.text_of('.label'), 10),
                        'no score after F2')

    def settings(self, speed):
        self.keys(Keys.F9)
        edit = until(lambda: [e for e in self.driver.find_elements(By.CSS_SELECTOR, '.dialog .spin')
                              if e.is_displayed()], 10)
        self.assertTrue(edit, 'F9 opened no settings')
        edit[0].clear()
        edit[0].send_keys(str(speed))
        ok = [b for b in self.driver.find_elements(By.CSS_SELECTOR, '.dialog .button') if b.text == 'Так точно']
        ok[0].click()
        self.assertTrue(until(lambda: not self.text_of('.dialog .caption'), 10), 'the settings did not close')

    def test_window_parts_and_black_field(self):
        self.assertEqual(self.driver.title, 'З ю м б р и к')
        # Every file the page asks for is in the build, its icon among them.
        self.assertEqual(QuietHandler.missing, [])
        self.assertEqual(self.driver.execute_script(
            'return fetch(document.querySelector("link[rel=icon]").href).then(r => r.ok && r.headers.get("Content-Type"))'),
            'image/png')
        self.assertEqual(self.text_of('.window .caption'), ['З ю м б р и к'])
        self.assertEqual(self.text_of('.menubar .title'), ['Игра', '?'])
        # Every command with its shortcut.
        self.driver.find_elements(By.CSS_SELECTOR, '.menu .title')[0].click()
        items = [(i.find_element(By.CSS_SELECTOR, '.text').text, i.find_element(By.CSS_SELECTOR, '.shortcut').text)
                 for i in self.driver.find_elements(By.CSS_SELECTOR, '.menu.open .item')]
        self.assertEqual(items, [('Новая', 'F2'), ('Прекратить', 'F4'), ('Пауза', 'F3'), ('Настроить', 'F9'),
                                 ('Выход', 'Ctrl+X')])
        self.driver.find_elements(By.CSS_SELECTOR, '.menu .title')[1].click()
        items = [i.find_element(By.CSS_SELECTOR, '.text').text
                 for i in self.driver.find_elements(By.CSS_SELECTOR, '.menu.open .item')]
        self.assertEqual(items, ['Как играть?', 'Как настроить?', 'Другие игры', 'О...'])
        self.driver.find_elements(By.CSS_SELECTOR, '.menu .title')[1].click()
        image = self.shot()
        wrong = [(i % FIELD_W, i // FIELD_W) for i, c in enumerate(self.field_pixels(image)) if c != BLACK]
        self.assertEqual(wrong[:5], [], 'the field is not black')
        # The box's last column and row are not field: they show the window's background.
        face = self.pixel(image, 630, 0)
        self.assertNotEqual(face, BLACK)
        self.assertTrue(all(self.pixel(image, 630, y) == face for y in range(361)))
        self.assertTrue(all(self.pixel(image, x, 360) == face for x in range(631)))
        self.assertEqual(self.text_of('.label'), [], 'a label shows before any game')

    def test_new_game_shows_the_worm_and_the_first_apple_as_on_linux(self):
        self.keys(Keys.F2)
        image = until(lambda: (lambda i: i if self.apple_mismatches(i) == 0 and self.green(i) else None)(self.shot()),
                      15)
        self.assertTrue(image, 'the first apple is not the picture at (20, 257, 80, 317)')
        self.assertEqual(self.text_of('.label'), ['Счёт:', '0'])
        green = self.green(image)
        self.assertEqual({y for _, y in green}, set(range(39, 46)))
        for y in range(39, 46):
            row = sorted(x for x, gy in green if gy == y)
            expected = 39 if y in (39, 45) else 41
            self.assertEqual(len(row), row[-1] - row[0] + 1, f'row {y} is broken')
            self.assertIn(len(row), (expected, expected + 1), f'row {y}')
        left, top, width, height = FIRST_APPLE
        for x, y in ((left - 1, top - 1), (left + width, top + height), (left, top), (left + width - 1, top)):
            self.assertEqual(self.pixel(image, x, y), BLACK, f'{x},{y}')

    def test_a_held_arrow_turns_the_worm_and_its_release_straightens_it(self):
        self.new_game()
        # A short press, a quarter of a circle or so: held on, the worm would circle into itself.
        ActionChains(self.driver).key_down(Keys.ARROW_RIGHT).pause(0.6).key_up(Keys.ARROW_RIGHT).perform()
        # Clockwise on the screen: the worm heads down, below the rows it started on.
        self.assertTrue(until(lambda: any(y > 50 for _, y in self.green(self.shot())), 10), 'Right did not turn it')
        # Straight again: over the next steps the head moves along one line.
        heads = []
        for _ in range(3):
            before = self.green(self.shot())
            time.sleep(0.4)
            fresh = self.green(self.shot()) - before
            self.assertTrue(fresh, 'the worm stopped')
            heads.append((sum(x for x, _ in fresh) / len(fresh), sum(y for _, y in fresh) / len(fresh)))
        (x0, y0), (x1, y1), (x2, y2) = heads
        cross = (x1 - x0) * (y2 - y1) - (y1 - y0) * (x2 - x1)
        span = ((x2 - x0) ** 2 + (y2 - y0) ** 2) ** 0.5
        self.assertLess(abs(cross) / max(span, 1), 3, f'the head turned on after the release: {heads}')

    def test_leaving_the_page_pauses_and_f3_resumes(self):
        self.new_game()
        game = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        self.driver.switch_to.window(game)
        self.assertTrue(until(lambda: 'Пауза. F3 для продолжения.' in self.text_of('.label'), 10), 'no pause notice')
        still = self.green(self.shot())
        time.sleep(0.5)
        self.assertEqual(self.green(self.shot()), still, 'the worm moved while paused')
        self.keys(Keys.F3)
        self.assertTrue(until(lambda: self.green(self.shot()) != still, 10), 'F3 did not resume')
        self.assertNotIn('Пауза. F3 для продолжения.', self.text_of('.label'))

    def test_settings_speed_takes_effect_and_a_crash_shows_the_message(self):
        # At the slowest speed the worm needs about twenty seconds to reach the right edge.
        self.settings(1)
        self.new_game()
        start = max(x for x, _ in self.green(self.shot()))
        time.sleep(1)
        slow = max(x for x, _ in self.green(self.shot())) - start
        self.assertLess(slow, 100)
        self.keys(Keys.F4)
        self.assertEqual(self.box(), ['Игра только начинается...'])
        self.answer('Да')
        # At the fastest it is there at once: the crash message.
        self.settings(39)
        self.new_game()
        self.assertEqual(self.box(8), ['Червяк разбился(Amen...)'])
        self.answer('OK')
        self.assertTrue(until(lambda: not self.text_of('.box .text'), 5))

    def test_the_browsers_own_meaning_of_the_games_keys_gives_way(self):
        self.driver.execute_script('''
            window.prevented = [];
            window.addEventListener('keydown', e => window.prevented.push([e.code, e.ctrlKey, e.defaultPrevented]));''')
        self.new_game()
        self.keys(Keys.F3)
        self.assertTrue(until(lambda: 'Пауза. F3 для продолжения.' in self.text_of('.label'), 10), 'F3 did not pause')
        self.keys(Keys.F1)
        self.assertTrue(self.box(), 'F1 showed no help')
        self.answer('OK')
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('x').key_up(Keys.CONTROL).perform()
        self.assertEqual(self.box(), ['Выходишь, так скоро?'])
        self.answer('Нет')
        prevented = self.driver.execute_script('return window.prevented')
        self.assertIn(['F1', False, True], prevented)
        self.assertIn(['KeyX', True, True], prevented)
        self.assertIn(['F3', False, True], prevented)

    def test_ctrl_x_asks_and_yes_ends_the_game(self):
        self.new_game()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('x').key_up(Keys.CONTROL).perform()
        self.assertEqual(self.box(), ['Выходишь, так скоро?'])
        self.answer('Нет')
        self.assertTrue(until(lambda: not self.text_of('.box .text'), 5))
        before = self.green(self.shot())
        self.assertTrue(until(lambda: self.green(self.shot()) != before, 5), 'No did not play on')
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('x').key_up(Keys.CONTROL).perform()
        self.assertEqual(self.box(), ['Выходишь, так скоро?'])
        self.answer('Да')
        self.assertTrue(until(lambda: 'Игра окончена.' in self.text_of('.ended p'), 10), 'the page did not end')
        self.assertEqual(self.text_of('.window'), [])
        self.shot()


if __name__ == '__main__':
    result = unittest.main(verbosity=2, exit=False).result
    # The screenshots of a passing run go, unless a developer keeps them to look at.
    if SHOTS and result.wasSuccessful() and not os.environ.get('ZYUMBRIK_KEEP_SHOTS'):
        for name in os.listdir(SHOTS) if os.path.isdir(SHOTS) else ():
            os.remove(os.path.join(SHOTS, name))
    sys.exit(0 if result.wasSuccessful() else 1)
