#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""step_rate in headless Chromium, and the page's own figures: the time from loading the page to the game's first
frame, and how long a presentation waits for the browser's next paint while a game runs at Speed 20.
step_rate starts once the browser has finished starting, as the Linux one starts on a display already running.
Usage: browser_step_rate.py WEB_BUILD [SECONDS_PER_SPEED]"""
import functools
import http.server
import os
import statistics
import sys
import tempfile
import threading
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'support'))
from chromium import PAINT_PROBE, QuietHandler, chromium  # noqa: E402


def processor_seconds(root):
    """The processor time, user and system, used so far by process root and all its descendants."""
    parents, times = {}, {}
    for name in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open(f'/proc/{name}/stat') as stat:
                # The command's name, in parentheses, may hold spaces: the fields are counted after it.
                fields = stat.read().rsplit(')', 1)[1].split()
        except (OSError, IndexError):
            continue  # a process that has just ended
        parents[int(name)] = int(fields[1])
        times[int(name)] = int(fields[11]) + int(fields[12])
    total, family = 0, {root}
    for pid in sorted(parents):
        ancestor = pid
        while ancestor > 1 and ancestor not in family:
            ancestor = parents.get(ancestor, 0)
        if ancestor in family:
            total += times[pid]
    return total / os.sysconf('SC_CLK_TCK')


def wait_until_browser_is_quiet(driver, timeout=20, span=0.5, share=0.1):
    """Waits until Chromium's processes together use less than share of one processor over span seconds. A browser
    just started keeps working for a second or two (its own WebUI renderer takes most of a processor here), and on a
    machine of two processors a page measured then gets the processor only part of the time."""
    root = driver.service.process.pid
    deadline = time.monotonic() + timeout
    before = processor_seconds(root)
    while time.monotonic() < deadline:
        time.sleep(span)
        now = processor_seconds(root)
        if now - before < share * span:
            return
        before = now
    print(f'  (the browser was still busy {timeout} s after starting; measuring anyway)')


def main():
    build, seconds = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else '5'
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(QuietHandler, directory=build))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f'http://127.0.0.1:{server.server_address[1]}'
    temp = tempfile.TemporaryDirectory(prefix='zyumbrik-chromium-', ignore_cleanup_errors=True)
    driver = chromium(temp.name, console=True)
    try:
        wait_until_browser_is_quiet(driver)
        driver.get(f'{base}/step_rate.html?{seconds}')
        lines = []
        deadline_s = 60 + 4 * float(seconds)
        deadline = time.monotonic() + deadline_s
        while time.monotonic() < deadline and not any('Speed 39' in line for line in lines):
            lines += [entry['message'] for entry in driver.get_log('browser')]
            time.sleep(0.5)
        for line in lines:
            print(' ', line.split(' ', 2)[-1].strip('"'))
        if not any('Speed 39' in line for line in lines):
            sys.exit(f'browser_step_rate.py: the page gave no figure for Speed 39 within {deadline_s:.0f} s')

        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': PAINT_PROBE})
        driver.get(f'{base}/index.html')
        first = None
        while first is None:
            first = driver.execute_script('return zyumbrikPaints.firstFrame')
            time.sleep(0.05)
        print(f'  from loading the page to the first frame: {first:.0f} ms')
        driver.execute_script('zyumbrikPaints.measure = true')
        ActionChains(driver).send_keys(Keys.F2).perform()
        time.sleep(5)
        waits = driver.execute_script('return zyumbrikPaints.waits')
        print(f'  a presentation to the browser\'s paint, Speed 20: median {statistics.median(waits):.1f} ms, '
              f'max {max(waits):.1f} ms over {len(waits)}')
    finally:
        driver.quit()
        temp.cleanup()
        server.shutdown()


if __name__ == '__main__':
    main()
