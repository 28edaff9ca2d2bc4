#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a first visit to the page downloads, and how soon the game shows its first frame: on a first visit, and
on a repeat visit with no network, from the service worker's kept files. In Debian's headless Chromium, a fresh
profile each round, the page served over http://127.0.0.1.
Usage: page_load.py WEB_BUILD [ROUNDS]"""
import functools
import gzip
import http.server
import os
import re
import statistics
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'support'))
from chromium import PAINT_PROBE, chromium  # noqa: E402


class CountingHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the build's files and notes each answer: the path, the status and the bytes of the body."""
    sent = []

    def log_request(self, code='-', size='-'):
        if int(code) != 200:
            CountingHandler.sent.append((self.path, int(code), 0))

    def copyfile(self, source, outputfile):
        start = source.tell()
        super().copyfile(source, outputfile)
        CountingHandler.sent.append((self.path, 200, source.tell() - start))

    def log_message(self, *args):
        pass


def wait(driver, script, timeout=60):
    deadline = time.monotonic() + timeout
    while not (answer := driver.execute_script(script)):
        if time.monotonic() > deadline:
            raise TimeoutError(script)
        time.sleep(0.05)
    return answer


def kept_files(build):
    with open(os.path.join(build, 'service-worker.js'), encoding='utf-8') as f:
        text = f.read()
    return re.findall(r"'([^']+)'", re.search(r'^const KEPT = \[(.*)\];$', text, re.M).group(1))


def sizes(build):
    print('  the page\'s files, plain and gzip -9 (as a host that compresses sends them):')
    total = [0, 0]
    for name in kept_files(build) + ['service-worker.js']:
        with open(os.path.join(build, name), 'rb') as f:
            data = f.read()
        packed = len(gzip.compress(data, 9, mtime=0))
        total[0] += len(data)
        total[1] += packed
        print(f'    {name:22} {len(data):8} {packed:8}')
    print(f'    {"together":22} {total[0]:8} {total[1]:8}')


def one_round(build, temp):
    """A first visit and an offline repeat in a fresh profile: the two first frames and what was served."""
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(CountingHandler, directory=build))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    CountingHandler.sent = []
    driver = chromium(temp)
    try:
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': PAINT_PROBE})
        driver.get(f'http://127.0.0.1:{server.server_address[1]}/index.html')
        first = wait(driver, 'return zyumbrikPaints.firstFrame')
        # Kept: the worker controls the page and has every file.
        wait(driver, 'return navigator.serviceWorker.controller && caches.keys().then(names => names.length === 1 &&'
                     f' caches.open(names[0]).then(c => c.keys()).then(k => k.length === {len(kept_files(build))}))')
        served = list(CountingHandler.sent)
        server.shutdown()
        server.server_close()
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
        driver.refresh()
        again = wait(driver, 'return zyumbrikPaints.firstFrame')
        return first, again, served
    finally:
        driver.quit()
        server.shutdown()
        server.server_close()


def main():
    build, rounds = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 5
    sizes(build)
    temp = tempfile.TemporaryDirectory(prefix='zyumbrik-chromium-', ignore_cleanup_errors=True)
    firsts, agains = [], []
    try:
        for number in range(rounds):
            first, again, served = one_round(build, temp.name)
            firsts.append(first)
            agains.append(again)
            if number == 0:
                print('  what the first visit\'s server sent (the page, then the worker keeping the files):')
                for path, code, size in served:
                    print(f'    {path:26} {code} {size:8}')
                print(f'    {"together":26}     {sum(s for _, _, s in served):8}')
    finally:
        temp.cleanup()
    print(f'  from loading the page to the first frame over {rounds} rounds, median (min-max): '
          f'first visit {statistics.median(firsts):.0f} ms ({min(firsts):.0f}-{max(firsts):.0f}), '
          f'repeat visit offline {statistics.median(agains):.0f} ms ({min(agains):.0f}-{max(agains):.0f})')


if __name__ == '__main__':
    main()
