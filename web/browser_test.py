#!/usr/bin/env python3
"""Plays the browser build in headless Chromium through chromedriver (WebDriver over HTTP).

usage: browser_test.py BUILD_WEB_DIR [--shots DIR]

Serves the build on 127.0.0.1, opens the page, waits for the title, taps the play area like a
finger, sees the run start, takes a screenshot that must not be blank, waits for the result,
lets the page go to the background (the game saves there, as on a phone), reloads the page and
reads the profile's play count through the program's own `profile show`; then runs the web
request checks (checks/fetch_check.html) against the same server. Prints the figures
(download size, time to the first frame, frames per second, the median time of a frame's work)
on stdout; with
SNACKROLL_WEB_UNTHROTTLED=1 the frames are not held to the display's rate, so the rate measures
the frame cost. Exits 77 (skipped) with
the reason when Chromium or its driver is missing.
"""
import base64
import functools
import gzip
import http.server
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

SKIPPED = 77
# The title's play area (`ui tree` on a 540x960 screen): its centre, as fractions from the top left.
PLAY_AREA = (337.0 / 540.0, 1.0 - 548.0 / 960.0)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Driver:
    """The few WebDriver commands the test needs."""

    def __init__(self, chromium, chromedriver, profile):
        self.port = free_port()
        self.process = subprocess.Popen([chromedriver, f"--port={self.port}"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = f"http://127.0.0.1:{self.port}"
        try:
            self.wait_until(lambda: self.call("GET", "/status")["ready"], 20, "chromedriver to start")
            options = {"binary": chromium, "args": [
                "--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--window-size=540,960", f"--user-data-dir={profile}"]}
            # For measuring the frame cost rather than the display's pace.
            if os.environ.get("SNACKROLL_WEB_UNTHROTTLED") == "1":
                options["args"] += ["--disable-gpu-vsync", "--disable-frame-rate-limit"]
            answer = self.call("POST", "/session", {"capabilities": {"alwaysMatch": {"goog:chromeOptions": options}}})
            self.session = f"/session/{answer['sessionId']}"
        except BaseException:
            # No session, so quit() cannot run: the driver must not outlive the test.
            self.process.terminate()
            self.process.wait(timeout=10)
            raise

    def call(self, method, path, body=None, timeout=60):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.loads(response.read())["value"]
        except urllib.error.HTTPError as error:
            raise RuntimeError(f"WebDriver {method} {path}: {error.read().decode(errors='replace')}") from None

    def command(self, method, path, body=None):
        return self.call(method, self.session + path, body)

    def script(self, source, *args):
        return self.command("POST", "/execute/sync", {"script": source, "args": list(args)})

    @staticmethod
    def wait_until(check, seconds, what):
        deadline = time.monotonic() + seconds
        while True:
            try:
                value = check()
                if value:
                    return value
            except (OSError, RuntimeError, KeyError):
                pass
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out after {seconds} s waiting for {what}")
            time.sleep(0.25)

    def quit(self):
        try:
            self.call("DELETE", self.session, timeout=10)
        finally:
            self.process.terminate()
            self.process.wait(timeout=10)


def png_pixels(png):
    """Width, height and RGBA rows of an 8-bit PNG as Chromium writes it."""
    width, height, depth, colour = struct.unpack(">IIBB", png[16:26])
    assert depth == 8 and colour in (2, 6), "unexpected PNG format"
    channels = 4 if colour == 6 else 3
    data, offset = b"", 8
    while offset < len(png):
        length, kind = struct.unpack(">I4s", png[offset:offset + 8])
        if kind == b"IDAT":
            data += png[offset + 8:offset + 8 + length]
        offset += 12 + length
    raw = zlib.decompress(data)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + near[2]) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def distinct_colours(png):
    width, height, channels, rows = png_pixels(png)
    colours = set()
    for y in range(0, height, 8):
        for x in range(0, width, 8):
            colours.add(rows[y][x * channels:x * channels + 3])
    return len(colours)


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def open(self, query=""):
        self.driver.command("POST", "/url", {"url": self.url + query})

    def lines(self):
        return self.driver.script("return window.snackroll ? window.snackroll.lines : [];")

    def wait_line(self, text, seconds):
        return self.driver.wait_until(lambda: any(text in line for line in self.lines()), seconds, repr(text))

    def tap(self, fraction):
        box = self.driver.script("const r = document.getElementById('canvas').getBoundingClientRect();"
                                 "return [r.left, r.top, r.width, r.height];")
        x, y = int(box[0] + box[2] * fraction[0]), int(box[1] + box[3] * fraction[1])
        actions = [{"type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"}, "actions": [
            {"type": "pointerMove", "duration": 0, "x": x, "y": y},
            {"type": "pointerDown", "button": 0}, {"type": "pause", "duration": 100},
            {"type": "pointerUp", "button": 0}]}]
        self.driver.command("POST", "/actions", {"actions": actions})
        self.driver.command("DELETE", "/actions")

    def screenshot(self, shots, name):
        png = base64.b64decode(self.driver.command("GET", "/screenshot"))
        if shots:
            with open(os.path.join(shots, name), "wb") as out:
                out.write(png)
        return png

    def frames_per_second(self, seconds):
        return self.driver.command("POST", "/execute/async", {"script": """
            const done = arguments[arguments.length - 1];
            let frames = 0; const start = performance.now();
            function count() { frames++; if (performance.now() - start < arguments[0] * 1000) requestAnimationFrame(count);
                               else done(frames * 1000 / (performance.now() - start)); }
            requestAnimationFrame(count);""".replace("arguments[0]", str(seconds)), "args": []})


def download_sizes(folder):
    sizes = {}
    for name in ("snackroll.wasm", "snackroll.data", "snackroll.js", "index.html"):
        with open(os.path.join(folder, name), "rb") as file:
            raw = file.read()
        sizes[name] = (len(raw), len(gzip.compress(raw, 9)))
    return sizes


def main():
    folder = os.path.abspath(sys.argv[1])
    shots = sys.argv[sys.argv.index("--shots") + 1] if "--shots" in sys.argv else None
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    chromedriver = shutil.which("chromedriver")
    if not chromium or not chromedriver:
        print("skipped: Chromium or chromedriver is missing (scripts/install-deps.sh web installs both)")
        return SKIPPED
    if not os.path.exists(os.path.join(folder, "snackroll.wasm")):
        print(f"no browser build in {folder}: run scripts/build.sh web")
        return 1
    server = serve(folder)
    profile = tempfile.mkdtemp(prefix="snackroll-chromium-")
    driver = None
    try:
        driver = Driver(chromium, chromedriver, profile)
        page = Page(driver, f"http://127.0.0.1:{server.server_address[1]}/index.html")
        page.open()
        page.wait_line("# STAGE NAME", 120)
        time.sleep(2)  # the title's widgets play in
        first_frame_ms = driver.script("return window.snackroll.firstFrameMs;")
        page.screenshot(shots, "browser_title.png")
        page.tap(PLAY_AREA)
        page.wait_line("Report Analytic: GamePlayCount", 30)
        driver.wait_until(lambda: driver.script("const s = window.snackroll.audioStates();"
                                                "return s.length > 0 && s.every((state) => state === 'running');"),
                          10, "the tap to start the sound")
        fps = page.frames_per_second(5)
        frame_cost = driver.script("return window.snackroll.frameCostMs();")
        run = page.screenshot(shots, "browser_run.png")
        colours = distinct_colours(run)
        assert colours > 20, f"the run's screenshot looks blank ({colours} colours)"
        # The result screen asks for an interstitial, which pauses the game; a pause saves the profile.
        page.wait_line("Interstitial closed", 180)
        time.sleep(1.5)
        page.screenshot(shots, "browser_result.png")
        page.wait_line("UserData saved", 30)
        # A phone's browser hides the page when the player leaves, and may close it unseen: the
        # game must save then, though a hidden page gets no animation frames.
        saves = sum("UserData saved" in line for line in page.lines())
        driver.script("Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
                      "Object.defineProperty(document, 'hidden', {value: true, configurable: true});"
                      "document.dispatchEvent(new Event('visibilitychange'));")
        driver.wait_until(lambda: sum("UserData saved" in line for line in page.lines()) > saves, 10,
                          "the game to save when the page is hidden")
        driver.wait_until(lambda: driver.script("return window.snackroll.storageSyncs() > 0 && !window.snackroll.syncing();"),
                          30, "the profile to reach IndexedDB")
        page.open("?args=profile%20show")
        page.wait_line('"PlayCount"', 60)
        profile_line = next(line for line in page.lines() if '"PlayCount"' in line)
        play_count = int(re.search(r'"PlayCount":\s*(\d+)', profile_line).group(1))
        assert play_count >= 1, f"the play count was not kept over the reload: {profile_line}"
        driver.command("POST", "/url", {"url": page.url.replace("index.html", "checks/fetch_check.html")})
        fetched = driver.wait_until(lambda: next((line for line in driver.script("return window.lines;")
                                                  if " passed, " in line), None), 60, "the web request checks")
        assert fetched.endswith(" 0 failed"), "web requests: " + "; ".join(driver.script("return window.lines;"))
        sizes = download_sizes(folder)
        total = sum(compressed for _, compressed in sizes.values())
        print(json.dumps({"firstFrameMs": round(first_frame_ms), "framesPerSecond": round(fps, 1),
                          "medianFrameMs": round(frame_cost, 2),
                          "playCountAfterReload": play_count, "runColours": colours,
                          "bytes": {name: {"raw": raw, "gzip": packed} for name, (raw, packed) in sizes.items()},
                          "gzipTotal": total}))
        print("1 passed, 0 failed")
        return 0
    finally:
        if driver:
            driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
