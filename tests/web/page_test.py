#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build as a player meets it: the real page served over http://127.0.0.1, in Debian's headless
Chromium driven through chromedriver; keys typed as a player types them, screenshots read back pixel by pixel.

Usage: page_test.py WEB_BUILD_DIR APPLE_BMP [SHOT_DIR] [unittest arguments...]
Exits 77 (skipped) when WEB_BUILD_DIR is empty. A failing test keeps what shows its failure in a folder of its
own in SHOT_DIR, named in the failure's line: its screenshots, the last one as it failed, the page's console
and the traffic recorded (every test keeps its screenshots with ZYUMBRIK_KEEP_SHOTS set).
"""
import base64
import functools
import http.server
import io
import json
import math
import os
import shutil
import statistics
import sys
import tempfile
import threading
import unittest

from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from chromium import (QuietHandler, chromium, page_test_arguments, run_page_tests, screenshot,  # noqa: E402
                      until)

BUILD, APPLE_BMP, SHOTS = page_test_arguments()

BLACK, GREEN = (0, 0, 0), (0, 128, 0)
FIELD_W, FIELD_H = 630, 360
# Where the run's first apple lands, the same on every build: (20, 257), 60 x 60.
FIRST_APPLE = (20, 257, 60, 60)
# Windows' virtual-key code of F3, as the game reads it.
VK_F3 = 0x72
PAUSED = 'Пауза. F3 для продолжения.'

# The game's calls that change the page, which the browser shows at its next turn.
CHANGES = ('createForm', 'destroyForm', 'showForm', 'hideForm', 'addMenu', 'addMenuItem', 'addLabel', 'addButton',
           'addSpinEdit', 'addPaintBox', 'setVisible', 'setEnabled', 'setText', 'insert', 'focus', 'putPixels',
           'box', 'beep', 'ended')

# Follows the traffic between the game and its page from the moment it is installed: what the page queues and
# the game takes, the page's turns, the clock's readings, and the calls the game makes for its controls. Each
# entry is [time, what, ...]; the game calls every one of these through the page's object, so a wrapper sees
# them all. The order of the entries is what tests assert on; their times only help a reader.
#
# Every pump reads the clock once to know whether the page is due a turn (noted 'pump'), and every turn's end
# once more ('turnEnd'). A yield says whether it waits for an event and whether the step is half drawn.
# window.queueAtPassEnd, a key's code: that key is pressed as the turn of a pass's end begins.
# window.queueAfterPassEnd, a key's code: that key is pressed once the pump of a pass's end has taken all there
# was, as the countdown begins, which is where a player's key comes while the game counts down.
# window.clockStep, in milliseconds: the game's clock is the test's from then on, and moves by that at every
# reading, so that the turns fall by the pumps' count and not by the machine's pace.
RECORDER = '''
window.traffic = [];
const note = (...entry) => traffic.push([performance.timeOrigin + performance.now(), ...entry]);
const z = Zyumbrik;
const press = code => document.dispatchEvent(new KeyboardEvent('keydown', { code }));
let passEnded = false;
const yieldTurn = z.yieldTurn;
z.yieldTurn = async (untilEvent, midStep) => {
  note('yield', untilEvent, midStep);
  const passEnd = !untilEvent && !midStep;
  if (window.queueAtPassEnd && passEnd) {
    press(window.queueAtPassEnd);
    window.queueAtPassEnd = null;
    note('queued');
  }
  await yieldTurn(untilEvent, midStep);
  note('turned');
  passEnded = passEnd;
};
const take = z.take;
z.take = () => {
  const e = take();
  note('take', ...(e || []));
  if (!e && passEnded && window.queueAfterPassEnd) {
    press(window.queueAfterPassEnd);
    window.queueAfterPassEnd = null;
    note('queued');
  }
  if (!e)
    passEnded = false;
  return e;
};
const now = z.now;
let clock = null;
z.now = () => {
  const t = window.clockStep ? (clock = (clock ?? now()) + window.clockStep) : now();
  note(traffic.length && traffic[traffic.length - 1][1] === 'turned' ? 'turnEnd' : 'pump', t);
  return t;
};
const wrap = (name, what) => {
  const call = z[name];
  z[name] = function (...args) {
    const result = call.apply(this, args);
    note(name, ...what(args, result));
    return result;
  };
};
wrap('startTimer', a => a);
wrap('stopTimer', a => a);
wrap('putPixels', a => [a[0], a[1], a[5], a[6], a[7], a[8]]);
wrap('text', (a, text) => [a[0], a[1], text]);
for (const name of CHANGES)
  if (name !== 'putPixels')
    wrap(name, a => a);
for (const type of ['keydown', 'keyup'])
  window.addEventListener(type, e => note('key', e.type, e.code), true);
'''.replace('CHANGES', repr(list(CHANGES)))


class PageCase(unittest.TestCase):
    """The page opened in Chromium, with what a test reads off it: the field's pixels on the screen."""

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
        temp = tempfile.TemporaryDirectory(prefix='zyumbrik-chromium-', ignore_cleanup_errors=True)
        self.addCleanup(temp.cleanup)
        self.driver = chromium(temp.name, '--force-device-scale-factor=1', console=True)
        self.addCleanup(self.driver.quit)
        self.shots = 0
        # This test's screenshots, and what shows a failure of it; kept when it fails.
        self.folder = SHOTS and os.path.join(SHOTS, self.id().split('.', 1)[-1])
        self.failed = False
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.addCleanup(lambda: self.failed or os.environ.get('ZYUMBRIK_KEEP_SHOTS') or
                            shutil.rmtree(self.folder, ignore_errors=True))
        self.emulate()
        self.load()

    def emulate(self):
        """The device the page is shown on: a computer's window, unless a test says otherwise."""

    def load(self):
        self.driver.get(self.url)
        # The field's place on the screen in device pixels, and the device pixels a field pixel takes, once its
        # window is shown at its size and painted black.
        found = until(lambda: self.driver.execute_script(
            'const f = document.querySelector(".field"), r = f && f.getBoundingClientRect(), d = devicePixelRatio;'
            'return r && r.width > 0 && document.body.dataset.scale ? [r.left * d, r.top * d, r.width * d / f.width]'
            '  : null;'), 120)
        self.assertTrue(found, 'the game never showed its field')
        *self.field, self.scale = found
        self.k = max(1, round(self.scale))
        self.assertTrue(until(lambda: self.pixel(self.shot(), 0, 0) == BLACK, 10), 'the field was never painted')

    def shot(self):
        self.shots += 1
        return screenshot(self.driver, self.folder, f'{self.shots}')

    def keep(self, which):
        """Keeps what shows a failure in this test's folder, and says where: what the browser shows, the page's
        console and the traffic recorded; which: the test, or the case of it that failed."""
        self.failed = True
        if not self.folder:
            return 'nothing (no folder for screenshots given)'
        name = 'failed' if which is self else 'failed-' + ''.join(
            c if c.isalnum() else '-' for c in which._subDescription()).strip('-')
        screenshot(self.driver, self.folder, name)
        with open(os.path.join(self.folder, f'{name}-console.txt'), 'a', encoding='utf-8') as console:
            for entry in self.driver.get_log('browser'):
                print(entry.get('level'), entry.get('message'), file=console)
        traffic = self.driver.execute_script('return window.traffic || null')
        if traffic is not None:
            with open(os.path.join(self.folder, f'{name}-traffic.json'), 'w', encoding='utf-8') as kept:
                json.dump(traffic, kept)
        return self.folder

    def pixel(self, image, x, y):
        # A canvas at a half pixel is drawn from the next whole one; a field pixel k device pixels wide is read
        # at its middle.
        k = self.k
        return image.getpixel((int(self.field[0] + 0.5) + x * k + k // 2, int(self.field[1] + 0.5) + y * k + k // 2))

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def field_pixels(self, image):
        """The field's pixels row by row."""
        left, top, k = int(self.field[0] + 0.5), int(self.field[1] + 0.5), self.k
        field = image.crop((left, top, left + FIELD_W * k, top + FIELD_H * k))
        # Nearest: each field pixel from its block's middle.
        return list((field.resize((FIELD_W, FIELD_H), Image.NEAREST) if k > 1 else field).getdata())

    def field_green(self):
        """The green field pixels on the screen now, from a screenshot of the field alone: quicker to take and
        read than the whole screen's, for a look that must come soon."""
        ratio, k = self.driver.execute_script('return devicePixelRatio'), self.k
        shot = self.driver.execute_cdp_cmd('Page.captureScreenshot', {'format': 'png', 'clip': {
            'x': int(self.field[0] + 0.5) / ratio, 'y': int(self.field[1] + 0.5) / ratio,
            'width': FIELD_W * k / ratio, 'height': FIELD_H * k / ratio, 'scale': 1}})
        image = Image.open(io.BytesIO(base64.b64decode(shot['data']))).convert('RGB')
        if image.size != (FIELD_W, FIELD_H):
            image = image.resize((FIELD_W, FIELD_H), Image.NEAREST, box=(0, 0, FIELD_W * k, FIELD_H * k))
        return {(i % FIELD_W, i // FIELD_W) for i, c in enumerate(image.getdata()) if c == GREEN}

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
        self.wait_for_score()

    def arrow(self, kind):
        """Right pressed or released at once, by one call to the browser: what a player's key is to the page."""
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
            'type': kind, 'key': 'ArrowRight', 'code': 'ArrowRight', 'windowsVirtualKeyCode': 0x27})

    def new_game_turning_right(self):
        """A new game with Right held from its first step: F2 and Right go down in one call into the page, so the
        game takes both before it steps. Pressed after the game had begun, Right might come late on a busy
        machine, and at Speed 39 the worm reaches the edge in less than a second."""
        self.driver.execute_script(
            "for (const [type, code] of [['keydown', 'F2'], ['keyup', 'F2'], ['keydown', 'ArrowRight']])"
            "  document.dispatchEvent(new KeyboardEvent(type, { code }));")
        self.wait_for_score()

    def wait_for_score(self):
        self.assertTrue(until(lambda: self.text_of('.label') and 'Счёт:' in self.text_of('.label'), 10),
                        'no score after F2')

    def record(self):
        """Starts following the traffic between the game and the page; returns the event kinds by name."""
        self.driver.execute_script(RECORDER)
        return self.driver.execute_script('return Zyumbrik.events')

    def traffic(self):
        return self.driver.execute_script('return traffic')

    def open_settings(self):
        """The settings dialog's fields, speed, length and thickness, once F9 has opened it."""
        self.keys(Keys.F9)
        fields = until(lambda: [e for e in self.driver.find_elements(By.CSS_SELECTOR, '.dialog .spin')
                                if e.is_displayed()], 10)
        self.assertEqual(len(fields or []), 3, 'F9 opened no settings')
        return fields

    def click_settings(self, caption):
        [button] = [b for b in self.driver.find_elements(By.CSS_SELECTOR, '.dialog .button') if b.text == caption]
        button.click()
        self.assertTrue(until(lambda: not self.text_of('.dialog .caption'), 10), 'the settings did not close')

    def leave_and_come_back(self, while_away=None):
        """Another tab in front of the game's and back: the page is hidden and loses the keyboard meanwhile."""
        game = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        if while_away:
            while_away()
        self.driver.switch_to.window(game)

    def head(self, travel=20):
        """Where the worm's head is: the centre of the green pixels that came after a first look, once they reach
        travel field pixels across, a step a pixel (20 steps: about 0.4 s at Speed 20 on a current desktop)."""
        before = self.green(self.shot())

        def fresh():
            came = self.green(self.shot()) - before
            xs, ys = [x for x, _ in came], [y for _, y in came]
            return came if came and max(max(xs) - min(xs), max(ys) - min(ys)) >= travel else None
        came = until(fresh, 60)
        self.assertTrue(came, f'the worm stopped: its head went less than {travel} pixels in 60 s')
        return sum(x for x, _ in came) / len(came), sum(y for _, y in came) / len(came)

    def heads(self, count=3):
        """Where the worm's head is, count times one after the other."""
        return [self.head() for _ in range(count)]

    def turned_down(self):
        """Whether the worm, which starts on rows 39 to 45 heading right, has turned clockwise on the screen: down,
        below the rows it started on."""
        return any(y > 50 for _, y in self.field_green())

    def assert_straight(self, heads):
        (x0, y0), (x1, y1), (x2, y2) = heads
        cross = (x1 - x0) * (y2 - y1) - (y1 - y0) * (x2 - x1)
        span = ((x2 - x0) ** 2 + (y2 - y0) ** 2) ** 0.5
        self.assertLess(abs(cross) / max(span, 1), 3, f'the head turned on: {heads}, expected one line')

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


class PageTest(PageCase):
    """The page on a computer, with a keyboard and a mouse."""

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
        # At the slowest speed, so that the worm turns little more while a screenshot is taken and read.
        self.settings(1)
        self.new_game()
        # Held until the worm shows the turn, then let go: held on, it would circle into itself.
        ActionChains(self.driver).key_down(Keys.ARROW_RIGHT).perform()
        turned = until(self.turned_down, 60)
        ActionChains(self.driver).key_up(Keys.ARROW_RIGHT).perform()
        self.assertTrue(turned, 'Right held for 60 s did not turn it')
        # Straight again: over the next steps the head moves along one line.
        self.assert_straight(self.heads())

    def test_leaving_the_page_pauses_and_f3_resumes(self):
        self.new_game()
        self.record()
        self.leave_and_come_back()
        self.assertTrue(until(lambda: PAUSED in self.text_of('.label'), 60), 'no pause notice')
        # Paused, the game waits for an event: its step is over and shown by then.
        self.assertTrue(until(lambda: any(e[1:3] == ['yield', True] for e in self.traffic()), 60),
                        'the paused game never waited for an event')
        still = self.green(self.shot())
        for _ in range(3):
            self.assertEqual(self.green(self.shot()), still, 'the worm moved while paused')
        self.keys(Keys.F3)
        self.assertTrue(until(lambda: self.green(self.shot()) != still, 60), 'F3 did not resume')
        self.assertNotIn('Пауза. F3 для продолжения.', self.text_of('.label'))

    def test_settings_speed_takes_effect_and_a_crash_shows_the_message(self):
        # At the slowest speed the worm needs about twenty seconds to reach the right edge.
        # Measured with Right held, the worm circling, so that the fastest game goes on meanwhile.
        self.settings(1)
        self.new_game_turning_right()
        slow = self.time_per_pump(200)
        self.arrow('keyUp')
        self.keys(Keys.F4)
        self.assertEqual(self.box(), ['Игра только начинается...'])
        self.answer('Да')
        # The game stops once its step is over (a whole countdown at this speed); until then the settings stay
        # disabled and F9 does nothing. The score going is what a player sees of it.
        self.assertTrue(until(lambda: not self.text_of('.label'), 60), 'the game did not stop in 60 s')
        # At the fastest, the same pumps come many times as often; the crash message comes soon.
        self.settings(39)
        self.new_game_turning_right()
        fast = self.time_per_pump(1000)
        self.arrow('keyUp')
        self.assertGreater(slow / fast, 5, f'Speed 1 paced the game {slow / fast:.1f} times slower than Speed 39, '
                                           f'expected 39 or so: {slow:.3f} and {fast:.3f} ms a pump')
        self.assertEqual(self.box(60), ['Червяк разбился(Amen...)'])
        self.answer('OK')
        self.assertTrue(until(lambda: not self.text_of('.box .text'), 5))

    def time_per_pump(self, pumps):
        """The page's time between the game's pumps over so many of them: a step's pumps follow one another
        closely and the countdown before it comes between two, so this follows the pace. The median of spans of
        eight pumps (a pass at the default thickness), which the machine's other work meanwhile hardly moves."""
        self.record()
        traffic = until(lambda: (lambda t: t if sum(e[1] == 'pump' for e in t) > pumps else None)(self.traffic()), 60)
        self.assertTrue(traffic, f'fewer than {pumps} pumps in 60 s')
        at = [e[2] for e in traffic if e[1] == 'pump']
        return statistics.median(at[i + 8] - at[i] for i in range(0, len(at) - 8, 8)) / 8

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


    def test_an_arrow_held_as_the_page_loses_the_keyboard_is_released_for_the_game(self):
        # At the slowest speed, so that the worm turns little more while a screenshot is taken and read and the page
        # is left.
        self.settings(1)
        self.new_game()
        ActionChains(self.driver).key_down(Keys.ARROW_RIGHT).perform()
        self.assertTrue(until(self.turned_down, 60), 'Right held for 60 s did not turn it')
        # The arrow comes up in the other tab, where the game's page never hears of it: the page reports the
        # keyboard lost, and the game releases what was held.
        self.leave_and_come_back(lambda: ActionChains(self.driver).key_up(Keys.ARROW_RIGHT).perform())
        self.assertTrue(until(lambda: PAUSED in self.text_of('.label'), 10), 'no pause notice')
        self.keys(Keys.F3)
        self.assertTrue(until(lambda: PAUSED not in self.text_of('.label'), 10), 'F3 did not resume')
        heads = self.heads()
        # It had turned, clockwise on the screen, before the page was left; from there on it goes straight.
        self.assert_straight(heads)
        self.assertGreater(heads[0][1], 46, f'the head is on row {heads[0][1]:.0f} of {heads}, expected below '
                                            f'row 46: Right did not turn it')

    def assert_shows(self, field, value):
        """The spin edit shows value, once the game has had the key's turn."""
        if not until(lambda: field.get_property('value') == value, 30):
            self.fail(f'the field shows {field.get_property("value")}, expected {value}')

    def test_a_spin_edit_keeps_to_its_range_by_the_games_rules(self):
        speed, length, _ = self.open_settings()
        self.assertEqual([f.get_property('value') for f in (speed, length)], ['20', '40'])
        self.driver.execute_script('window.beeps = 0; const beep = Zyumbrik.beep;'
                                   'Zyumbrik.beep = () => { ++window.beeps; beep(); };')
        # A letter is refused with a beep and never shows; the digits beyond an int are taken, and leaving the
        # field brings the number to the nearer bound.
        length.clear()
        length.send_keys('9x9999999999')
        self.assert_shows(length, '99999999999')
        self.assertEqual(self.driver.execute_script('return window.beeps'), 1)
        length.send_keys(Keys.TAB)
        self.assert_shows(length, '100')
        # Up and Down step the number in the field.
        length.send_keys(Keys.ARROW_DOWN)
        self.assert_shows(length, '99')
        length.send_keys(Keys.ARROW_UP, Keys.ARROW_UP)
        self.assert_shows(length, '100')
        # OK takes the field out of the range first; the dialog shows what was stored when it opens again.
        speed.clear()
        speed.send_keys('50')
        self.click_settings('Так точно')
        speed, length, _ = self.open_settings()
        self.assertEqual([f.get_property('value') for f in (speed, length)], ['39', '100'])
        self.shot()
        self.click_settings('Отмена')

    # Each primitive of the browser's driver where the page reaches it: what the page reports and what the core
    # makes of it, or what the core asks and what the page shows.

    def key_reported(self, kinds):
        self.new_game()
        since = len(self.traffic())
        self.keys(Keys.F3)
        self.assertTrue(until(lambda: PAUSED in self.text_of('.label'), 10), 'F3 did not pause')
        taken = [e[2:] for e in self.traffic()[since:] if e[1] == 'take' and len(e) > 2]
        self.assertIn([kinds['KeyDown'], 0, VK_F3, 0], taken)
        self.assertIn([kinds['KeyUp'], 0, VK_F3, 0], taken)

    def focus_lost(self, kinds):
        self.new_game()
        self.leave_and_come_back()
        self.assertTrue(until(lambda: PAUSED in self.text_of('.label'), 10), 'no pause notice')
        taken = [e[2:4] for e in self.traffic() if e[1] == 'take' and len(e) > 2]
        self.assertIn([kinds['KeyboardLost'], 0], taken)
        self.assertLess(taken.index([kinds['KeyboardLost'], 0]), taken.index([kinds['Deactivate'], 0]))

    def timer_fired(self, kinds):
        self.new_game()

        def answered():
            traffic = self.traffic()
            field = next((e[2:4] for e in traffic if e[1] == 'putPixels'), None)
            # The core's answer comes before the next event is taken: a step half drawn looks again in a
            # millisecond, anything else is put on the canvas.
            for at, entry in enumerate(traffic):
                if field and entry[1] == 'take' and entry[2:5] == [kinds['Timer'], *field]:
                    after = next((e for e in traffic[at + 1:] if e[1] in ('take', 'startTimer', 'putPixels')), [])
                    if after[1:] == ['startTimer', *field, 1] or after[1:4] == ['putPixels', *field]:
                        return True
            return False
        self.assertTrue(until(answered, 60), 'no timer of the field came to the core and was answered in 60 s')

    def text_set_and_read(self, kinds):
        speed, _, width = self.open_settings()
        # Set: the core shows the settings in the fields as the dialog opens.
        self.assertEqual([speed.get_property('value'), width.get_property('value')], ['20', '7'])
        field = next(e[2:4] for e in self.traffic() if e[1:2] + e[4:] == ['setText', '20'])
        speed.clear()
        speed.send_keys('5')
        self.assertTrue(until(lambda: ['insert', *field, '5'] in [e[1:] for e in self.traffic()], 5))
        # Read: OK stores what the field holds.
        self.click_settings('Так точно')
        self.assertIn(['text', *field, '5'], [e[1:] for e in self.traffic()])
        speed, _, _ = self.open_settings()
        self.assertEqual(speed.get_property('value'), '5')
        self.click_settings('Отмена')

    def pixels_put(self, kinds):
        self.keys(Keys.F2)
        image = until(lambda: (lambda i: i if self.apple_mismatches(i) == 0 else None)(self.shot()), 15)
        self.assertTrue(image, 'the first apple never showed')
        left, top, width, height = FIRST_APPLE
        puts = [e[4:8] for e in self.traffic() if e[1] == 'putPixels']
        self.assertTrue(any(x <= left and y <= top and x + w >= left + width and y + h >= top + height
                            for x, y, w, h in puts), f'the apple was never put: {puts}')

    def test_the_browser_drivers_primitives(self):
        table = [
            ('a key reported', self.key_reported),
            ('a focus lost', self.focus_lost),
            ('a timer fired', self.timer_fired),
            ('a text set and read', self.text_set_and_read),
            ('pixels put', self.pixels_put),
        ]
        for name, case in table:
            with self.subTest(name):
                self.load()
                case(self.record())
                self.shot()

    def test_a_pump_gives_the_page_a_turn_when_it_is_due(self):
        # Every pump takes the queue; it gives the page a turn first when the game has changed the page since the
        # last one, or when the last ended 4 ms ago or more, and the pump right after a turn that waited for an
        # event gives none (TurnRuleTest checks the rule on chosen times). Here the game's clock is the test's, a
        # millisecond at every reading, so that every part of the rule comes into play on any machine, by the
        # pumps' count. At Speed 39, Right held, the worm circles and the game goes on.
        self.settings(39)
        self.new_game_turning_right()
        kinds = self.record()
        self.driver.execute_script('window.clockStep = 1')

        def seen(pumps):
            # Each part of the rule, many times over: a change, a pump with none due, one with the interval over.
            return (sum(changed and since < 4 for _, since, changed, _, _ in pumps) >= 10 and
                    sum(not changed and since < 4 for _, since, changed, _, _ in pumps) >= 100 and
                    sum(not changed and since >= 4 for _, since, changed, _, _ in pumps) >= 10)
        traffic = until(lambda: (lambda t: t if seen(self.pumps(t)) else None)(self.traffic()), 60)
        self.assertTrue(traffic, 'in 60 s the game had not pumped 10 times after a change, 100 times with no turn '
                                 'due and 10 times 4 ms after a turn')
        wrong = [f'entry {i}: a pump {since:g} ms after a turn{", changed" if changed else ""}'
                 f'{", right after a wait" if waited else ""} gave {"a turn" if turned else "none"}'
                 for i, since, changed, waited, turned in self.pumps(traffic)
                 if turned != (not waited and (changed or since >= 4))]
        if wrong:
            self.fail(f'{len(wrong)} pumps broke the rule, the first: {"; ".join(wrong[:3])}')
        # A key of no command, pressed as a player presses it, is taken by the pump whose turn it came in.
        q = {'key': 'q', 'code': 'KeyQ', 'windowsVirtualKeyCode': ord('Q')}
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': 'rawKeyDown', **q})
        key = self.taken(kinds, ord('Q'))
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': 'keyUp', **q})
        self.arrow('keyUp')
        self.assert_taken_in_its_turn(key, kinds, ord('Q'))

    @staticmethod
    def pumps(traffic):
        """The pumps in traffic after the first turn's end: where each read the clock, the milliseconds since the
        last turn's end, whether the page had been changed since, whether that turn waited for an event, and
        whether the pump gave the page a turn."""
        found, last, changed, waiting, waited = [], None, False, False, False
        for i, (_, what, *rest) in enumerate(traffic[:-1]):
            if what == 'yield':
                waiting = rest[0]
            elif what == 'turnEnd':
                last, changed, waited = rest[0], False, waiting
            elif what in CHANGES:
                changed = True
            elif what == 'pump' and last is not None:
                found.append((i, rest[0] - last, changed, waited, traffic[i + 1][1] == 'yield'))
                waited = False
        return found

    def taken(self, kinds, key):
        """The traffic once the game has taken key pressed."""
        traffic = until(lambda: (lambda t: t if any(e[1:5] == ['take', kinds['KeyDown'], 0, key] for e in t)
                                 else None)(self.traffic()), 60)
        self.assertTrue(traffic, f'the key {key:#x} was not taken in 60 s')
        return traffic

    def assert_taken_in_its_turn(self, traffic, kinds, key):
        """The browser handed key to the page in a pump's turn, and that pump took it."""
        pressed = next(i for i, e in enumerate(traffic) if e[1:3] == ['key', 'keydown'])
        taken = next(i for i, e in enumerate(traffic) if e[1:5] == ['take', kinds['KeyDown'], 0, key])
        turn = max((i for i in range(pressed) if traffic[i][1] == 'yield'), default=None)
        between = [e[1] for e in traffic[turn:taken] if e[1] in ('yield', 'turned', 'pump')] if turn is not None else []
        if between != ['yield', 'turned']:
            self.fail(f'between the turn before the key (entry {turn}), the key (entry {pressed}) and its taking '
                      f'(entry {taken}) came {between}, expected that turn alone')
        self.assertLess(pressed, next(i for i in range(turn, taken) if traffic[i][1] == 'turned'),
                        f'the key (entry {pressed}) came outside a turn')

    def assert_next_pump_took(self, traffic, kinds, key, where):
        """The key queued where the recorder noted 'queued' was taken by the very next pump, or by the one whose
        turn it was queued in."""
        queued = next(i for i, e in enumerate(traffic) if e[1] == 'queued')
        taken = next(i for i, e in enumerate(traffic) if e[1:5] == ['take', kinds['KeyDown'], 0, key])
        self.assertLess(queued, taken)
        between = [e[1:] for e in traffic[queued:taken] if e[1] in ('pump', 'yield')]
        pumps = [e for e in between if e[0] == 'pump']
        self.assertLessEqual(len(pumps), where, f'a key queued {("in a turn", "between pumps")[where]} (entry '
                             f'{queued}) waited past {len(pumps)} pumps for its taking (entry {taken}): {between}')
        self.assertNotIn(['yield', False, False], between,
                         f'a key queued (entry {queued}) waited for the end of a pass to be taken (entry {taken})')
        return queued, taken

    def test_a_key_pressed_between_steps_is_handled_at_the_next_pump(self):
        # At the slowest speed the countdown between steps is nearly all of the time. What the player does reaches
        # the game at the very next pump, in the middle of a step as at the end of a pass.
        self.settings(1)
        self.new_game()
        kinds = self.record()
        # A key of no command, pressed as a player presses it, whenever that is: the browser hands it to the page
        # in a turn, and the pump whose turn that is takes it.
        q = {'key': 'q', 'code': 'KeyQ', 'windowsVirtualKeyCode': ord('Q')}
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': 'rawKeyDown', **q})
        traffic = self.taken(kinds, ord('Q'))
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': 'keyUp', **q})
        self.assert_taken_in_its_turn(traffic, kinds, ord('Q'))

        # Right pressed once the pump at the end of a pass has taken all there was: it waits through the
        # countdown, and the next pump, the step's first, takes it, in the middle of the step.
        self.driver.execute_script('traffic.length = 0; window.queueAfterPassEnd = "ArrowRight"')
        traffic = self.taken(kinds, 0x27)
        self.assert_next_pump_took(traffic, kinds, 0x27, 1)
        # And the worm turns: clockwise on the screen, down from the rows it started on.
        turned = until(self.turned_down, 60)
        self.driver.execute_script('document.dispatchEvent(new KeyboardEvent("keyup", { code: "ArrowRight" }))')
        self.assertTrue(turned, 'the arrow did not turn it in 60 s')

        # A key queued as the turn of a pass's end begins is taken by that pump, before the countdown.
        self.driver.execute_script('traffic.length = 0; window.queueAtPassEnd = "KeyQ"')
        traffic = self.taken(kinds, ord('Q'))
        self.driver.execute_script('document.dispatchEvent(new KeyboardEvent("keyup", { code: "KeyQ" }))')
        queued, taken = self.assert_next_pump_took(traffic, kinds, ord('Q'), 0)
        self.assertIn('turned', [e[1] for e in traffic[queued:taken]], 'the key was taken before its turn ended')


class PhoneTest(PageCase):
    """The page on a phone held on its side, 844 x 390 CSS pixels at 3 device pixels each, played by touch."""
    DEVICE = (844, 390, 3)

    def emulate(self, width=None, height=None, ratio=None, touch=True):
        """A touch screen of that size, a phone's or a tablet's; without touch, a computer's screen."""
        width, height, ratio = width or self.DEVICE[0], height or self.DEVICE[1], ratio or self.DEVICE[2]
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': touch,
            'screenOrientation': {'type': 'landscapePrimary', 'angle': 90} if width > height else
                                 {'type': 'portraitPrimary', 'angle': 0}})
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                    {'enabled': touch, **({'maxTouchPoints': 5} if touch else {})})

    def fingers(self, kind, *points):
        """The fingers on the screen after a change, as the browser hears them: (id, x, y) in CSS pixels."""
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
            'type': kind, 'touchPoints': [{'id': i, 'x': x, 'y': y} for i, x, y in points]})

    def middle(self, element):
        r = self.driver.execute_script('const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, '
                                       'r.width, r.height]', element)
        return r[0] + r[2] / 2, r[1] + r[3] / 2

    def tap(self, element):
        x, y = self.middle(element)
        self.fingers('touchStart', (0, x, y))
        self.fingers('touchEnd')

    def command(self, menu, item):
        """A menu's command, tapped as a finger taps it: the menu's title, then the item."""
        titles = [t for t in self.driver.find_elements(By.CSS_SELECTOR, '.menu .title') if t.text == menu]
        self.tap(titles[0])
        items = until(lambda: [i for i in self.driver.find_elements(By.CSS_SELECTOR, '.menu.open .item')
                               if i.find_element(By.CSS_SELECTOR, '.text').text == item], 5)
        self.assertTrue(items, f'{menu} opened no {item}')
        self.tap(items[0])

    def geometry(self):
        return self.driver.execute_script('''
            const box = s => { const r = document.querySelector(s).getBoundingClientRect();
                               return [r.left, r.top, r.right, r.bottom]; };
            return { viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight],
                     ratio: devicePixelRatio, window: box('#desktop > .window'), menu: box('.menubar'),
                     field: box('.field') };''')

    def assert_whole_and_sharp(self, geometry):
        """The window inside the viewport, menu and field included, each field pixel the same whole number of
        device pixels, and no larger whole number that would still fit."""
        width, height = geometry['viewport']
        for part in ('window', 'menu', 'field'):
            left, top, right, bottom = geometry[part]
            self.assertTrue(left >= -0.01 and top >= -0.01 and right <= width + 0.01 and bottom <= height + 0.01,
                            f'the {part} leaves the viewport: {geometry}')
        self.assertAlmostEqual(self.scale, self.k, delta=0.01, msg='a field pixel is not whole device pixels')
        for at in self.field:
            self.assertAlmostEqual(at, round(at), delta=0.01, msg='the field is not on whole device pixels')
        # As large as whole device pixels let it be, shrunk to fit or grown to fill.
        left, top, right, bottom = geometry['window']
        larger = (self.k + 1) / self.k
        self.assertTrue((right - left) * larger > width or (bottom - top) * larger > height,
                        f'the window would fit larger: {geometry}')

    def test_the_whole_field_and_the_menu_fit_and_a_tap_starts_a_game(self):
        self.assert_whole_and_sharp(self.geometry())
        self.command('Игра', 'Новая')
        self.assertTrue(until(lambda: 'Счёт:' in self.text_of('.label'), 10), 'the tapped command started no game')
        self.command('Игра', 'Пауза')
        self.assertTrue(until(lambda: PAUSED in self.text_of('.label'), 10), 'the tapped Пауза did not pause')
        # The first apple where the Linux build puts it, and every field pixel a block of one colour.
        image = self.shot()
        self.assertEqual(self.apple_mismatches(image), 0)
        left, top, k = int(self.field[0] + 0.5), int(self.field[1] + 0.5), self.k
        blocks = image.crop((left, top, left + FIELD_W * k, top + FIELD_H * k)).reduce(k)
        # A block is one colour when its mean is its middle pixel's colour.
        self.assertEqual([c for c in blocks.getdata()], self.field_pixels(image), 'a field pixel came out uneven')

    def tap_button(self, selector, caption):
        buttons = until(lambda: [b for b in self.driver.find_elements(By.CSS_SELECTOR, selector)
                                 if b.is_displayed() and b.text == caption], 5)
        self.assertTrue(buttons, f'no button {caption}')
        self.tap(buttons[0])

    def test_the_settings_and_the_questions_answer_taps(self):
        self.command('Игра', 'Настроить')
        fields = until(lambda: [e for e in self.driver.find_elements(By.CSS_SELECTOR, '.dialog .spin')
                                if e.is_displayed()], 10)
        self.assertEqual([f.get_property('inputMode') for f in fields], ['numeric'] * 3)
        # Whole on the screen, and larger than on a computer where there is room: a finger's buttons.
        width, height = self.geometry()['viewport']
        dialog = self.driver.execute_script('const r = document.querySelector(".dialog").getBoundingClientRect();'
                                            'return [r.left, r.top, r.right, r.bottom, r.width / arguments[0].offsetWidth]',
                                            self.driver.find_element(By.CSS_SELECTOR, '.dialog'))
        self.assertTrue(dialog[0] >= 0 and dialog[1] >= 0 and dialog[2] <= width and dialog[3] <= height, dialog)
        self.assertGreater(dialog[4], 1.2, 'the dialog is no larger on a phone')
        self.shot()
        self.tap_button('.dialog .button', 'Отмена')
        self.assertTrue(until(lambda: not self.text_of('.dialog .caption'), 10), 'a tap did not close the settings')
        self.command('Игра', 'Новая')
        self.command('Игра', 'Прекратить')
        self.assertEqual(self.box(), ['Игра только начинается...'])
        self.shot()
        self.tap_button('.box .button', 'Нет')
        self.assertTrue(until(lambda: not self.text_of('.box .text'), 5), 'a tap on Нет did not answer')
        before = self.green(self.shot())
        self.assertTrue(until(lambda: self.green(self.shot()) != before, 5), 'Нет did not play on')
        self.command('Игра', 'Прекратить')
        self.assertTrue(self.box())
        self.tap_button('.box .button', 'Да')
        self.assertTrue(until(lambda: not self.text_of('.box .text'), 5), 'a tap on Да did not answer')
        # What a player sees of a stop: the score goes, once the step under way is over; the field stays as it is.
        self.assertTrue(until(lambda: not self.text_of('.label'), 60), 'Да did not stop the game')
        still = self.green(self.shot())
        for _ in range(3):
            self.assertEqual(self.green(self.shot()), still, 'the worm moved after Да')

    def test_the_fullscreen_control_enters_and_leaves_fullscreen(self):
        kinds = self.record()
        control = self.driver.find_element(By.CSS_SELECTOR, '.fullscreen')
        x, y = self.middle(control)
        left, top, right, bottom = self.geometry()['window']
        self.assertFalse(left <= x <= right and top <= y <= bottom, 'the control is on the game\'s window')
        state = 'return [!!document.fullscreenElement, document.querySelector(".fullscreen").title]'
        for expected in ([True, 'Выйти из полноэкранного режима'], [False, 'Во весь экран']):
            self.tap(control)
            self.assertEqual(until(lambda: (lambda s: s if s == expected else None)(
                self.driver.execute_script(state)), 5), expected)
        # A tap on the control steers nothing.
        self.assertFalse([e for e in self.traffic() if e[1:3] == ['take', kinds['KeyDown']]])

    def held(self, heads, *fingers, aside=6):
        """Fingers held on the screen until the worm has left the line that heads show it on, to one side or the
        other, by aside field pixels, and lifted then: a look at one screenshot, so that it turns little more."""
        (x0, y0), (x1, y1) = heads[0], heads[-1]
        length = max(math.hypot(x1 - x0, y1 - y0), 1)
        dx, dy = (x1 - x0) / length, (y1 - y0) / length
        before = self.field_green()

        def turned():
            # Of what came since, the pixels ahead of the last head's place and beside the line.
            return any(dx * (x - x1) + dy * (y - y1) > 0 and abs(dx * (y - y1) - dy * (x - x1)) > aside
                       for x, y in self.field_green() - before)
        self.fingers('touchStart', *fingers)
        done = until(turned, 60)
        self.fingers('touchEnd')
        self.assertTrue(done, f'fingers held for 60 s at {fingers} did not turn the worm off its line')

    def test_a_finger_on_either_half_steers_and_lifted_straightens(self):
        width, height = self.geometry()['viewport']
        # At the slowest speed, so that the worm turns little more while screenshots are taken and read.
        self.settings(1)
        self.command('Игра', 'Новая')
        self.assertTrue(until(lambda: self.green(self.shot()), 60), 'no worm')
        heads = self.heads()
        self.assert_straight(heads)
        # A quarter of a circle or so each way: clockwise on the screen, then back.
        turns = []
        for x in (width * 0.75, width * 0.25):
            self.held(heads, (0, x, height * 0.8))
            after = self.heads()
            self.assert_straight(after)
            (x0, y0), (x1, y1) = heads[0], heads[-1]
            (x2, y2), (x3, y3) = after[0], after[-1]
            turns.append((x1 - x0) * (y3 - y2) - (y1 - y0) * (x3 - x2))
            heads = after
        self.assertGreater(turns[0], 0, 'the right half did not turn it clockwise')
        self.assertLess(turns[1], 0, 'the left half did not turn it anticlockwise')

    def pointer(self, kind, finger, x, y):
        """One finger's event, with the order of several fingers' liftings in the test's hands."""
        self.driver.execute_script('''
            const [kind, id, x, y] = arguments;
            document.elementFromPoint(x, y).dispatchEvent(new PointerEvent(kind, {
                pointerId: id, pointerType: 'touch', clientX: x, clientY: y, bubbles: true, cancelable: true }));''',
            kind, finger, x, y)

    def test_fingers_hold_the_arrows_as_keys_do(self):
        width, height = self.geometry()['viewport']
        left, right, y = width * 0.2, width * 0.8, height * 0.7
        menu = self.middle(self.driver.find_element(By.CSS_SELECTOR, '.menubar .title'))
        # With no game the main window still takes every key, and the fingers cannot crash the worm meanwhile (a
        # touch on a paused game's field resumes it).
        kinds = self.record()
        down, up, lost = kinds['KeyDown'], kinds['KeyUp'], kinds['KeyboardLost']
        VK_LEFT, VK_RIGHT = 0x25, 0x27

        def keys():
            """The keys the game has taken, once it has taken every one queued so far: a key of no command, queued
            after them, is taken last."""
            self.driver.execute_script('for (const type of ["keydown", "keyup"])'
                                       '  document.dispatchEvent(new KeyboardEvent(type, { code: "KeyQ" }));')
            taken = until(lambda: (lambda t: t if [up, 0, ord('Q')] in [e[2:5] for e in t if e[1] == 'take'] else None)(
                self.traffic()), 60)
            self.assertTrue(taken, 'the game took no key in 60 s')
            return [tuple(e[2:5]) if e[2] != lost else (lost,) for e in taken
                    if e[1] == 'take' and len(e) > 4 and e[2] in (down, up, lost) and e[4] != ord('Q')]
        table = [
            # What the fingers do, and the keys the game is given for it.
            ('one finger, touched down and lifted', [('touchStart', (1, left, y)), ('touchEnd',)],
             [(down, 0, VK_LEFT), (up, 0, VK_LEFT)]),
            ('taken away by the browser', [('touchStart', (1, right, y)), ('touchCancel',)],
             [(down, 0, VK_RIGHT), (up, 0, VK_RIGHT)]),
            ('moved to the other half', [('touchStart', (1, left, y)), ('touchMove', (1, right, y)), ('touchEnd',)],
             [(down, 0, VK_LEFT), (up, 0, VK_LEFT), (down, 0, VK_RIGHT), (up, 0, VK_RIGHT)]),
            ('two halves, two arrows', [('pointerdown', 1, left, y), ('pointerdown', 2, right, y),
                                        ('pointerup', 1, left, y), ('pointerup', 2, right, y)],
             # The finger still down governs again once the other lifts: its arrow is pressed once more.
             [(down, 0, VK_LEFT), (down, 0, VK_RIGHT), (up, 0, VK_LEFT), (down, 0, VK_RIGHT), (up, 0, VK_RIGHT)]),
            ('two on one half: let go with the last', [('pointerdown', 1, left, y), ('pointerdown', 2, left + 30, y),
                                                       ('pointerup', 1, left, y), ('pointercancel', 2, left + 30, y)],
             [(down, 0, VK_LEFT), (up, 0, VK_LEFT)]),
            ('a finger on the menu bar', [('touchStart', (1, *menu)), ('touchEnd',)], []),
        ]
        for name, steps, expected in table:
            with self.subTest(name):
                self.driver.execute_script('traffic.length = 0')
                for kind, *points in steps:
                    if kind.startswith('pointer'):
                        self.pointer(kind, *points)
                    else:
                        self.fingers(kind, *points)
                self.assertEqual(keys(), expected)
                self.driver.execute_script('document.querySelector(".menu.open")?.classList.remove("open")')
        # A finger held as the page is left: the game releases the arrow, and the finger's lifting, which the
        # page may never hear of, holds nothing more.
        self.driver.execute_script('traffic.length = 0')
        self.fingers('touchStart', (1, right, y))
        self.leave_and_come_back()
        self.fingers('touchEnd')
        taken = keys()
        self.assertEqual(taken[:2], [(down, 0, VK_RIGHT), (lost,)])
        self.assertNotIn((up, 0, VK_RIGHT), taken, 'the finger lifted in another tab let go of an arrow it held no more')

    def test_each_screen_shows_the_whole_field_in_whole_device_pixels(self):
        table = [
            # CSS pixels wide and high, device pixels to one, whether it is a touch screen, the device pixels a
            # field pixel takes, and whether the page asks to turn the device.
            (844, 390, 3, True, 3, False),
            (390, 844, 3, True, 1, True),
            (640, 360, 2, True, 1, False),
            (1280, 800, 1, True, 1, False),
            (1920, 1080, 2, True, 5, False),
            (1024, 768, 2, True, 3, False),
            (1366, 1024, 2, True, 4, False),
            (1920, 1080, 1, False, 2, False),
            (3840, 2160, 2, False, 10, False),
        ]
        for width, height, ratio, touch, pixel, turn in table:
            with self.subTest(f'{width} x {height} @{ratio}{" touch" if touch else ""}'):
                self.emulate(width, height, ratio, touch)
                self.load()
                geometry = self.geometry()
                self.assert_whole_and_sharp(geometry)
                self.assertEqual(self.k, pixel, f'{self.k} device pixels a field pixel, expected {pixel}')
                notice = self.text_of('.turn-notice')
                self.assertEqual(bool(notice), turn, notice)
                self.shot()
                (left, top, right, bottom), k = geometry['field'], self.k
                print(f'{width} x {height} @{ratio}: scale {self.driver.execute_script("return document.body.dataset.scale")}, '
                      f'field {FIELD_W * k / ratio:g} x {FIELD_H * k / ratio:g} CSS pixels '
                      f'({100 * FIELD_W * k / ratio / width:.0f} % x {100 * FIELD_H * k / ratio / height:.0f} %), '
                      f'{FIELD_W * k} x {FIELD_H * k} device pixels', file=sys.stderr)

    def test_every_finger_target_is_44_css_pixels_across(self):
        def targets(selector):
            """The targets shown now, each with its CSS size on the screen."""
            return self.driver.execute_script('''
                return [...document.querySelectorAll(arguments[0])].filter(e => e.getClientRects().length)
                    .map(e => { const r = e.getBoundingClientRect();
                                return [e.textContent || e.title, r.width, r.height]; });''', selector)

        def assert_fingers(what, selector):
            found = until(lambda: targets(selector), 10)
            self.assertTrue(found, f'no {what} shown ({selector})')
            for text, w, h in found:
                self.assertGreaterEqual(min(w, h), 44 - 0.01,
                                        f'{what} {text!r} is {w:g} x {h:g} CSS pixels, expected 44 or more across')
        for width, height, ratio in [(844, 390, 3), (640, 360, 2)]:
            with self.subTest(f'{width} x {height} @{ratio}'):
                self.emulate(width, height, ratio)
                self.load()
                assert_fingers('the fullscreen control', '.fullscreen')
                assert_fingers('a menu\'s title', '.menu .title')
                for menu in self.driver.find_elements(By.CSS_SELECTOR, '.menu .title'):
                    self.tap(menu)
                    assert_fingers(f'an item of {menu.text}', '.menu.open .item')
                    self.tap(menu)
                # Opened by their keys: what a tap opens under the finger may take the tap's click.
                self.open_settings()
                assert_fingers('a button of the settings', '.dialog .button')
                assert_fingers('an arrow of the settings', '.dialog .arrow')
                self.click_settings('Отмена')
                self.keys(Keys.F1)
                assert_fingers('a button of a message', '.box .button')
                self.answer('OK')
                self.assertTrue(until(lambda: not self.text_of('.box .text'), 5), 'OK left the message')
                self.new_game()
                ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('x').key_up(Keys.CONTROL).perform()
                assert_fingers('a button of a question', '.box .button')
                self.answer('Да')
                assert_fingers('the game\'s start again', '.ended .button')

    # Touch screens' own ways: thumbs rolled from half to half, the settings' fields and buttons, pause and resume,
    # and what never steers.

    VK_LEFT, VK_RIGHT = 0x25, 0x27
    TOUCH_WORDS = 'Коснись поля, чтобы продолжить.'

    def arrows_taken(self, kinds):
        """The arrows' key-downs the game has taken since the traffic was cleared, once it has taken every event
        queued so far: a key of no command, queued after them, is taken last."""
        self.driver.execute_script('for (const type of ["keydown", "keyup"])'
                                   '  document.dispatchEvent(new KeyboardEvent(type, { code: "KeyQ" }));')
        taken = until(lambda: (lambda t: t if any(e[1:3] == ['take', kinds['KeyUp']] and e[4] == ord('Q') for e in t)
                               else None)(self.traffic()), 60)
        self.assertTrue(taken, 'the game took no key in 60 s')
        return [e[4] for e in taken if e[1] == 'take' and len(e) > 4 and e[2] == kinds['KeyDown'] and
                e[4] in (self.VK_LEFT, self.VK_RIGHT)]

    def test_thumbs_rolled_from_half_to_half_hand_the_turn_over(self):
        width, height = self.geometry()['viewport']
        right, left = (1, width * 0.8, height * 0.8), (2, width * 0.2, height * 0.8)
        self.settings(1)
        self.command('Игра', 'Новая')
        self.assertTrue(until(lambda: self.green(self.shot()), 60), 'no worm')
        kinds = self.record()
        # The right thumb turns the worm clockwise, down from its first rows; then the left is put down beside it
        # and the right lifted. The left governs, as a key held alone does: the game is given Left once more.
        self.fingers('touchStart', right)
        self.assertTrue(until(self.turned_down, 60), 'a finger on the right half held for 60 s did not turn the worm')
        self.fingers('touchStart', right, left)
        self.fingers('touchEnd', right)
        arrows = self.arrows_taken(kinds)
        self.assertEqual(arrows, [self.VK_RIGHT, self.VK_LEFT, self.VK_LEFT],
                         'the right thumb held, the left put down and the right lifted gave the game these arrows')
        # Held on, the left turns the worm round in a small circle, where it stays; let go, it would go straight
        # to an edge in fewer steps than these. Counted in the game's steps, not in time.
        drawn = self.driver.execute_script('return traffic.length')
        steps = until(lambda: self.text_of('.box .text') or
                      sum(e[1] == 'putPixels' for e in self.traffic()[drawn:]) >= 400, 300)
        green = self.field_green()
        self.fingers('touchEnd')
        self.assertEqual(self.text_of('.box .text'), [], 'the worm crashed with the left thumb held')
        self.assertTrue(steps, 'the game drew fewer than 400 steps in 300 s')
        xs, ys = [x for x, _ in green], [y for _, y in green]
        self.assertTrue(green and max(xs) - min(xs) < 100 and max(ys) - min(ys) < 100,
                        f'the worm spans {min(xs, default=0)}..{max(xs, default=0)} x {min(ys, default=0)}..'
                        f'{max(ys, default=0)}: it did not circle with the left thumb held')

    def field_at(self, caption):
        """The settings' field beside its caption."""
        index = ['Скорость:', 'Длина:', 'Толщина:'].index(caption)
        fields = until(lambda: [e for e in self.driver.find_elements(By.CSS_SELECTOR, '.dialog .spin')
                                if e.is_displayed()], 10)
        self.assertEqual(len(fields or []), 3, 'no settings shown')
        return fields[index]

    def focused(self, element):
        return self.driver.execute_script('return document.activeElement === arguments[0]', element)

    def test_a_tap_on_each_settings_field_takes_typed_digits(self):
        # What a phone's keyboard sends: a Backspace as a key, digits as text.
        backspace = {'key': 'Backspace', 'code': 'Backspace', 'windowsVirtualKeyCode': 8}
        typed = [('Скорость:', '5'), ('Длина:', '75'), ('Толщина:', '3')]
        self.command('Игра', 'Настроить')
        for caption, digits in typed:
            with self.subTest(caption):
                field = self.field_at(caption)
                # Tapped at its right end, beyond the number, where a player taps to write after it: a tap in the
                # number puts the caret in it.
                left, top, width, height = self.driver.execute_script(
                    'const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height]', field)
                self.fingers('touchStart', (0, left + width * 0.8, top + height / 2))
                self.fingers('touchEnd')
                if not until(lambda: self.focused(field), 10):
                    self.fail(f'a tap on the field {caption} left the keyboard on '
                              f'{self.driver.execute_script("return document.activeElement.outerHTML")}')
                for _ in range(3):
                    self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': 'rawKeyDown', **backspace})
                    self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': 'keyUp', **backspace})
                self.driver.execute_cdp_cmd('Input.insertText', {'text': digits})
                if not until(lambda: field.get_property('value') == digits, 30):
                    self.fail(f'the field shows {field.get_property("value")}, expected {digits}')
        self.shot()
        self.tap_button('.dialog .button', 'Так точно')
        self.assertTrue(until(lambda: not self.text_of('.dialog .caption'), 10), 'Так точно did not close the settings')
        self.command('Игра', 'Настроить')
        self.assertEqual([self.field_at(c).get_property('value') for c, _ in typed], [d for _, d in typed],
                         'the typed numbers were not stored')

    def test_an_arrow_button_held_steps_on_until_let_go(self):
        self.command('Игра', 'Настроить')
        length = self.field_at('Длина:')
        up, down = self.driver.execute_script(
            'return [...arguments[0].parentElement.querySelectorAll(".arrow")]', length)
        # A tap steps at once.
        self.tap(up)
        self.assertTrue(until(lambda: int(length.get_property('value')) >= 41, 10), 'a tap on ▲ did not step 40')
        for button, direction in ((up, 1), (down, -1)):
            with self.subTest(button.text):
                start = int(length.get_property('value'))
                x, y = self.middle(button)
                self.fingers('touchStart', (0, x, y))
                moved = until(lambda: direction * (int(length.get_property('value')) - start) > 1, 60)
                self.fingers('touchEnd')
                self.assertTrue(moved, f'{button.text} held for 60 s stepped {start} to '
                                       f'{length.get_property("value")}, expected more than one step')
                # Let go, it steps no more: once the game has taken every step queued, the number stays.
                self.assertTrue(until(lambda: not self.driver.execute_script('return Zyumbrik.pending()'), 10))
                still = length.get_property('value')
                for _ in range(3):
                    self.shot()
                    self.assertEqual(length.get_property('value'), still, f'{button.text} stepped on after it was let go')

    def pause_control(self):
        controls = until(lambda: [c for c in self.driver.find_elements(By.CSS_SELECTOR, '.pause-control')
                                  if c.is_displayed()], 10)
        self.assertEqual(len(controls or []), 1, 'no pause control shown on a touch screen during a game')
        return controls[0]

    def test_pause_and_resume_by_touch_alone(self):
        self.assertFalse(self.text_of('.pause-control'), 'a pause control with no game')
        # Right held on the keyboard from the first step: the worm circles, and never reaches an edge meanwhile.
        self.settings(1)
        self.new_game_turning_right()
        kinds = self.record()
        field = self.driver.find_element(By.CSS_SELECTOR, '.field')
        for pause in ('the pause control', 'leaving the page'):
            with self.subTest(pause):
                if pause == 'the pause control':
                    self.tap(self.pause_control())
                else:
                    self.leave_and_come_back()
                self.assertTrue(until(lambda: PAUSED in self.text_of('.label'), 60), f'{pause} did not pause')
                # The game's notice as it is, and the page's own words for a touch screen beside it.
                self.assertEqual(self.text_of('.touch-words'), [self.TOUCH_WORDS])
                self.assertEqual(self.pause_control().get_attribute('title'), 'Продолжить')
                still = self.green(self.shot())
                for _ in range(3):
                    self.assertEqual(self.green(self.shot()), still, 'the worm moved while paused')
                # Right held again while paused (leaving the page let it go): resumed, the worm circles on, and
                # never reaches an edge however long the screenshots take.
                self.arrow('rawKeyDown')
                # A tap on the field resumes, and does only that.
                self.driver.execute_script('traffic.length = 0')
                self.tap(field)
                self.assertTrue(until(lambda: PAUSED not in self.text_of('.label'), 60), 'a tap on the field did '
                                                                                          'not resume')
                self.assertTrue(until(lambda: self.green(self.shot()) != still, 60), 'the worm did not move on')
                self.assertEqual(self.text_of('.touch-words'), [])
                self.assertEqual(self.arrows_taken(kinds), [], 'the tap that resumed steered')
        # The control resumes as well.
        self.tap(self.pause_control())
        self.assertTrue(until(lambda: PAUSED in self.text_of('.label'), 60), 'the pause control did not pause')
        self.tap(self.pause_control())
        self.assertTrue(until(lambda: PAUSED not in self.text_of('.label'), 60), 'the pause control did not resume')
        self.assertEqual(self.pause_control().get_attribute('title'), 'Пауза')
        # The help tells a touch player how to steer and pause, after the game's own words.
        self.command('?', 'Как играть?')
        text = self.box()
        self.assertTrue(text and 'F3 — пауза и продолжение' in text[0].replace('\u00a0', ' ') and
                        'На сенсорном экране' in text[0].split('F3')[1] and 'коснись поля' in text[0], text)
        self.tap_button('.box .button', 'OK')
        self.arrow('keyUp')

    def test_a_touch_on_the_menu_bar_a_dialog_or_a_button_never_steers(self):
        kinds = self.record()
        bar = self.driver.execute_script('const r = document.querySelector(".menubar").getBoundingClientRect();'
                                         'return [r.right - 4, (r.top + r.bottom) / 2]')
        title = self.middle(self.driver.find_element(By.CSS_SELECTOR, '.menubar .title'))
        fullscreen = self.middle(self.driver.find_element(By.CSS_SELECTOR, '.fullscreen'))

        def settings_part(selector):
            return lambda: self.middle(self.driver.find_element(By.CSS_SELECTOR, selector))
        # Where a finger touches, and what is open meanwhile.
        table = [
            ('the menu bar beside its menus', None, [bar]),
            ('a menu\'s title, opening and closing it', None, [title, title]),
            ('the fullscreen control', None, [fullscreen]),
            ('the settings\' caption, a caption and a field', 'settings',
             [settings_part('.dialog .caption'), settings_part('.dialog .label'), settings_part('.dialog .spin')]),
            ('the shade beside the settings', 'settings', [lambda: (4, self.geometry()['viewport'][1] - 4)]),
            ('a question\'s text', 'question', [lambda: self.middle(self.driver.find_element(By.CSS_SELECTOR,
                                                                                             '.box .text'))]),
            ('the pause control', 'game', [lambda: self.middle(self.pause_control())]),
        ]
        for name, opened, places in table:
            with self.subTest(name):
                if opened == 'settings':
                    self.command('Игра', 'Настроить')
                    self.field_at('Длина:')
                elif opened in ('question', 'game') and not self.text_of('.label'):
                    self.command('Игра', 'Новая')
                    self.wait_for_score()
                if opened == 'question':
                    self.command('Игра', 'Прекратить')
                    self.assertTrue(self.box())
                self.driver.execute_script('traffic.length = 0')
                for place in places:
                    x, y = place() if callable(place) else place
                    self.fingers('touchStart', (1, x, y))
                    self.fingers('touchEnd')
                self.assertEqual(self.arrows_taken(kinds), [], f'a touch on {name} steered')
                if opened == 'settings':
                    self.tap_button('.dialog .button', 'Отмена')
                    self.assertTrue(until(lambda: not self.text_of('.dialog .caption'), 10))
                elif opened == 'question':
                    self.tap_button('.box .button', 'Нет')
                if self.driver.execute_script('return !!document.fullscreenElement'):
                    self.driver.execute_script('document.exitFullscreen()')

    def test_an_open_menu_holds_the_game(self):
        # On the desktop a menu's loop holds the game (Win32); the page holds it in its turn until the menu closes.
        self.settings(1)
        self.new_game_turning_right()
        self.record()
        self.tap(self.driver.find_element(By.CSS_SELECTOR, '.menubar .title'))
        self.assertTrue(self.text_of('.menu.open .item'), 'the tap opened no menu')
        # Held, the game's last word is a turn it waits in, and it says nothing more: it neither steps nor paints.
        self.assertTrue(until(lambda: (lambda t: t and t[-1][1] == 'yield')(self.traffic()), 60),
                        'the game never waited in a turn with the menu open')
        held = len(self.traffic())
        still = self.green(self.shot())
        for _ in range(3):
            self.assertEqual(self.green(self.shot()), still, 'the worm moved under the open menu')
        self.assertEqual(self.traffic()[held:], [], 'the game went on under the open menu')
        # A touch beside the menu closes it, and the game goes on.
        self.fingers('touchStart', (1, 4, self.geometry()['viewport'][1] - 4))
        self.fingers('touchEnd')
        self.assertTrue(until(lambda: self.green(self.shot()) != still, 60), 'the game did not go on once the menu closed')
        self.arrow('keyUp')


class DesktopDialogTest(PageCase):
    """The settings on a computer: a mouse and keys meet what fingers do."""

    def test_a_click_on_each_settings_field_takes_typed_digits_and_escape_closes_nothing(self):
        self.keys(Keys.F9)
        fields = until(lambda: [e for e in self.driver.find_elements(By.CSS_SELECTOR, '.dialog .spin')
                                if e.is_displayed()], 10)
        self.assertEqual(len(fields or []), 3, 'F9 opened no settings')
        for field, digits in zip(fields, ('5', '75', '3')):
            ActionChains(self.driver).click(field).perform()
            self.assertTrue(until(lambda: self.driver.execute_script(
                'return document.activeElement === arguments[0]', field), 10), 'a click left the field unfocused')
            self.keys(Keys.END, Keys.BACKSPACE, Keys.BACKSPACE, Keys.BACKSPACE, digits)
            self.assertTrue(until(lambda: field.get_property('value') == digits, 30),
                            f'the field shows {field.get_property("value")}, expected {digits}')
        # ▲ held by the mouse steps on.
        up = self.driver.execute_script('return arguments[0].parentElement.querySelector(".arrow")', fields[1])
        ActionChains(self.driver).click_and_hold(up).perform()
        moved = until(lambda: int(fields[1].get_property('value')) > 76, 60)
        ActionChains(self.driver).release().perform()
        self.assertTrue(moved, f'▲ held for 60 s left {fields[1].get_property("value")}, expected more than 76')
        # Escape closes nothing, in a field, whose rules refuse it with a beep, or on a button.
        kinds = self.record()
        self.driver.execute_script('window.beeps = 0; const beep = Zyumbrik.beep;'
                                   'Zyumbrik.beep = () => { ++window.beeps; beep(); };')
        for focus, beeps in (('a field', 1), ('a button', 1)):
            with self.subTest(focus):
                if focus == 'a button':
                    self.driver.execute_script('document.querySelector(".dialog .button").focus()')
                self.driver.execute_script('traffic.length = 0')
                self.keys(Keys.ESCAPE)
                # A key of no command queued after Escape: once the game has taken it, Escape has done all it does.
                self.driver.execute_script('for (const type of ["keydown", "keyup"])'
                                           '  document.dispatchEvent(new KeyboardEvent(type, { code: "KeyQ" }));')
                taken = until(lambda: (lambda t: t if any(e[1:3] == ['take', kinds['KeyUp']] and e[4] == ord('Q')
                                                          for e in t) else None)(self.traffic()), 30)
                self.assertTrue(taken, 'the game took no key in 30 s')
                self.assertTrue(any(e[1:3] == ['take', kinds['KeyDown']] and e[4] == 0x1B for e in taken),
                                'the game took no Escape')
                self.assertTrue(self.text_of('.dialog .caption'), f'Escape on {focus} closed the settings')
                self.assertEqual(self.driver.execute_script('return window.beeps'), beeps,
                                 f'beeps after Escape on {focus}, expected {beeps}')
        self.shot()


class PaintedOnThePagesThreadTest(PageCase):
    """A browser that cannot hand a canvas to a worker: the page paints the field on its own thread."""
    BROWSER = 'delete HTMLCanvasElement.prototype.transferControlToOffscreen;'

    def emulate(self):
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': self.BROWSER})

    def test_new_game_shows_the_worm_and_the_first_apple_as_on_linux(self):
        # A canvas handed to a worker would refuse the page a context of its own.
        self.assertTrue(self.driver.execute_script('return !!document.querySelector(".field").getContext("2d")'))
        PageTest.test_new_game_shows_the_worm_and_the_first_apple_as_on_linux(self)


class NoWorkerAllowedTest(PaintedOnThePagesThreadTest):
    """A host whose policy allows the page no worker: the page paints the field on its own thread."""
    BROWSER = 'window.Worker = function () { throw new DOMException("refused", "SecurityError"); };'


if __name__ == '__main__':
    run_page_tests(SHOTS)
