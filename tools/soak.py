#!/usr/bin/env python3
"""Soak: many whole games of a brain against itself, over every kind of setting.

    tools/soak.py [--brain build/pbrain-morvel] [--games 200] [--jobs 1] [--seed 1]

Plays about N games of the brain against itself through the match judge
(tools/match.py), a few at a time in settings drawn at random (repeatably,
from --seed): every rule (free style, exact five, renju), square and
rectangular boards from 5x5 to 21x21, turn times from 0.05 s to 5 s, short
match times (so that time_left runs down to a few hundred milliseconds), TURN
mode and a BOARD block before every move, fresh processes and processes kept
from game to game (RESTART), the search output switched on in some settings
(INFO show_detail), a level below full strength in some (INFO strength).
--brain takes any command: the node brain, or the Windows exe under wine.

--jobs J plays J settings at once, each on processes of its own. One brain of
a game thinks at a time, so a job keeps about one core busy: with more jobs
than cores the replies slow down and may come late, which counts as a fault.

Prints a line for every setting, a block for every fault (the setting, the
kind, the exit status or signal, the time for a hang or a late reply, the
last lines both ways and the game's moves as "WxH: x,y ...", which the board
page and `tools/match.py --moves` read), and the totals: games, faults by
kind (crash, hang, late, illegal, unparsable, and under renju forbidden), the
worst reply time as a fraction of the limit that applied to it, launch
failures (a fresh process that never answered START even once retried, the
platform's fault rather than the brain's; counted apart) and the peak memory
of a process (VmHWM, and VmPeak for information, read just before END).
Exits 1 if any fault was seen.
"""
import argparse
import os
import random
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import match  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

SQUARES = (5, 6, 7, 9, 10, 12, 15, 15, 15, 17, 19, 20, 20, 21, 21)
# Turn times in ms and how often each is drawn: the long ones are few, for
# they take most of the soak's time.
TURN_MS = ((50, 5), (100, 5), (200, 4), (300, 3), (500, 3), (1000, 2), (2000, 1), (5000, 1))
# (name, BOARD before every move, processes kept between games)
MODES = (("turn/fresh", False, False), ("board/fresh", True, False), ("turn/reuse", False, True),
         ("board/reuse", True, True))
LEVELS = (0, 25, 50, 75)


def draw_setting(rng, openings, rule=None, shape=None):
    """One setting: the board, the times, the mode, the rule, the words sent, and its openings."""
    if shape:
        width, height = shape
    elif rng.random() < 0.65:
        width = height = rng.choice(SQUARES)
    else:
        width, height = rng.randint(5, 21), rng.randint(5, 21)
    turn_ms = rng.choices([t for t, _ in TURN_MS], [w for _, w in TURN_MS])[0]
    # A short match time runs time_left down within a game; a long one leaves the turn time in charge.
    match_ms = rng.choice((turn_ms * 3, turn_ms * 6, 1200, 2500)) if rng.random() < 0.35 else 20000 + 10 * turn_ms
    # Long turns make short games, so that no setting holds the soak for long.
    max_moves = max(10, min(60000 // turn_ms, width * height))
    mode = rng.choice(MODES)
    infos = [[], []]
    if rng.random() < 0.25:
        for brain in rng.choice(((0,), (1,), (0, 1))):
            infos[brain].append("show_detail 3")
    if rng.random() < 0.25:
        for brain in rng.choice(((0,), (1,), (0, 1))):
            infos[brain].append(f"strength {rng.choice(LEVELS)}")
    return {"width": width, "height": height, "turn_ms": turn_ms, "match_ms": match_ms, "max_moves": max_moves,
            "mode": mode, "rule": rule if rule is not None else rng.choice(sorted(match.RULES)), "infos": infos,
            "openings": rng.sample(openings, min(len(openings), rng.choice((1, 2))))}


def label_of(s):
    words = " ".join(f"b{i + 1}:{'+'.join(info.replace(' ', '=') for info in infos)}"
                     for i, infos in enumerate(s["infos"]) if infos)
    return (f"{s['width']}x{s['height']} turn {s['turn_ms']} ms match {s['match_ms']} ms {s['mode'][0]} "
            f"rule {s['rule']}" + (f" {words}" if words else ""))


def play_setting(brain, setting, args):
    """Plays one setting; returns its label, games, faults by kind, replies, launch failures, memory and
    the lines of its fault blocks."""
    lines = []
    stats = {}
    label = label_of(setting)
    _, board_mode, reuse = setting["mode"]
    score, draws, faults, times = match.play_games(
        [brain, brain], setting["width"], setting["height"], setting["openings"], 1, setting["turn_ms"],
        setting["match_ms"], setting["max_moves"], board_mode, reuse, args.crlf, args.start_timeout,
        report=lines.append, start_retries=1, rule=setting["rule"], infos=setting["infos"], stats=stats,
        setting=label)
    kinds = {kind: faults[0][kind] + faults[1][kind] for kind in match.FAULTS}
    memory = [m for m in stats["memory_kb"] if m]
    peak = tuple(max(v) for v in zip(*memory)) if memory else None
    # Only the fault blocks and the launch retries are worth printing; the rest is one line a game.
    shown = [line for line in lines if line.startswith("  ")]
    return {"label": label, "games": score[0] + score[1] + draws, "faults": kinds, "replies": times[0] + times[1],
            "launch": sum(stats["launch"]), "memory": peak, "lines": shown, "side": max(setting["width"],
                                                                                      setting["height"])}


def megabytes(kb):
    return f"{kb / 1024:.1f} MB"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--brain", default=os.path.join(ROOT, "build", "pbrain-morvel"))
    ap.add_argument("--openings", default=os.path.join(ROOT, "tools", "openings.txt"))
    ap.add_argument("--games", type=int, default=200, help="about how many games to play")
    ap.add_argument("--jobs", type=int, default=1, help="settings played at once")
    ap.add_argument("--seed", type=int, default=1, help="the draw of the settings and their openings")
    ap.add_argument("--crlf", action="store_true", help="end the lines sent with CR LF")
    ap.add_argument("--rule", type=int, choices=sorted(match.RULES), help="play only this rule")
    ap.add_argument("--shape", metavar="WxH", help="play only this board")
    ap.add_argument("--start-timeout", type=float, default=10.0,
                    help="seconds a fresh process may take to answer START (once retried)")
    args = ap.parse_args()
    shape = None
    if args.shape:
        try:
            shape = tuple(int(v) for v in args.shape.lower().split("x"))
        except ValueError:
            shape = ()
        if len(shape) != 2 or not all(5 <= v <= 21 for v in shape):
            ap.error("--shape: give WxH, each side 5 to 21")
    if args.games < 1 or args.jobs < 1:
        ap.error("--games and --jobs must be at least 1")
    openings = match.read_openings(args.openings)
    rng = random.Random(args.seed)
    settings, planned = [], 0
    while planned < args.games:
        setting = draw_setting(rng, openings, args.rule, shape)
        settings.append(setting)
        planned += 2 * len(setting["openings"])

    printing = threading.Lock()
    started = time.monotonic()
    results = []

    def run(setting):
        result = play_setting(args.brain, setting, args)
        with printing:
            results.append(result)
            counts = " ".join(f"{kind} {count}" for kind, count in result["faults"].items())
            memory = (f" mem {megabytes(result['memory'][0])} virtual {megabytes(result['memory'][1])}"
                      if result["memory"] else "")
            print(f"{result['label']:<64} games {result['games']:2} replies {len(result['replies']):4} {counts} "
                  f"launch {result['launch']} worst {match.worst_fraction(result['replies']):.3f}{memory}")
            for line in result["lines"]:
                print(line)
            sys.stdout.flush()

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for future in [pool.submit(run, s) for s in settings]:
            future.result()

    games = sum(r["games"] for r in results)
    faults = {kind: sum(r["faults"][kind] for r in results) for kind in match.FAULTS}
    launches = sum(r["launch"] for r in results)
    worst = max(results, key=lambda r: match.worst_fraction(r["replies"]))
    measured = [r for r in results if r["memory"]]
    memory = ""
    if measured:
        resident = max(measured, key=lambda r: r["memory"][0])
        largest = [r["memory"][0] for r in measured if r["side"] == 21]
        memory = (f", peak resident {megabytes(resident['memory'][0])} ({resident['label']})"
                  + (f", on 21-wide boards {megabytes(max(largest))}" if largest else "")
                  + f", peak virtual {megabytes(max(r['memory'][1] for r in measured))}")
    print(f"in all: {games} games in {time.monotonic() - started:.0f} s, "
          + " ".join(f"{kind} {count}" for kind, count in faults.items())
          + f", worst reply {match.worst_fraction(worst['replies']):.3f} of its limit ({worst['label']}), "
          + f"launch failures {launches}{memory}")
    return 1 if any(faults.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
