#!/usr/bin/env python3
"""Renju's forbidden points, judged as plainly as the rule reads.

    tools/renju_referee.py --positions FILE        the shared positions' answers
    tools/renju_referee.py --seed S --count N      the same for other positions

The referee the match judge (tools/match.py) and the tests hold the engine
and the page to. It is written for clarity, not speed, and shares nothing with
them: it puts a stone on the board, looks along the four lines through it and
recurses, with no tables or patterns.

The convention it follows, for black (white is never restricted):
- A stone that makes exactly five is never forbidden, whatever else it makes.
- Otherwise it is forbidden when it makes an overline (six or more in a row),
  two or more fours (a double four), or two or more threes (a double three).
- A four: four black stones in a line which one more black stone turns into
  exactly five. The fours a stone makes are told apart by their four stones,
  so the straight four .XXXX. is one four, and X.X.X.X (with the stone in the
  middle) is two.
- A three: a line which one more black stone turns into a straight four: four
  in an unbroken row whose empty points at both ends each make exactly five.
  That point counts only if it is empty, a black stone there makes no five in
  any line (a five is a win, not a four), makes no overline, and is not itself
  forbidden as a double four or a double three: the test recurses. A line
  counts as one three however many such points it has, and a line on which
  the stone makes a four is that four, not a three.
"""
import argparse
import sys

DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))
BLACK = "B"


def inside(board, x, y):
    return 0 <= y < len(board) and 0 <= x < len(board[0])


def colour(board, x, y):
    return board[y][x] if inside(board, x, y) else None


def row_length(board, x, y, dx, dy, black):
    """Black stones in the unbroken row through x,y (which holds one) along dx,dy."""
    length = 1
    for sign in (1, -1):
        k = 1
        while colour(board, x + sign * k * dx, y + sign * k * dy) == black:
            length += 1
            k += 1
    return length


def with_stone(board, x, y, black, look):
    """look(), asked with a black stone on the empty point x,y."""
    board[y][x] = black
    try:
        return look()
    finally:
        board[y][x] = "."


def makes_five_along(board, x, y, dx, dy, black):
    """A black stone on the empty point x,y makes exactly five along dx,dy."""
    if colour(board, x, y) != ".":
        return False
    return with_stone(board, x, y, black, lambda: row_length(board, x, y, dx, dy, black) == 5)


def row_lengths(board, x, y, black):
    """The rows through x,y (holding a black stone), one a direction."""
    return [row_length(board, x, y, dx, dy, black) for dx, dy in DIRECTIONS]


def points_along(x, y, dx, dy, reach):
    for k in range(-reach, reach + 1):
        if k != 0:
            yield x + k * dx, y + k * dy


def fours_along(board, x, y, dx, dy, black):
    """The fours through x,y (holding a black stone) along dx,dy, each as its set of stones."""
    fours = set()
    for px, py in points_along(x, y, dx, dy, 4):
        if not makes_five_along(board, px, py, dx, dy, black):
            continue

        def five_stones():
            stones = set()
            for sign in (1, -1):
                k = 0
                while colour(board, px + sign * k * dx, py + sign * k * dy) == black:
                    stones.add((px + sign * k * dx, py + sign * k * dy))
                    k += 1
            return stones

        stones = with_stone(board, px, py, black, five_stones)
        if (x, y) in stones:
            fours.add(frozenset(stones - {(px, py)}))
    return fours


def straight_four_along(board, x, y, px, py, dx, dy, black):
    """An unbroken row of exactly four along dx,dy holding both x,y and px,py, whose both end
    points make five."""
    row, ends = {(x, y)}, []
    for sign in (1, -1):
        k = 1
        while colour(board, x + sign * k * dx, y + sign * k * dy) == black:
            row.add((x + sign * k * dx, y + sign * k * dy))
            k += 1
        ends.append((x + sign * k * dx, y + sign * k * dy))
    if len(row) != 4 or (px, py) not in row:
        return False
    return all(makes_five_along(board, ex, ey, dx, dy, black) for ex, ey in ends)


def counts_as_four_point(board, x, y, black):
    """The point would turn a three into a straight four: empty, no five, no overline, not forbidden."""
    if colour(board, x, y) != ".":
        return False
    lengths = with_stone(board, x, y, black, lambda: row_lengths(board, x, y, black))
    if 5 in lengths or max(lengths) > 5:
        return False
    return forbidden_shape(board, x, y, black) == ""


def three_along(board, x, y, dx, dy, black):
    """x,y (holding a black stone) makes a three along dx,dy."""
    for px, py in points_along(x, y, dx, dy, 4):
        if colour(board, px, py) != ".":
            continue
        straight = with_stone(board, px, py, black, lambda: straight_four_along(board, x, y, px, py, dx, dy, black))
        if straight and counts_as_four_point(board, px, py, black):
            return True
    return False


def forbidden_shape(board, x, y, black=BLACK):
    """What a black stone on the empty point x,y would be forbidden as: "overline",
    "double four", "double three", or "" when black may play there."""

    def judge():
        lengths = row_lengths(board, x, y, black)
        if 5 in lengths:
            return ""
        if max(lengths) > 5:
            return "overline"
        fours = [fours_along(board, x, y, dx, dy, black) for dx, dy in DIRECTIONS]
        if sum(len(f) for f in fours) >= 2:
            return "double four"
        threes = sum(1 for (dx, dy), f in zip(DIRECTIONS, fours) if not f and three_along(board, x, y, dx, dy, black))
        return "double three" if threes >= 2 else ""

    return with_stone(board, x, y, black, judge)


MASK = 0xFFFFFFFF


def random_positions(seed, count):
    """The shared positions' generator: xorshift32, as tests/support/renju_positions.txt tells."""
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


CODES = {"overline": "o", "double four": "f", "double three": "t"}


def answer_line(index, board):
    """One position's answer: its number, size and forbidden points as x,y and o, f or t, in reading order."""
    points = []
    for y, row in enumerate(board):
        for x, c in enumerate(row):
            if c == ".":
                shape = forbidden_shape(board, x, y)
                if shape:
                    points.append(f"{x},{y}{CODES[shape]}")
    return f"{index} {len(board[0])}x{len(board)}" + "".join(" " + p for p in points)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int)
    parser.add_argument("--count", type=int)
    parser.add_argument("--positions", help="a file of shared positions: its seed and count, answers rewritten")
    args = parser.parse_args()
    header = []
    seed, count = args.seed, args.count
    if args.positions:
        with open(args.positions) as f:
            for line in f:
                if line.startswith("#"):
                    header.append(line)
                elif line.startswith("seed "):
                    words = line.split()
                    seed, count = int(words[1]), int(words[3])
                    break
    if seed is None or count is None:
        parser.error("give --positions, or --seed and --count")
    lines = [f"seed {seed} positions {count}"]
    lines += [answer_line(i, board) for i, board in enumerate(random_positions(seed, count))]
    text = "".join(header) + "\n".join(lines) + "\n"
    if args.positions:
        with open(args.positions, "w") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
