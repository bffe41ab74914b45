#!/usr/bin/env python3
"""Checks that the renju referee still gives the shared positions' answers
and the shared fixtures' shapes.

    tests/tools/renju_judge.py tests/support/renju_positions.txt [COUNT]

The referee (tools/renju_referee.py) wrote the file's answers and the match
judge uses it. It is slow, so only the first COUNT positions (all by default)
are judged again; prints nothing when all agree, else the first fixture, or
the first position and point, where they part.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import match  # noqa: E402
import renju_referee  # noqa: E402


def main():
    seed = count = None
    answers = []
    with open(sys.argv[1]) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            if line.startswith("seed "):
                words = line.split()
                seed, count = int(words[1]), int(words[3])
            else:
                answers.append(line.strip())
    if len(sys.argv) > 2:
        count = min(count, int(sys.argv[2]))
    assert match.forbidden_shape is renju_referee.forbidden_shape, "the match judge is the referee"
    fixtures = os.path.join(os.path.dirname(os.path.abspath(sys.argv[1])), "renju_fixtures.txt")
    with open(fixtures) as f:
        blocks = f.read().split("\n== ")[1:]
    for block in blocks:
        name, shape_line, *rows = block.strip().split("\n")
        board = [list(row) for row in rows]
        y = next(i for i, row in enumerate(board) if "*" in row)
        x = board[y].index("*")
        board[y][x] = "."
        shape = renju_referee.forbidden_shape(board, x, y) or "none"
        if shape != shape_line[len("shape: "):]:
            print(f"fixture '{name}': the file says {shape_line[len('shape: '):]}, the referee {shape}")
            return 1
    for i, board in enumerate(renju_referee.random_positions(seed, count)):
        mine = renju_referee.answer_line(i, board)
        if mine != answers[i]:
            a, b = mine.split(), answers[i].split()
            k = next((k for k in range(max(len(a), len(b))) if k >= len(a) or k >= len(b) or a[k] != b[k]))
            print(f"position {i}: the file has {b[k] if k < len(b) else 'no more points'}, "
                  f"the referee {a[k] if k < len(a) else 'no more points'}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
