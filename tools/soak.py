#!/usr/bin/env python3
"""Soak: many whole games of a brain against itself, on every board shape.

    tools/soak.py [--brain build/pbrain-morvel] [--rounds 1] [--quick]

Plays the brain against itself through the match judge (tools/match.py) on
square and rectangular boards from 5x5 to 21x21, with turn times from 0.05 s
to 5 s and short match times (so that time_left runs down to a few hundred
milliseconds), in TURN mode and with a BOARD block before every move, on
fresh processes and on processes kept from game to game (RESTART), under
free style, exact five and renju in turn (--rule to play one). Prints,
for every setting and in all: games, faults by kind (crash, hang, late,
illegal, unparsable, and under renju forbidden) and the worst reply time as a fraction of the limit that
applied to it. Exits 1 if any fault was seen.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import match  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (width, height, turn ms, match ms, max moves per game, game pairs per opening)
SETTINGS = [
    (5, 5, 50, 20000, 30, 2),
    (5, 21, 50, 20000, 40, 2),
    (21, 5, 100, 20000, 40, 2),
    (7, 7, 100, 3000, 40, 2),
    (9, 6, 200, 20000, 40, 2),
    (10, 10, 50, 1500, 60, 2),
    (12, 8, 300, 20000, 50, 1),
    (15, 15, 50, 30000, 60, 2),
    (15, 15, 200, 4000, 60, 1),
    (15, 15, 1000, 6000, 40, 1),
    (17, 11, 100, 20000, 50, 1),
    (20, 20, 100, 20000, 60, 1),
    (20, 20, 600, 2500, 40, 1),
    (21, 21, 50, 20000, 60, 1),
    (21, 21, 2000, 30000, 16, 1),
    (15, 15, 5000, 60000, 8, 1),
    (15, 15, 5000, 3000, 60, 1),
    (21, 21, 1000, 2000, 60, 1),
    (11, 11, 700, 1200, 60, 1),
]
# (name, BOARD before every move, processes kept between games)
MODES = [("turn/fresh", False, False), ("board/fresh", True, False), ("turn/reuse", False, True),
         ("board/reuse", True, True)]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--brain", default=os.path.join(ROOT, "build", "pbrain-morvel"))
    ap.add_argument("--openings", default=os.path.join(ROOT, "tools", "openings.txt"))
    ap.add_argument("--rounds", type=int, default=1, help="times to go through every setting")
    ap.add_argument("--quick", action="store_true", help="one mode per setting instead of all four")
    ap.add_argument("--crlf", action="store_true", help="end the lines sent with CR LF")
    ap.add_argument("--rule", type=int, choices=sorted(match.RULES),
                    help="play only this rule (default: each setting and mode under every rule in turn)")
    args = ap.parse_args()
    openings = match.read_openings(args.openings)
    total_games = 0
    total_faults = {kind: 0 for kind in match.FAULTS}
    worst_overall = (0.0, "")
    started = time.monotonic()
    for round_index in range(args.rounds):
        for n, (width, height, turn_ms, match_ms, max_moves, pairs) in enumerate(SETTINGS):
            modes = [MODES[(n + round_index) % len(MODES)]] if args.quick else MODES
            for m, (name, board_mode, reuse) in enumerate(modes):
                rules = sorted(match.RULES)
                rule = args.rule if args.rule is not None else rules[(n + m + round_index) % len(rules)]
                score, draws, faults, times = match.play_games(
                    [args.brain, args.brain], width, height, openings, pairs, turn_ms, match_ms, max_moves,
                    board_mode, reuse, args.crlf, report=lambda line: None, rule=rule)
                games = score[0] + score[1] + draws
                replies = times[0] + times[1]
                worst = match.worst_fraction(replies)
                kinds = {kind: faults[0][kind] + faults[1][kind] for kind in match.FAULTS}
                for kind, count in kinds.items():
                    total_faults[kind] += count
                total_games += games
                label = f"{width}x{height} turn {turn_ms} ms match {match_ms} ms {name} rule {rule}"
                if worst > worst_overall[0]:
                    worst_overall = (worst, label)
                counts = " ".join(f"{kind} {count}" for kind, count in kinds.items())
                print(f"{label:<52} games {games:3} replies {len(replies):5} {counts} worst {worst:.3f}")
                sys.stdout.flush()
    print(f"in all: {total_games} games in {time.monotonic() - started:.0f} s, "
          + " ".join(f"{kind} {count}" for kind, count in total_faults.items())
          + f", worst reply {worst_overall[0]:.3f} of its limit ({worst_overall[1]})")
    return 1 if any(total_faults.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
