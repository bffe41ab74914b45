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
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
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

    def __init__(self, *args, faults=None, **kwargs):
        # File name -> 'missing', 'corrupt' or 'slow': how the server fails it.
        self.faults = faults or {}
        super().__init__(*args, **kwargs)

    def do_GET(self):
        fault = self.faults.get(os.path.basename(self.path.split("?")[0]))
        if fault == "missing":
            self.send_error(404)
            return
        if fault == "corrupt":
            body = b"\0asm\1\0\0\0 this is no module"
            self.send_response(200)
            self.send_header("Content-Type", "application/wasm")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        if fault == "slow":
            time.sleep(3)
        super().do_GET()

    def log_message(self, *args):
        pass


def serve(faults=None):
    handler = functools.partial(QuietHandler, directory=SITE, faults=faults)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def name(x, y, height=15):
    """A point as players write it: column letter from the left, row number from the bottom."""
    return f"{chr(ord('A') + x)}{height - y}"


def contrast(foreground, background):
    """The WCAG contrast ratio of two CSS colours given as rgb(...) or rgba(...)."""
    def luminance(colour):
        channels = [int(v) / 255 for v in re.findall(r"[\d.]+", colour)[:3]]
        linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted((luminance(foreground), luminance(background)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def browser(width=1280, height=800, phone=False):
    options = webdriver.ChromeOptions()
    if phone:
        # A phone's screen and touch, not a narrow desktop window (headless
        # windows have a minimum width).
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": 3, "touch": True}})
    options.binary_location = "/usr/bin/chromium"
    # Dialogs stay open for the test to read and answer.
    options.set_capability("unhandledPromptBehavior", "ignore")
    for flag in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", f"--window-size={width},{height}"):
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def open(self, fresh=True, ready=True):
        if fresh:
            # Cleared with no page of the site open, so that no page still
            # saving its game can write it back.
            self.driver.get("about:blank")
            origin = self.url.rsplit("/", 1)[0]
            self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                        {"origin": origin, "storageTypes": "local_storage"})
        self.driver.get(self.url)
        if ready:
            self.wait(lambda: "oading" not in self.status(), "the engine to load")

    def wait(self, condition, what, seconds=60):
        end = time.time() + seconds
        while time.time() < end:
            if condition():
                return
            time.sleep(0.1)
        raise AssertionError(f"timed out waiting for {what}; status: {self.status()}")

    def status(self):
        return self.driver.find_element(By.ID, "status").text

    def notice(self):
        return self.driver.find_element(By.ID, "notice").text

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
        margin = self.board_margin()
        px, py = (margin + 32 * x) * sx, (margin + 32 * y) * sy
        ActionChains(self.driver).move_to_element_with_offset(svg, px - w / 2, py - h / 2).click().perform()

    def board_margin(self):
        """Where the grid starts in the board's own units: at its first line."""
        return self.driver.execute_script("return document.querySelector('#board line.grid').x1.baseVal.value")

    def point_on_screen(self, x, y):
        return self.driver.execute_script(
            "const s = document.getElementById('board'); const r = s.getBoundingClientRect();"
            "const v = s.viewBox.baseVal; const m = arguments[2];"
            "return [r.left + (m + 32 * arguments[0]) * r.width / v.width,"
            "        r.top + (m + 32 * arguments[1]) * r.height / v.height];", x, y, self.board_margin())

    def tap_point(self, x, y):
        """A finger's tap at the board point."""
        self.driver.execute_script("document.getElementById('board').scrollIntoView({block: 'nearest'})")
        cx, cy = self.point_on_screen(x, y)
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to_location(int(cx), int(cy)).pointer_down().pointer_up()
        actions.perform()

    def click(self, element_id):
        self.driver.find_element(By.ID, element_id).click()

    def load(self, text):
        """The record typed into the box and loaded, as a person does."""
        if not self.driver.find_element(By.ID, "records").get_attribute("open"):
            self.driver.find_element(By.CSS_SELECTOR, "#records summary").click()
        box = self.driver.find_element(By.ID, "record-text")
        box.clear()
        box.send_keys(text)
        self.click("load")

    def new_game(self):
        """New game, answering yes when the page asks before it replaces a game."""
        self.click("new-game")
        dialog = self.driver.find_element(By.ID, "question")
        if dialog.is_displayed():
            self.click("question-yes")
        self.wait(lambda: self.stones() == [], "an empty board")

    def settle(self):
        self.wait(lambda: "…" not in self.status(), "Morvel's move", 40)

    def game_over(self):
        return re.match(r"(You win|Morvel wins|black wins|white wins|The board is full)", self.status(), re.I) is not None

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
        self.page.load(text)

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
        self.assertIn("Hint", page.notice())
        svg = self.driver.find_element(By.ID, "board")
        svg.send_keys(Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ENTER)
        page.wait(lambda: len(page.stones()) >= 1, "the keyboard stone")
        self.assertEqual(page.stones()[0][:2], (8, 8))
        page.wait(lambda: len(page.stones()) == 2, "Morvel's reply")
        page.settle()
        page.new_game()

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
        # The first game opens at once, in the list beside the second.
        page.wait(lambda: len(page.stones()) == 12, "the first game")
        self.assertIn("Game 1 of 2", page.notice())
        self.assertNotIn("alert", self.driver.find_element(By.ID, "notice").get_attribute("class"))
        self.assertTrue(page.status().startswith("Record of 12 moves"), page.status())
        first = page.stones()
        Select(self.driver.find_element(By.ID, "game-list")).select_by_value("1")
        page.wait(lambda: "Game 2 of 2" in page.notice(), "the second game")
        page.wait(lambda: len(page.stones()) == 12, "the second game")
        page.click("first")
        self.assertEqual(page.stones(), [])
        page.click("next")
        page.click("next")
        self.assertEqual(len(page.stones()), 2)
        self.assertEqual(self.driver.find_element(By.ID, "move-count").text, "2 / 12")
        self.assertTrue(page.status().startswith("Record: move 2 of 12."), page.status())
        page.click("last")
        self.assertEqual(len(page.stones()), 12)
        Select(self.driver.find_element(By.ID, "game-list")).select_by_value("0")
        page.wait(lambda: "Game 1 of 2" in page.notice(), "the first game again")
        self.assertEqual(page.stones(), first)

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
        cases = [
            ("(;SZ[9];B[aa];B[bb])", "game 1, move 2: B plays where W is to move", "record-refused-colour"),
            ("", "there is nothing in the box", "record-refused-empty"),
            ("(;GM[4]SZ[15])", "it holds no moves", "record-refused-no-moves"),
            ("(;GM[1]SZ[19];B[aa];W[bb])", "GM[1] is a game of Go, not five in a row", "record-refused-go"),
            ("(;gm[4]sz[15];b[hh];w[ii])", '"gm" is no property', "record-refused-lower-case"),
            ("(;GM[4];B[HH])", "B[HH] lies off the 15x15 board", "record-refused-off-board"),
            ("(;GM[4]AB[hh]AW[ii];B[jj])", "AB sets stones up", "record-refused-setup"),
        ]
        for text, words, shot in cases:
            with self.subTest(record=text):
                self.load(text)
                self.assertIn("The record was not loaded", page.notice())
                self.assertIn(words, page.notice())
                self.assertIn(words, self.driver.find_element(By.ID, "record-status").text)
                self.assertEqual(page.stones(), before)
                self.assertTrue(page.status().startswith("Your move"), page.status())
                page.shot(shot)

    def test_8b_deeply_nested_record_is_read(self):
        page = self.page
        page.open()
        depth = 20000
        record = f"(;GM[4]SZ[15];B[hh]{'(;C[a variation]' * depth};W[ii]{')' * depth})"
        if not self.driver.find_element(By.ID, "records").get_attribute("open"):
            self.driver.find_element(By.CSS_SELECTOR, "#records summary").click()
        self.driver.execute_script("document.getElementById('record-text').value = arguments[0]", record)
        page.click("load")
        page.wait(lambda: len(page.stones()) == 2, "the record's two moves")
        self.assertIn("Loaded 2 moves", page.notice())

    def free_point(self):
        taken = {s[:2] for s in self.page.stones()}
        return next((x, y) for y in range(15) for x in range(15) if (x, y) not in taken)

    def test_10_stepping_back_and_playing_on(self):
        """A click where Morvel is to move loses no move; Play on from here lets Morvel move; a
        click where the person is to move plays on from there."""
        page = self.first_move_answered()
        page.click_point(*self.free_point())
        page.wait(lambda: len(page.stones()) == 4, "Morvel's second reply")
        page.settle()
        whole = page.stones()
        page.click("first")
        page.click("next")
        self.assertEqual(self.driver.find_element(By.ID, "move-count").text, "1 / 4")
        page.click_point(0, 0)
        self.assertIn("Morvel is to move here", page.notice())
        page.click("last")
        self.assertEqual(page.stones(), whole, "no move lost")
        page.click("first")
        page.click("next")
        page.click("play-on")
        page.wait(lambda: len(page.stones()) == 2, "Morvel's move from the cut game", 20)
        page.settle()
        self.assertEqual(self.driver.find_element(By.ID, "move-count").text, "2 / 2")
        self.assertTrue(page.status().startswith("Your move (black)"), page.status())
        page.click("first")
        page.click_point(0, 0)
        page.wait(lambda: len(page.stones()) == 2 and page.stones()[0][:2] == (0, 0), "Morvel's reply to 0,0")
        page.settle()
        page.shot("played-on")

    def test_11_undo_as_white_and_in_watch_mode(self):
        page = self.page
        page.open()
        page.choose("turn-time", "1")
        page.choose("side", "white")
        page.wait(lambda: len(page.stones()) == 1, "Morvel's first move")
        page.settle()
        page.click("undo")
        page.wait(lambda: len(page.stones()) == 1, "Morvel's first move again")
        page.settle()
        self.assertTrue(page.status().startswith("Your move (white)"), page.status())
        # Morvel's replies take a few tens of milliseconds in an opening: it
        # plays a whole game faster than clicks sent one by one can follow.
        # So the clicks that must land between two of its moves go in one
        # task of the page, as one person's quick double action.
        go_on_and_pause = "const b = document.getElementById('pause'); b.click(); b.click();"
        self.driver.execute_script(
            "const side = document.getElementById('side'); side.value = 'watch';"
            "side.dispatchEvent(new Event('change')); document.getElementById('pause').click();")
        page.wait(lambda: page.status().startswith("Paused"), "Morvel's move for black, then the pause")
        self.assertEqual(len(page.stones()), 2, "Morvel plays the side that was the person's")
        self.driver.execute_script(go_on_and_pause)
        page.wait(lambda: len(page.stones()) == 3 and page.status().startswith("Paused"), "one move more, paused")
        page.click("undo")
        page.wait(lambda: len(page.stones()) == 2 and page.status().startswith("Paused"), "the undo, still paused")
        stones = page.stones()
        time.sleep(1.5)
        self.assertEqual(page.stones(), stones, "nothing moves while paused")
        # Go on, and pause again at once: the move under way still comes, and no other.
        self.driver.execute_script(go_on_and_pause)
        self.assertEqual(self.driver.find_element(By.ID, "pause").text, "Go on", f"paused; status: {page.status()}")
        page.wait(lambda: page.status().startswith("Paused"), "the pause after the move under way", 20)
        self.assertEqual(len(page.stones()), len(stones) + 1, "the move under way, and no other")
        page.shot("watch-paused")
        stones = page.stones()
        page.open(fresh=False)
        self.assertTrue(page.status().startswith("Paused"), page.status())
        self.assertEqual(page.stones(), stones)

    def test_12_a_finished_record_opens_for_review(self):
        page = self.page
        page.open()
        self.load("0,5 0,0 1,5 1,0 2,5 2,0 3,5 3,0 4,5")
        page.wait(lambda: len(page.stones()) == 9, "the record")
        self.assertTrue(page.status().startswith("Record of 9 moves: black wins with five in a row"), page.status())
        self.assertEqual(self.driver.find_element(By.ID, "side").get_attribute("value"), "black")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "circle.stone.win")), 5)
        page.shot("record-review")
        page.click("previous")
        self.assertTrue(page.status().startswith("Record: move 8 of 9."), page.status())
        time.sleep(1)
        self.assertNotIn("> BOARD", self.driver.find_element(By.ID, "transcript").get_attribute("textContent"))

    def question(self):
        """The page's question, once it is shown."""
        dialog = self.driver.find_element(By.ID, "question")
        self.page.wait(lambda: dialog.is_displayed(), "the question")
        return dialog.find_element(By.ID, "question-text").text

    def test_13_asks_before_replacing_a_game_in_progress(self):
        page = self.first_move_answered()
        before = page.stones()
        page.choose("width", "9")
        self.assertIn("Replace the game in progress", self.question())
        page.click("question-no")
        self.assertFalse(self.driver.find_element(By.ID, "question").is_displayed())
        self.assertEqual(page.stones(), before)
        self.assertEqual(self.driver.find_element(By.ID, "width").get_attribute("value"), "15")
        self.load("7,7 8,8 9,9")
        self.question()
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        page.wait(lambda: not self.driver.find_element(By.ID, "question").is_displayed(), "the question to go")
        self.assertEqual(page.stones(), before)
        # New game asks too, and no keeps every stone.
        page.click("new-game")
        self.assertIn("new game", self.question())
        page.click("question-no")
        self.assertEqual(page.stones(), before)
        page.click("new-game")
        self.question()
        page.click("question-yes")
        page.wait(lambda: page.stones() == [], "the new game")
        page.click_point(7, 7)
        page.wait(lambda: len(page.stones()) == 2, "Morvel's reply")
        page.settle()
        page.choose("width", "9")
        self.question()
        page.click("question-yes")
        page.wait(lambda: page.stones() == [] and page.status().startswith("Your move"), "the new 9x15 board")
        page.choose("height", "9")
        self.load("4,4")
        page.wait(lambda: len(page.stones()) == 1, "the record, loaded without a question on an empty board")
        # A finished game gives way to a new one at once.
        self.load("0,0 8,8 1,0 8,7 2,0 8,6 3,0 8,5 4,0")
        page.wait(lambda: len(page.stones()) == 9, "the finished record")
        page.click("new-game")
        page.wait(lambda: page.stones() == [], "a new game without a question")

    def test_14_a_tall_board_fits_the_window(self):
        page = self.page
        # The page's own area at exactly 1280x800, whatever the window around it.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        page.open()
        page.choose("width", "7")
        page.choose("height", "21")
        page.wait(lambda: page.status().startswith("Your move"), "the 7x21 board")
        box = self.driver.execute_script(
            "const r = document.getElementById('board').getBoundingClientRect();"
            "return [r.top, r.bottom, r.right, window.innerHeight, window.innerWidth];")
        top, bottom, right, height, width = box
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(bottom, height, "the whole board is in view")
        self.assertLessEqual(right, width)
        page.shot("tall-7x21-1280x800")

    def test_15_the_new_game_label_on_hover(self):
        page = self.page
        page.open()
        button = self.driver.find_element(By.ID, "new-game")
        ActionChains(self.driver).move_to_element(button).perform()
        fg, bg = self.driver.execute_script(
            "const s = getComputedStyle(arguments[0]); return [s.color, s.backgroundColor];", button)
        self.assertGreaterEqual(contrast(fg, bg), 4.5, f"{fg} on {bg}")
        page.shot("hover-new-game")

    def test_16_the_page_loads_without_console_errors(self):
        self.driver.get_log("browser")
        self.page.open()
        time.sleep(2)  # the browser asks for an icon a little after the page has loaded
        errors = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(errors, [])


    def test_17_the_move_list_steps_through_the_game(self):
        page = self.first_move_answered()
        page.click_point(*self.free_point())
        page.wait(lambda: len(page.stones()) == 4, "Morvel's second reply")
        page.settle()
        moves = self.driver.find_elements(By.CSS_SELECTOR, "#move-list button.move")
        stones = page.stones()
        self.assertEqual([m.text.split()[0] for m in moves], [name(x, y) for x, y, _, _ in stones])
        self.assertRegex(moves[1].text, r" \d+\.\d s$", "Morvel's time for its move")
        self.assertNotRegex(moves[0].text, r" s$", "no time for the person's")
        page.shot("desktop-mid-game")
        moves[1].click()
        self.assertEqual(self.driver.find_element(By.ID, "move-count").text, "2 / 4")
        current = self.driver.find_elements(By.CSS_SELECTOR, "#move-list button.move.current")
        self.assertEqual([c.get_attribute("data-at") for c in current], ["2"])
        # The arrow keys step, with the focus on the page; on the board they move its cursor.
        self.driver.find_element(By.TAG_NAME, "h1").click()
        ActionChains(self.driver).send_keys(Keys.ARROW_LEFT).perform()
        self.assertEqual(self.driver.find_element(By.ID, "move-count").text, "1 / 4")
        ActionChains(self.driver).send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT).perform()
        self.assertEqual(self.driver.find_element(By.ID, "move-count").text, "4 / 4")
        self.driver.find_element(By.ID, "board").send_keys(Keys.ARROW_LEFT)
        self.assertEqual(self.driver.find_element(By.ID, "move-count").text, "4 / 4")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "rect.cursor")), 1)

    def test_18_the_end_of_a_game_stands_out(self):
        page = self.page
        page.open()
        self.load("0,5 0,0 1,5 1,0 2,5 2,0 3,5 3,0")
        page.click_point(4, 5)
        page.wait(lambda: self.driver.find_element(By.ID, "result").is_displayed(), "the result")
        self.assertEqual(self.driver.find_element(By.ID, "result-title").text, "You win!")
        self.assertIn(f"Five in a row from {name(0, 5)} to {name(4, 5)}, at move 9.",
                      self.driver.find_element(By.ID, "result-detail").text)
        self.driver.find_element(By.ID, "numbers").click()
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "circle.last-move")), 1,
                         "the last move marked with numbers on")
        page.shot("end-of-game")
        sgf = self.show_record("copy-sgf")
        self.assertRegex(sgf, r"PB\[Player\]PW\[Morvel \(Casual, 2 s a move\)\]DT\[\d{4}-\d\d-\d\d\]RU\[0\]RE\[B\+\]")
        page.click("result-review")
        self.assertEqual(self.driver.find_element(By.ID, "move-count").text, "0 / 9")
        self.assertFalse(self.driver.find_element(By.ID, "result").is_displayed())
        page.click("last")
        page.click("result-new-game")
        page.wait(lambda: page.stones() == [], "a new game")
        self.assertFalse(self.driver.find_element(By.ID, "result").is_displayed())

    def show_record(self, button):
        if not self.driver.find_element(By.ID, "records").get_attribute("open"):
            self.driver.find_element(By.CSS_SELECTOR, "#records summary").click()
        self.page.click(button)
        return self.driver.find_element(By.ID, "record-text").get_attribute("value")

    def test_19_the_notation_setting(self):
        page = self.first_move_answered()
        labels = lambda: self.driver.execute_script(
            "return [...document.querySelectorAll('#board text.label')].slice(0, 3).map(t => t.textContent)")
        self.assertEqual(labels(), ["A", "A", "B"])
        x, y = page.stones()[1][:2]
        self.assertEqual(self.show_record("copy-moves"), f"15x15: h8 {name(x, y).lower()}")
        page.choose("notation", "protocol")
        self.assertEqual(labels(), ["0", "0", "1"])
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "#move-list button.move")[0].text, "7,7")
        self.assertEqual(self.show_record("copy-moves"), f"15x15: 7,7 {x},{y}")
        page.click_point(x, y)
        self.assertIn(f"Not there: {x},{y} is already taken", page.notice())
        page.open(fresh=False)
        self.assertEqual(labels(), ["0", "0", "1"], "the setting lasts over a reload")
        page.choose("notation", "board")
        page.click_point(x, y)
        self.assertIn(f"Not there: {name(x, y)} is already taken", page.notice())


    def analysis_head(self):
        return self.driver.find_element(By.ID, "analysis-head").text

    def test_20_the_analysis_panel_fills_during_a_think(self):
        page = self.page
        page.open()
        page.choose("turn-time", "5")
        self.driver.find_element(By.ID, "show-detail").click()
        # Watched from inside the page: a think can be over between two polls.
        self.driver.execute_script("""
            window.sawLive = false;
            new MutationObserver(() => {
              const head = document.getElementById('analysis-head').textContent;
              const status = document.getElementById('status').textContent;
              if (/depth \\d+/.test(head) && status.startsWith('Morvel is thinking')) window.sawLive = true;
            }).observe(document.body, { subtree: true, childList: true, characterData: true });""")
        page.click_point(7, 7)
        page.wait(lambda: self.driver.execute_script("return window.sawLive") or len(page.stones()) == 2,
                  "the panel during the think", 20)
        if len(page.stones()) == 1:
            page.shot("analysis-thinking")
        page.wait(lambda: len(page.stones()) == 2, "Morvel's move", 20)
        page.settle()
        self.assertTrue(self.driver.execute_script("return window.sawLive"), "depth shown while Morvel thought")
        self.assertRegex(self.analysis_head(), r"^Morvel, (depth \d+|decided at once)")
        self.assertTrue(self.driver.find_element(By.ID, "analysis-line").text.startswith("Line "))
        page.click_point(0, 0)
        page.wait(lambda: len(page.stones()) == 4, "Morvel's second move", 20)
        page.settle()
        self.driver.find_element(By.ID, "show-line").click()
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "circle.ghost"), [], "the line hidden")
        self.driver.find_element(By.ID, "show-detail").click()
        self.assertFalse(self.driver.find_element(By.ID, "analysis").is_displayed())

    def test_21_a_hint_shows_its_line(self):
        page = self.first_move_answered()
        page.click_point(*self.free_point())
        page.wait(lambda: len(page.stones()) == 4, "Morvel's second reply")
        page.settle()
        page.click("hint")
        page.wait(lambda: page.notice().startswith("Hint:"), "the hint", 20)
        self.assertRegex(page.notice(), r"^Hint: [A-O]\d+(, line( [A-O]\d+)+)?\.")
        self.assertTrue(self.analysis_head().startswith("Hint"))
        page.shot("hint-line")

    def open_record(self, moves):
        """A fresh page at 1 s a move with a move list loaded for review."""
        page = self.page
        page.open()
        page.choose("turn-time", "1")
        self.load(moves)
        page.wait(lambda: len(page.stones()) == len(moves.split()), "the record")
        return page

    def test_22_analysis_mode_on_a_record(self):
        page = self.open_record("7,7 8,8 7,8 8,9 7,9")
        page.choose("side", "analyse")
        page.wait(lambda: self.analysis_head().startswith("Analysis") and not page.status().startswith("Morvel"),
                  "the analysis of the last position", 20)
        self.assertTrue(page.status().startswith("Analysis: white to move"), page.status())
        self.assertEqual(len(page.stones()), 5, "Morvel plays nothing")
        page.shot("analysis-mode")
        page.click("previous")
        page.wait(lambda: self.analysis_head().startswith("Analysis") and not page.status().startswith("Morvel")
                  and page.status().startswith("Analysis: black to move"), "the analysis of move 4", 20)
        page.click_point(0, 0)
        page.wait(lambda: len(page.stones()) == 5 and (0, 0) in {s[:2] for s in page.stones()}, "black's stone")
        page.wait(lambda: page.status().startswith("Analysis: white to move"), "white to move next", 20)

    def test_23_morvel_announces_a_lost_game(self):
        page = self.open_record("5,7 0,0 6,7 0,2 7,7 0,4 8,7")
        page.click("play-on")
        page.wait(lambda: len(page.stones()) == 8, "Morvel's move", 20)
        page.settle()
        self.assertIn("Morvel sees that it has lost", page.notice())
        page.shot("morvel-lost")


    def test_24_standard_rule_six_wins_nothing(self):
        """Under the standard rule the person's row of six ends nothing, and Morvel wins with exactly five."""
        page = self.page
        page.open()
        page.choose("rule", "1")
        page.wait(lambda: "oading" not in page.status(), "the engine under the new rule")
        self.load("9x9: 0,0 1,8 1,0 2,8 2,0 3,8 3,0 8,4 5,0 8,2 0,8 4,8")
        page.wait(lambda: len(page.stones()) == 12, "the record")
        self.assertIn("exactly five to win", page.notice())
        page.click_point(4, 0)
        page.wait(lambda: page.game_over(), "the end of the game")
        self.assertTrue(page.status().startswith("Morvel wins"), page.status())
        self.assertEqual(page.stones()[-1][:2], (5, 8), "Morvel's exact five, not a block of the six")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "circle.stone.win")), 5)
        transcript = self.driver.find_element(By.ID, "transcript").get_attribute("textContent")
        self.assertIn("> INFO rule 1", transcript)
        page.shot("rule-standard")
        self.load("(;GM[4]SZ[9]RU[2];B[aa])")
        self.assertIn("which Morvel does not play", page.notice())
        self.assertEqual(len(page.stones()), 14, "a refused record leaves the game")

    def test_25_renju_forbidden_points(self):
        """Under renju black's forbidden points are marked; a click on one says why and places nothing."""
        page = self.page
        page.open()
        page.choose("rule", "4")
        page.wait(lambda: "oading" not in page.status(), "the engine under renju")
        page.click_point(3, 3)
        self.assertEqual(page.notice(), f"Under renju black opens at the centre point, {name(7, 7)}.")
        self.assertEqual(page.stones(), [])
        # Black's two pairs meet at E5 (4,4): two open threes there.
        self.load("9x9: 4,2 0,8 4,3 8,8 2,4 0,0 3,4 8,0")
        page.wait(lambda: len(page.stones()) == 8, "the record")
        self.assertIn("renju", page.notice())
        marks = lambda: [(int(m.get_attribute("data-x")), int(m.get_attribute("data-y")))
                         for m in self.driver.find_elements(By.CSS_SELECTOR, "path.forbidden")]
        self.assertIn((4, 4), marks())
        page.shot("renju-forbidden")
        page.click_point(4, 4)
        self.assertEqual(page.notice(), "Forbidden for black: double three.")
        self.assertEqual(len(page.stones()), 8, "no stone on a forbidden point")
        page.click("forbidden-marks")
        page.wait(lambda: marks() == [], "the marks hidden")
        page.click_point(6, 6)
        page.wait(lambda: len(page.stones()) == 10, "Morvel's reply as white")
        transcript = self.driver.find_element(By.ID, "transcript").get_attribute("textContent")
        self.assertIn("> INFO rule 4", transcript)


    def test_26_each_level_plays_a_move(self):
        page = self.page
        page.open()
        page.choose("turn-time", "1")
        for value, label in (("0", "Beginner"), ("25", "Casual"), ("50", "Club"), ("75", "Strong"), ("100", "Full")):
            with self.subTest(level=label):
                page.choose("strength", value)
                page.new_game()
                page.wait(lambda: page.status().startswith("Your move"), "a new game")
                page.click_point(7, 7)
                page.wait(lambda: len(page.stones()) == 2, f"Morvel's move at {label}", 20)
                transcript = self.driver.find_element(By.ID, "transcript").get_attribute("textContent")
                self.assertIn(f"> INFO strength {value}", transcript)
                self.assertIn(f"Morvel ({label}, 1 s a move)", self.show_record("copy-sgf"))
        page.open(fresh=False)
        self.assertEqual(Select(self.driver.find_element(By.ID, "strength")).first_selected_option.text, "Full",
                         "the level lasts over a reload")

    def test_27_three_best_lines_in_analysis_mode(self):
        page = self.open_record("7,7 8,8 7,8 8,9")
        page.choose("side", "analyse")
        lines = lambda: self.driver.find_elements(By.CSS_SELECTOR, "#analysis-lines li")  # noqa: E731
        page.wait(lambda: len(lines()) == 3 and not page.status().startswith("Morvel"), "three lines", 30)
        firsts = [b.text for b in self.driver.find_elements(By.CSS_SELECTOR, "#analysis-lines .line-move")]
        self.assertEqual(len(set(firsts)), 3, firsts)
        for item in lines():
            self.assertRegex(item.text, r"^[A-O]\d+ .*(score|wins|can win)")
        page.shot("analysis-three-lines")
        second = self.driver.find_elements(By.CSS_SELECTOR, "#analysis-lines .line-move")[1]
        point = (int(second.get_attribute("data-x")), int(second.get_attribute("data-y")))
        second.click()
        page.wait(lambda: len(page.stones()) == 5 and page.stones()[-1][:2] == point, "the line's move played")


    def test_28_keys_step_through_the_moves_after_a_click_on_the_board(self):
        page = self.page
        page.open()
        self.load("7,7 8,8 9,9 10,10")
        page.wait(lambda: len(page.stones()) == 4, "the record")
        count = lambda: self.driver.find_element(By.ID, "move-count").text
        board = self.driver.find_element(By.ID, "board")
        self.driver.execute_script("arguments[0].focus()", board)
        for key, expected in ((Keys.PAGE_UP, "3 / 4"), (Keys.HOME, "0 / 4"), (Keys.PAGE_DOWN, "1 / 4"), (Keys.END, "4 / 4")):
            ActionChains(self.driver).send_keys(key).perform()
            self.assertEqual(count(), expected, f"after {key!r} on the board")
        ActionChains(self.driver).send_keys(Keys.ARROW_LEFT).perform()
        self.assertEqual(count(), "4 / 4", "the arrows on the board move its cursor")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#board .cursor")), 1)
        self.driver.find_element(By.TAG_NAME, "h1").click()
        page.wait(lambda: not self.driver.find_elements(By.CSS_SELECTOR, "#board .cursor"), "the cursor to go with the keyboard")
        ActionChains(self.driver).send_keys(Keys.ARROW_LEFT).perform()
        self.assertEqual(count(), "3 / 4", "elsewhere the arrows step")
        box = self.driver.find_element(By.ID, "record-text")
        box.click()
        box.send_keys(Keys.HOME)
        self.assertEqual(count(), "3 / 4", "a text field keeps its keys")
        self.assertIn("Page Up", self.driver.find_element(By.ID, "keys-help").text)


    def test_29_resign(self):
        page = self.first_move_answered()
        page.click("resign")
        self.assertIn("Resign", self.question())
        page.click("question-no")
        self.assertFalse(page.game_over())
        page.click("resign")
        self.question()
        page.click("question-yes")
        page.wait(lambda: self.driver.find_element(By.ID, "result").is_displayed(), "the result")
        self.assertEqual(self.driver.find_element(By.ID, "result-title").text, "Morvel wins")
        self.assertIn("Black resigned after move 2", self.driver.find_element(By.ID, "result-detail").text)
        self.assertIn("RE[W+R]", self.show_record("copy-sgf"))
        self.assertFalse(self.driver.find_element(By.ID, "resign").is_enabled())


    def test_30_a_link_opens_the_game_in_another_browser(self):
        page = self.page
        page.open()
        page.choose("rule", "1")
        self.load("9x9: 4,4 5,5 3,3 6,6")
        page.wait(lambda: len(page.stones()) == 4, "the record")
        page.click("previous")
        link = self.show_record("copy-link")
        self.assertRegex(link, r"#size=9x9&rule=1&moves=e5\.f4\.d6\.g3&view=3$")
        other = browser()
        try:
            second = Page(other, link)
            second.driver.get(link)
            second.wait(lambda: len(second.stones()) == 3, "the linked game")
            self.assertEqual(other.find_element(By.ID, "move-count").text, "3 / 4")
            self.assertEqual(other.find_element(By.ID, "rule").get_attribute("value"), "1")
            self.assertEqual(other.find_element(By.ID, "width").get_attribute("value"), "9")
            self.assertNotIn("#", other.current_url, "the link leaves the address once opened")
        finally:
            other.quit()


    def test_31_files_opened_dropped_and_saved(self):
        page = self.page
        page.open()
        if not self.driver.find_element(By.ID, "records").get_attribute("open"):
            self.driver.find_element(By.CSS_SELECTOR, "#records summary").click()
        chooser = self.driver.find_element(By.ID, "open-file")
        with tempfile.TemporaryDirectory() as folder:
            files = {
                "game.psq": ("Piskvorky 15x15, 11:11, 0\n8,8,531\n9,9,402\n8,9,12\n-1\nbrain.exe\n", 3),
                "game.txt": ("1. h8 1.5s\n2. i9 0.8s\n3. j10 2.0s\n4. a1 1.1s\n", 4),
                "broken.psq": ("Piskvorky 15x15, 11:11, 0\n8,8,531\n8,8,402\n", 4),
            }
            for name, (text, stones) in files.items():
                path = os.path.join(folder, name)
                with open(path, "w") as f:
                    f.write(text)
                chooser.send_keys(path)
                page.wait(lambda: len(page.stones()) == stones, f"the game of {name}")
            self.assertIn("line 3, move 2", page.notice(), "the refusal names the line")
        # A file dropped on the board, as the browser hands it over.
        self.driver.execute_script(
            "const t = new DataTransfer();"
            "t.items.add(new File(['(;GM[4]SZ[9];B[ee];W[ff])'], 'dropped.sgf'));"
            "document.getElementById('board').dispatchEvent(new DragEvent('drop', {dataTransfer: t, bubbles: true, cancelable: true}));")
        page.wait(lambda: len(page.stones()) == 2, "the dropped game")
        self.assertEqual(self.driver.find_element(By.ID, "width").get_attribute("value"), "9")
        # Save: the file the browser would download.
        self.driver.execute_script(
            "window.saved = null; HTMLAnchorElement.prototype.click = function () {"
            " fetch(this.href).then(r => r.text()).then(t => { window.saved = [this.download, t]; }); };")
        page.click("save-sgf")
        page.wait(lambda: self.driver.execute_script("return window.saved"), "the saved file")
        name, text = self.driver.execute_script("return window.saved")
        self.assertRegex(name, r"^morvel-\d{4}-\d\d-\d\d\.sgf$")
        self.assertIn(";B[ee];W[ff]", text)


    def test_32_a_variation_keeps_the_later_moves(self):
        page = self.page
        page.open()
        page.choose("side", "analyse")
        self.load("7,7 8,8 7,8 8,7 7,6 8,6 9,9 1,1 2,2 3,3 4,4 5,5 1,5 2,6 3,7 4,8")
        page.wait(lambda: len(page.stones()) == 16, "the record")
        self.driver.find_element(By.CSS_SELECTOR, 'button.move[data-at="6"]').click()
        page.wait(lambda: len(page.stones()) == 6, "move 6 on view")
        page.click_point(12, 12)
        page.wait(lambda: self.driver.find_element(By.ID, "variations").is_displayed(), "the lines")
        lines = [b.text for b in self.driver.find_elements(By.CSS_SELECTOR, "#variation-list button")]
        self.assertEqual(lines[0], "Main line, 16 moves")
        self.assertIn("From move 7", lines[1])
        self.assertEqual(self.driver.find_element(By.ID, "move-count").text, "7 / 7")
        sgf = self.show_record("copy-sgf")
        self.assertRegex(sgf, r";W\[ig\]\(;B\[jj\].*;W\[ei\]\)\(;B\[mm\]\)\)")
        page.shot("variation")
        self.driver.find_elements(By.CSS_SELECTOR, "#variation-list button")[0].click()
        page.wait(lambda: self.driver.find_element(By.ID, "move-count").text == "7 / 16", "the main line")
        self.driver.find_elements(By.CSS_SELECTOR, "#variation-list button")[1].click()
        page.click("delete-line")
        self.question()
        page.click("question-yes")
        page.wait(lambda: not self.driver.find_element(By.ID, "variations").is_displayed(), "one line left")
        self.assertEqual(self.driver.find_element(By.ID, "move-count").text, "6 / 16")


    def test_33_the_clock_runs_out(self):
        page = self.page
        page.open()
        page.choose("turn-time", "1")
        page.choose("clock-minutes", "5")
        clocks = lambda: self.driver.find_element(By.ID, "clocks").text
        page.wait(lambda: clocks().startswith("Your clock 5:00") or clocks().startswith("Your clock 4:5"), "the clock")
        page.click_point(7, 7)
        page.wait(lambda: len(page.stones()) == 2, "Morvel's reply")
        page.settle()
        # The person's half second or so may still round up to 5:00.
        self.assertRegex(clocks(), r"Your clock (5:00|4:\d\d) · Morvel has used 0:0[0-2]")
        # Six minutes pass on the page's clock.
        self.driver.execute_script(
            "const real = performance.now.bind(performance); performance.now = () => real() + 360000;")
        page.wait(lambda: self.driver.find_element(By.ID, "result").is_displayed(), "the loss on time")
        self.assertEqual(self.driver.find_element(By.ID, "result-title").text, "Morvel wins")
        self.assertIn("time ran out", self.driver.find_element(By.ID, "result-detail").text)
        self.assertIn("RE[W+T]", self.show_record("copy-sgf"))
        page.choose("clock-minutes", "0")


class EngineLoadTest(unittest.TestCase):
    """The engine's runtime served late, missing or broken."""

    def with_page(self, faults, body):
        server = serve(faults)
        driver = browser()
        try:
            body(Page(driver, f"http://127.0.0.1:{server.server_port}/index.html"))
        finally:
            driver.quit()
            server.shutdown()

    def test_a_stone_placed_while_the_engine_loads_waits_for_it(self):
        def body(page):
            page.open(ready=False)
            page.click_point(7, 7)
            page.wait(lambda: len(page.stones()) == 1, "the stone, at once")
            self.assertTrue(page.status().startswith("Loading the engine"), page.status())
            page.wait(lambda: len(page.stones()) == 2, "Morvel's reply once it has loaded", 40)
            page.settle()
            self.assertTrue(page.status().startswith("Your move"), page.status())
        self.with_page({"morvel-engine.wasm": "slow"}, body)

    def test_an_engine_that_cannot_load_is_told_in_words(self):
        for fault in ("missing", "corrupt"):
            with self.subTest(fault=fault):
                def body(page):
                    page.open(ready=False)
                    page.wait(lambda: "could not be loaded" in page.status(), "the failure in words", 40)
                    self.assertNotRegex(page.status(), "(?i)abort|error|undefined")
                    page.shot(f"engine-{fault}")
                self.with_page({"morvel-engine.wasm": fault}, body)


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
            # A tap on a free point previews, a second plays; a tap on a taken point says so at once.
            page.tap_point(10, 10)
            self.assertIn("Tap K11 again", page.notice())
            page.tap_point(10, 10)
            page.wait(lambda: len(page.stones()) == 2, "Morvel's reply")
            page.settle()
            x, y = page.stones()[1][:2]
            page.tap_point(x, y)
            self.assertIn(f"Not there: {name(x, y, 21)} is already taken", page.notice())
            self.assertEqual(driver.find_elements(By.CSS_SELECTOR, "circle.preview"), [])
            page.shot("phone-tap-taken")
            # A preview, then the game moves under it (a step back): no preview is left behind.
            page.tap_point(3, 3)
            self.assertEqual(len(driver.find_elements(By.CSS_SELECTOR, "circle.preview")), 1)
            page.click("previous")
            self.assertEqual(driver.find_elements(By.CSS_SELECTOR, "circle.preview"), [])
            self.assertNotIn("Tap D18 again", page.notice())
        finally:
            driver.quit()
            server.shutdown()

class LooksTest(unittest.TestCase):
    """The page on phones and desktops, light and dark."""

    SCREENS = {"phone-upright": (390, 844, True), "phone-sideways": (844, 390, True),
               "laptop": (1280, 800, False), "desktop": (1920, 1080, False)}

    def with_page(self, screen, body, dark=False):
        width, height, phone = self.SCREENS[screen]
        server = serve()
        driver = browser(width, height, phone=phone)
        try:
            if not phone:
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
            if dark:
                driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                       {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
            page = Page(driver, f"http://127.0.0.1:{server.server_port}/index.html")
            page.open()
            body(page, driver)
        finally:
            driver.quit()
            server.shutdown()

    def resize(self, page, width, height):
        page.choose("width", str(width))
        page.choose("height", str(height))
        page.wait(lambda: page.status().startswith("Your move"), f"the {width}x{height} board")

    def board_box(self, driver):
        return driver.execute_script(
            "const r = document.getElementById('board').getBoundingClientRect();"
            "const label = document.querySelector('#board text.label').getBoundingClientRect();"
            "return {left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width, height: r.height,"
            " label: label.height, innerWidth, innerHeight};")

    def test_every_board_fits_every_screen_with_readable_labels(self):
        for screen in self.SCREENS:
            def body(page, driver):
                for width, height in ((5, 5), (21, 21), (21, 7), (7, 21)):
                    with self.subTest(screen=screen, board=f"{width}x{height}"):
                        self.resize(page, width, height)
                        box = self.board_box(driver)
                        self.assertGreaterEqual(box["left"], 0)
                        self.assertLessEqual(box["right"], box["innerWidth"])
                        if screen != "phone-upright":
                            self.assertLessEqual(box["bottom"], box["innerHeight"], "the whole board in view")
                        self.assertGreaterEqual(box["label"], 9, "labels large enough to read")
                        if screen == "laptop" and (width, height) in ((5, 5), (21, 7)):
                            page.click_point(width // 2, height // 2)
                            page.wait(lambda: len(page.stones()) == 2, "Morvel's reply")
                            page.settle()
                            page.shot(f"board-{width}x{height}")
                            page.new_game()
            self.with_page(screen, body)

    def test_a_phone_sideways(self):
        def body(page, driver):
            self.resize(page, 21, 21)
            page.tap_point(10, 10)
            page.tap_point(10, 10)
            page.wait(lambda: len(page.stones()) == 2, "Morvel's reply")
            page.settle()
            box = self.board_box(driver)
            self.assertGreaterEqual(box["height"], box["innerHeight"] - 60, "the board as tall as the screen allows")
            panel = driver.find_element(By.CSS_SELECTOR, ".panel").rect
            self.assertGreaterEqual(panel["x"], box["right"], "the controls beside the board")
            page.shot("phone-sideways")
        self.with_page("phone-sideways", body)

    def test_every_control_on_screen_after_a_finished_game(self):
        for screen in self.SCREENS:
            def body(page, driver):
                page.load("0,5 0,0 1,5 1,0 2,5 2,0 3,5 3,0")
                page.wait(lambda: len(page.stones()) == 8, "the record")
                page.tap_point(4, 5) if self.SCREENS[screen][2] else page.click_point(4, 5)
                if self.SCREENS[screen][2]:
                    page.tap_point(4, 5)
                page.wait(lambda: driver.find_element(By.ID, "result").is_displayed(), "the result")
                driver.execute_script("scrollTo(0, 0)")
                page.shot(f"finished-{screen}")
                found = driver.execute_script(
                    "const inView = (r) => r.left >= 0 && r.right <= innerWidth + 0.5;"
                    "return {wide: document.scrollingElement.scrollWidth - innerWidth,"
                    " off: [...document.querySelectorAll('button, select, summary, label.check')]"
                    "  .filter(e => e.offsetParent !== null && e.closest('dialog') === null)"
                    "  .filter(e => !inView(e.getBoundingClientRect()) || e.getBoundingClientRect().height < 44)"
                    "  .map(e => (e.id || e.textContent.trim()) + ' ' + JSON.stringify(e.getBoundingClientRect()))," 
                    " below: ['new-game', 'undo', 'result-new-game']"
                    "  .filter(id => document.getElementById(id).getBoundingClientRect().bottom > innerHeight)};")
                self.assertLessEqual(found["wide"], 0, f"{screen}: the page scrolls sideways")
                self.assertEqual(found["off"], [], f"{screen}: controls off screen or under 44 px")
                # Upright, the controls lie under the board, a scroll away.
                if screen != "phone-upright":
                    self.assertEqual(found["below"], [], f"{screen}: controls below the screen")
            with self.subTest(screen=screen):
                self.with_page(screen, body)

    def test_nothing_moves_when_a_notice_comes_or_the_transcript_opens(self):
        for screen in ("phone-upright", "phone-sideways"):
            def body(page, driver):
                # To the pixel: layout rounds a fraction of one.
                where = lambda: driver.execute_script(
                    "return ['board', 'new-game', 'undo'].map(id => {"
                    " const r = document.getElementById(id).getBoundingClientRect();"
                    " return [Math.round(r.left), Math.round(r.top)]; })")
                page.tap_point(7, 7)
                page.tap_point(7, 7)
                page.wait(lambda: len(page.stones()) == 2, "Morvel's reply")
                page.settle()
                driver.execute_script("scrollTo(0, 0)")
                before = where()
                page.tap_point(7, 7)
                page.wait(lambda: "already taken" in page.notice(), "the notice")
                driver.execute_script("scrollTo(0, 0)")
                self.assertEqual(where(), before, f"{screen}: a notice moved the page")
                driver.execute_script("document.getElementById('notice').textContent = 'x '.repeat(60)")
                self.assertEqual(where(), before, f"{screen}: a long notice moved the page")
                # The panel scrolls on its own to the transcript, and back.
                driver.find_element(By.CSS_SELECTOR, "#transcript-box summary").click()
                driver.execute_script("scrollTo(0, 0); document.querySelector('.panel').scrollTop = 0")
                self.assertEqual(where(), before, f"{screen}: the transcript moved the page")
            with self.subTest(screen=screen):
                self.with_page(screen, body)

    def test_screens_light_and_dark(self):
        """Screenshots to look at: analysis with a variation, and a finished game, at every size."""
        for screen in self.SCREENS:
            for dark in (False, True):
                def body(page, driver):
                    page.choose("side", "analyse")
                    page.load("(;GM[4]SZ[15];B[hh];W[ii](;B[jh];W[hj])(;B[ij]))")
                    page.wait(lambda: driver.find_element(By.ID, "variations").is_displayed(), "the lines")
                    driver.find_element(By.ID, "show-detail").click()
                    page.wait(lambda: len(driver.find_elements(By.CSS_SELECTOR, "#analysis-lines li")) == 3
                              and not page.status().startswith("Morvel"), "three lines", 30)
                    driver.execute_script("scrollTo(0, 0); document.querySelector('.panel').scrollTop = 0")
                    mode = "dark" if dark else "light"
                    page.shot(f"{screen}-{mode}-analysis-variation")
                    page.load("0,5 0,0 1,5 1,0 2,5 2,0 3,5 3,0 4,5")
                    page.wait(lambda: driver.find_element(By.ID, "result").is_displayed(), "the finished game")
                    driver.execute_script("scrollTo(0, 0); document.querySelector('.panel').scrollTop = 0")
                    page.shot(f"{screen}-{mode}-finished")
                with self.subTest(screen=screen, dark=dark):
                    self.with_page(screen, body, dark)

    def test_three_best_lines_on_a_phone(self):
        def body(page, driver):
            page.choose("side", "analyse")
            for x, y in ((7, 7), (8, 8), (7, 8), (8, 9)):
                page.wait(lambda: not page.status().startswith("Morvel"), "the analysis", 30)
                page.tap_point(x, y)
                page.tap_point(x, y)
            page.wait(lambda: len(driver.find_elements(By.CSS_SELECTOR, "#analysis-lines li")) == 3
                      and not page.status().startswith("Morvel"), "three lines", 30)
            box = driver.find_element(By.ID, "analysis-lines").rect
            self.assertLessEqual(box["x"] + box["width"], driver.execute_script("return innerWidth"))
            page.shot("phone-analysis-three-lines")
        self.with_page("phone-upright", body)

    def test_touch_targets_are_a_finger_high(self):
        def body(page, driver):
            page.tap_point(7, 7)
            page.tap_point(7, 7)
            page.wait(lambda: len(page.stones()) == 2, "Morvel's reply")
            page.settle()
            small = driver.execute_script(
                "return [...document.querySelectorAll('button, select, label.check, summary')]"
                ".filter(e => e.offsetParent !== null && e.getBoundingClientRect().height < 44)"
                ".map(e => e.id || e.textContent.trim());")
            self.assertEqual(small, [])
        self.with_page("phone-upright", body)

    def test_text_contrast_in_light_and_dark(self):
        for dark in (False, True):
            def body(page, driver):
                page.click_point(7, 7)
                page.wait(lambda: len(page.stones()) == 2, "Morvel's reply")
                page.settle()
                page.click_point(7, 7)  # taken: an alert notice to measure
                pairs = driver.execute_script("""
                    const colour = (e) => getComputedStyle(e).color;
                    const background = (e) => {
                      for (; e; e = e.parentElement) {
                        const c = getComputedStyle(e).backgroundColor;
                        if (c !== 'rgba(0, 0, 0, 0)' && c !== 'transparent') return c;
                      }
                      return 'rgb(255, 255, 255)';
                    };
                    const wood = getComputedStyle(document.querySelector('#board .wood')).fill;
                    const label = document.querySelector('#board text.label');
                    const pick = ['#status', '#notice', 'h1', 'label', '#new-game', '#hint', '#move-list th',
                                  '#move-list button.move', '#move-list button.move.current', 'summary'];
                    return pick.map((s) => document.querySelector(s)).filter(Boolean)
                      .map((e) => [e.id || e.tagName, colour(e), background(e)])
                      .concat([['board label', getComputedStyle(label).fill, wood]]);""")
                for what, fg, bg in pairs:
                    self.assertGreaterEqual(contrast(fg, bg), 4.5, f"{what}: {fg} on {bg} (dark: {dark})")
                if dark:
                    page.shot("dark-mode")
            with self.subTest(dark=dark):
                self.with_page("laptop", body, dark=dark)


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
                  if (!swallowed && /^(TURN|BEGIN|BOARD)/m.test(message.input)) { swallowed = true; return; }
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
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
