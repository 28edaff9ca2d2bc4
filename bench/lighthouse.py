#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lighthouse's four scores for a first visit to the web zip, in its mobile and desktop presets, with Debian's
headless Chromium: the site served as a plain static server sends it, and as a host that serves the zip's gzip
and brotli copies sends it. Lighthouse comes from the npm registry, at one version, into a folder of the
caller's (the first run downloads it); without npm or the network the script says so and measures nothing.
Performance is a measurement of this machine's pace under Lighthouse's simulated phone and network: compare
figures taken close together.
Usage: lighthouse.py ZYUMBRIK-VERSION-web.zip TOOL_DIR"""
import functools
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading
import zipfile

LIGHTHOUSE = '12.8.2'
FLAGS = '--headless=new --no-sandbox --disable-gpu --no-first-run --disable-background-networking'


class Plain(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Precompressed(Plain):
    """Answers a file with its .br or .gz copy where the browser takes that encoding, as nginx's gzip_static and
    brotli_static do."""

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = self.headers.get('Accept-Encoding', '')
        for encoding, suffix in (('br', '.br'), ('gzip', '.gz')):
            if encoding in accepted and os.path.isfile(path + suffix):
                with open(path + suffix, 'rb') as f:
                    body = f.read()
                self.send_response(200)
                self.send_header('Content-Type', self.guess_type(path))
                self.send_header('Content-Encoding', encoding)
                self.send_header('Content-Length', str(len(body)))
                self.send_header('Vary', 'Accept-Encoding')
                self.end_headers()
                return _Body(body)
        return super().send_head()


class _Body:
    def __init__(self, data):
        self.data = data

    def read(self, *args):
        data, self.data = self.data, b''
        return data

    def close(self):
        pass


def install(folder):
    tool = os.path.join(folder, 'node_modules', '.bin', 'lighthouse')
    if os.path.exists(tool):
        return tool
    try:
        subprocess.run(['npm', 'install', '--prefix', folder, '--no-audit', '--no-fund', '--no-save',
                        f'lighthouse@{LIGHTHOUSE}'], check=True, stdout=subprocess.DEVNULL)
    except (OSError, subprocess.CalledProcessError) as e:
        print(f'lighthouse.py: skipped: Lighthouse {LIGHTHOUSE} could not be had from the npm registry ({e})')
        sys.exit(0)
    return tool


def audit(tool, url, preset, report):
    subprocess.run([tool, url, '--quiet', '--output=json', f'--output-path={report}', f'--chrome-flags={FLAGS}',
                    *(['--preset=desktop'] if preset == 'desktop' else [])],
                   check=True, env={**os.environ, 'CHROME_PATH': '/usr/bin/chromium'})
    with open(report, encoding='utf-8') as f:
        result = json.load(f)
    scores = ' '.join(f'{name} {c["score"]:.2f}' for name, c in result['categories'].items())
    a = result['audits']
    sent = sum(r.get('transferSize', 0) for r in a['network-requests']['details']['items'])
    print(f'  {preset:7} {scores}; first paint {a["first-contentful-paint"]["displayValue"]}, largest '
          f'{a["largest-contentful-paint"]["displayValue"]}, blocked {a["total-blocking-time"]["displayValue"]}, '
          f'{sent / 1024:.0f} KiB sent')
    largest = a['largest-contentful-paint-element'].get('details', {}).get('items', [{}])[0].get('items', [{}])[0]
    print(f'          the largest paint: {largest.get("node", {}).get("nodeLabel", "?")!r}')
    for name, found in a.items():
        if found.get('score') is not None and found['score'] < 1 and found.get('scoreDisplayMode') == 'binary':
            print(f'          {name}: {found["title"]}')


def main():
    zip_path, folder = sys.argv[1], os.path.abspath(sys.argv[2])
    tool = install(folder)
    with tempfile.TemporaryDirectory(prefix='zyumbrik-lighthouse-') as site:
        zipfile.ZipFile(zip_path).extractall(site)
        for name, handler in (('a plain static server', Plain), ('its precompressed copies served', Precompressed)):
            server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(handler, directory=site))
            threading.Thread(target=server.serve_forever, daemon=True).start()
            try:
                print(f'{os.path.basename(zip_path)}, {name}:')
                for preset in ('mobile', 'desktop'):
                    audit(tool, f'http://127.0.0.1:{server.server_address[1]}/', preset,
                          os.path.join(site, f'{preset}.json'))
            finally:
                server.shutdown()
                server.server_close()


if __name__ == '__main__':
    main()
