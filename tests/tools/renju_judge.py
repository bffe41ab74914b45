#!/usr/bin/env python3
"""Prints the match judge's summary line for the shared renju positions.

    tests/tools/renju_judge.py tests/support/renju_positions.txt

The positions and the line's form are described in that file; the line must
equal the file's digest line, as the engine's and the page's do.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import match  # noqa: E402

MASK = 0xFFFFFFFF
CODES = {"": 0, "overline": 1, "double four": 2, "double three": 3}


def positions(seed, count):
    x = seed

    def step():
        nonlocal x
        x ^= (x << 13) & MASK
        x ^= x >> 17
        x ^= (x << 5) & MASK
        return x

    for _ in range(count):
        width, height = 5 + step() % 17, 5 + step() % 17
        black, white = 15 + step() % 31, 5 + step() % 21
        span = 5 + step() % 7
        left, top = max(0, (width - span) // 2), max(0, (height - span) // 2)
        board = [["."] * width for _ in range(height)]
        for y in range(top, min(height, top + span)):
            for x_ in range(left, min(width, left + span)):
                roll = step() % 100
                board[y][x_] = "B" if roll < black else "W" if roll < black + white else "."
        yield board


def main():
    seed = count = None
    with open(sys.argv[1]) as f:
        for line in f:
            if line.startswith("seed "):
                words = line.split()
                seed, count = int(words[1]), int(words[3])
    counts = [0, 0, 0, 0]
    fnv = 2166136261
    for board in positions(seed, count):
        for y, row in enumerate(board):
            for x, c in enumerate(row):
                if c != ".":
                    continue
                answer = CODES[match.forbidden_shape(board, x, y, "B")]
                counts[answer] += 1
                fnv = ((fnv ^ answer) * 16777619) & MASK
    print(f"digest points {sum(counts)} overline {counts[1]} double-four {counts[2]} double-three {counts[3]} fnv {fnv}")


if __name__ == "__main__":
    main()
