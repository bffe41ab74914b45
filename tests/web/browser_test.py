#!/usr/bin/python3
"""The board page in a real browser, used as a person uses it: by clicking.

    /usr/bin/python3 tests/web/browser_test.py build-web/site

Serves the site on localhost, drives Debian's headless Chromium through
Selenium, and plays whole games against the engine in its worker: as black
and as white on 15x15, and on a rectangle. Every reply of Morvel in the
page's protocol transcript must be a legal stone drawn where the engine
played it. Then: a win for the person (a loaded record one move short), undo,
new game, a hint, a stone placed by keyboard, a reload in mid-game, an SGF
written by tools/match.py loaded and stepped, and a bad record refused with
the game intact. Screenshots go to build-web/screenshots/.
"""
import functools
import http.server
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-web", "site"))
SHOTS = os.path.join(ROOT, "build-web", "screenshots")
BRAIN = os.environ.get("MORVEL_NATIVE_BRAIN", os.path.join(ROOT, "build", "pbrain-morvel"))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def serve():
    handler = functools.partial(QuietHandler, directory=SITE)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(width=1280, height=800, phone=False):
    options = webdriver.ChromeOptions()
    if phone:
        # A phone's screen and touch, not a narrow desktop window (headless
        # windows have a minimum width).
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": 3, "touch": True}})
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", f"--window-size={width},{height}"):
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def open(self, fresh=True):
        if fresh:
            # Cleared from a page of the same site that runs no game, so that
            # no page still saving its game can write it back.
            self.driver.get(self.url.replace("index.html", "style.css"))
            self.driver.execute_script("localStorage.clear()")
        self.driver.get(self.url)
        self.wait(lambda: "Loading" not in self.status(), "the engine to load")

    def wait(self, condition, what, seconds=60):
        end = time.time() + seconds
        while time.time() < end:
            if condition():
                return
            time.sleep(0.1)
        raise AssertionError(f"timed out waiting for {what}; status: {self.status()}")

    def status(self):
        return self.driver.find_element(By.ID, "status").text

    def stones(self):
        """(x, y, colour, move number) of every stone drawn, read in one go: the board redraws."""
        found = self.driver.execute_script(
            "return [...document.querySelectorAll('circle.stone')].map(s => [+s.dataset.x, +s.dataset.y,"
            " s.classList.contains('black') ? 'black' : 'white', +s.dataset.move]);")
        return sorted((tuple(s) for s in found), key=lambda s: s[3])

    def choose(self, select_id, value):
        Select(self.driver.find_element(By.ID, select_id)).select_by_value(value)

    def click_point(self, x, y):
        """A real click at the board point, where a person would click it."""
        svg = self.driver.find_element(By.ID, "board")
        # In view first: a reload keeps the page's scroll, and the offsets
        # below are taken from where the board is once Selenium has scrolled.
        box = self.driver.execute_script(
            "const s = arguments[0]; s.scrollIntoView({block: 'center'});"
            "const r = s.getBoundingClientRect(); const v = s.viewBox.baseVal;"
            "return [r.width / v.width, r.height / v.height, r.width, r.height];", svg)
        sx, sy, w, h = box
        px, py = (30 + 32 * x) * sx, (30 + 32 * y) * sy
        ActionChains(self.driver).move_to_element_with_offset(svg, px - w / 2, py - h / 2).click().perform()

    def click(self, element_id):
        self.driver.find_element(By.ID, element_id).click()

    def settle(self):
        self.wait(lambda: "…" not in self.status(), "Morvel's move", 40)

    def game_over(self):
        return re.match(r"(You win|Morvel wins|black wins|white wins|The board is full)", self.status()) is not None

    def transcript_replies(self):
        text = self.driver.execute_script("return document.getElementById('transcript').textContent")
        return [tuple(map(int, m.groups())) for m in re.finditer(r"^< (\d+),(\d+)$", text, re.M)]

    def shot(self, name):
        """A screenshot, and the protocol transcript beside it."""
        os.makedirs(SHOTS, exist_ok=True)
        self.driver.save_screenshot(os.path.join(SHOTS, f"{name}.png"))
        with open(os.path.join(SHOTS, f"{name}.txt"), "w") as f:
            f.write(self.driver.execute_script("return document.getElementById('transcript').textContent"))


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve()
        cls.driver = browser()
        cls.page = Page(cls.driver, f"http://127.0.0.1:{cls.server.server_port}/index.html")

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()

    def play_whole_game(self, side, width, height, name):
        page = self.page
        page.open()
        page.choose("turn-time", "1")
        if (width, height) != (15, 15):
            page.choose("width", str(width))
            page.choose("height", str(height))
        page.choose("side", side)
        page.settle()
        mine = "black" if side == "black" else "white"
        for _ in range(width * height):
            if page.game_over():
                break
            stones = page.stones()
            taken = {(x, y) for x, y, _, _ in stones}
            # Next to Morvel's last stone if there is room, else anywhere.
            last = stones[-1] if stones else (width // 2, height // 2, None, 0)
            free = sorted(((x, y) for x in range(width) for y in range(height) if (x, y) not in taken),
                          key=lambda p: (abs(p[0] - last[0]) + abs(p[1] - last[1]), p))
            page.click_point(*free[0])
            page.wait(lambda: len(page.stones()) > len(stones), "the stone to appear", 10)
            page.settle()
        page.shot(name)
        self.assertTrue(page.game_over(), "the game ends")
        drawn = page.stones()
        morvel = [(x, y) for x, y, colour, _ in drawn if colour != mine]
        self.assertEqual(page.transcript_replies(), morvel, "every reply of Morvel is a stone drawn where it played")
        self.assertEqual(len({(x, y) for x, y, _, _ in drawn}), len(drawn), "no two stones on one point")
        page.shot(name)

    def test_1_whole_game_as_black(self):
        self.play_whole_game("black", 15, 15, "game-black-15x15")

    def test_2_whole_game_as_white(self):
        self.play_whole_game("white", 15, 15, "game-white-15x15")

    def test_3_whole_game_on_a_rectangle(self):
        self.play_whole_game("black", 12, 7, "game-black-12x7")

    def load(self, text):
        page = self.page
        if not self.driver.find_element(By.ID, "records").get_attribute("open"):
            self.driver.find_element(By.CSS_SELECTOR, "#records summary").click()
        box = self.driver.find_element(By.ID, "record-text")
        box.clear()
        box.send_keys(text)
        page.click("load")

    def first_move_answered(self):
        """A new game at 1 s a move, the person's stone on 7,7 and Morvel's reply."""
        page = self.page
        page.open()
        page.choose("turn-time", "1")
        page.click_point(7, 7)
        page.wait(lambda: len(page.stones()) == 2, "Morvel's reply")
        page.settle()
        return page

    def test_4_a_win_for_the_person(self):
        page = self.page
        page.open()
        self.load("0,0 0,1 1,0 1,1 2,0 2,1 3,0 3,1")
        page.settle()
        page.click_point(4, 0)
        page.wait(lambda: "win" in page.status(), "the win")
        self.assertIn("You win", page.status())
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "circle.stone.win")), 5)
        page.shot("win")

    def test_5_undo_new_game_hint_keyboard(self):
        page = self.first_move_answered()
        page.click("undo")
        self.assertEqual(page.stones(), [])
        page.click("hint")
        page.wait(lambda: self.driver.find_elements(By.CSS_SELECTOR, "circle.hint"), "a hint")
        self.assertIn("Hint", page.status())
        svg = self.driver.find_element(By.ID, "board")
        svg.send_keys(Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ENTER)
        page.wait(lambda: len(page.stones()) >= 1, "the keyboard stone")
        self.assertEqual(page.stones()[0][:2], (8, 8))
        page.wait(lambda: len(page.stones()) == 2, "Morvel's reply")
        page.settle()
        page.click("new-game")
        page.wait(lambda: page.stones() == [], "an empty board")

    def test_6_reload_in_mid_game(self):
        page = self.first_move_answered()
        before = page.stones()
        page.open(fresh=False)
        self.assertEqual(page.stones(), before)
        page.click_point(*next((x, y) for x in range(15) for y in range(15)
                               if (x, y) not in {(s[0], s[1]) for s in before}))
        page.wait(lambda: len(page.stones()) == 4, "Morvel's reply after the reload")

    def test_7_match_tool_record_loaded_and_stepped(self):
        page = self.page
        page.open()
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "run.sgf")
            subprocess.run(["python3", os.path.join(ROOT, "tools", "match.py"), "--brain", BRAIN, "--brain", BRAIN,
                            "--width", "12", "--height", "9", "--turn-ms", "1000", "--match-ms", "20000",
                            "--max-moves", "12", "--sgf", path], check=True, capture_output=True)
            with open(path) as f:
                record = f.read()
        self.load(record)
        self.assertIn("2 games", page.status())
        Select(self.driver.find_element(By.ID, "game-list")).select_by_value("1")
        page.wait(lambda: len(page.stones()) == 12, "the second game")
        page.click("first")
        self.assertEqual(page.stones(), [])
        page.click("next")
        page.click("next")
        self.assertEqual(len(page.stones()), 2)
        self.assertEqual(self.driver.find_element(By.ID, "move-count").text, "2 / 12")
        page.click("last")
        self.assertEqual(len(page.stones()), 12)

    def test_9_changing_sides_in_mid_game(self):
        """Morvel takes over black, whose stones its engine held as the opponent's."""
        page = self.first_move_answered()
        page.choose("side", "white")
        page.wait(lambda: len(page.stones()) == 3, "Morvel's move for black")
        page.settle()
        free = next((x, y) for x in range(15) for y in range(15) if (x, y) not in {s[:2] for s in page.stones()})
        page.click_point(*free)
        page.wait(lambda: len(page.stones()) == 5, "Morvel's next move for black")
        page.settle()
        self.assertNotIn("ERROR", page.status())
        # Morvel's moves: white's reply, then black's third and fifth.
        self.assertEqual(page.transcript_replies(), [s[:2] for s in page.stones() if s[3] in (2, 3, 5)])

    def test_8_bad_record_leaves_the_game(self):
        page = self.first_move_answered()
        before = page.stones()
        self.load("(;SZ[9];B[aa];B[bb])")
        self.assertIn("not loaded", page.status())
        self.assertIn("move 2", page.status())
        self.assertEqual(page.stones(), before)


class PhoneTest(unittest.TestCase):
    def test_a_phone_held_upright(self):
        server = serve()
        driver = browser(390, 844, phone=True)
        try:
            page = Page(driver, f"http://127.0.0.1:{server.server_port}/index.html")
            page.open()
            page.choose("width", "21")
            page.choose("height", "21")
            page.wait(lambda: "Your move" in page.status(), "the new board")
            box = driver.execute_script("const r = document.getElementById('board').getBoundingClientRect();"
                                        "return [r.left, r.right, document.documentElement.clientWidth];")
            self.assertGreaterEqual(box[0], 0)
            self.assertLessEqual(box[1], box[2], "the whole board fits the screen's width")
            driver.execute_script("window.scrollTo(0, 0)")
            page.shot("phone-21x21")
        finally:
            driver.quit()
            server.shutdown()

class SilentWorkerTest(unittest.TestCase):
    def test_a_worker_that_never_answers_is_replaced(self):
        """The first request for a move goes nowhere, as if the worker hung: after the turn
        time and a grace the page starts a fresh worker, restores the position and gets
        its move."""
        server = serve()
        driver = browser()
        try:
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
                const post = Worker.prototype.postMessage;
                let swallowed = false;
                Worker.prototype.postMessage = function (message) {
                  if (!swallowed && /timeout_turn/.test(message.input)) { swallowed = true; return; }
                  return post.call(this, message);
                };"""})
            page = Page(driver, f"http://127.0.0.1:{server.server_port}/index.html")
            page.open()
            page.choose("turn-time", "1")
            started = time.time()
            page.click_point(7, 7)
            page.wait(lambda: len(page.stones()) == 2, "the move of the fresh worker", 40)
            self.assertGreaterEqual(time.time() - started, 6, "the turn time and the grace first")
            transcript = driver.execute_script("return document.getElementById('transcript').textContent")
            self.assertEqual(transcript.count("> START 15"), 2)
            self.assertEqual(page.transcript_replies(), [page.stones()[1][:2]])
        finally:
            driver.quit()
            server.shutdown()

class NoWebAssemblyTest(unittest.TestCase):
    def test_a_browser_that_cannot_run_the_engine_is_told(self):
        # Without WebAssembly at all, and with a WebAssembly that lacks SIMD
        # (it refuses every module that uses it).
        for setup, needed in (("delete self.WebAssembly;", "WebAssembly and web workers"),
                              ("WebAssembly.validate = () => false;", "WebAssembly SIMD")):
            with self.subTest(needed=needed):
                server = serve()
                driver = browser()
                try:
                    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": setup})
                    driver.get(f"http://127.0.0.1:{server.server_port}/index.html")
                    status = driver.find_element(By.ID, "status").text
                    self.assertIn("cannot run Morvel", status)
                    self.assertIn(needed, status)
                finally:
                    driver.quit()
                    server.shutdown()

if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
