#!/usr/bin/env python3
"""A simple greedy five-in-a-row player that speaks the brain protocol.

    tools/match.py --brain build/pbrain-morvel --brain "tools/greedy-brain.py" ...

The yardstick for Morvel's lowest level: it completes its own five, blocks the
opponent's (a four), and otherwise plays the point that extends its own
longest line, near the stones, ties broken at random. It looks no further;
it knows free style only.
"""
import random
import sys

STEPS = ((1, 0), (0, 1), (1, 1), (1, -1))


class Game:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.board = [["."] * width for _ in range(height)]

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def line_through(self, x, y, who):
        """The longest unbroken row who would have through the empty point x,y."""
        best = 0
        for dx, dy in STEPS:
            run = 1
            for sign in (1, -1):
                k = 1
                while self.inside(x + sign * k * dx, y + sign * k * dy) and \
                        self.board[y + sign * k * dy][x + sign * k * dx] == who:
                    run += 1
                    k += 1
            best = max(best, run)
        return best

    def empty_points(self):
        return [(x, y) for y in range(self.height) for x in range(self.width) if self.board[y][x] == "."]

    def near_stones(self, x, y):
        return any(self.inside(x + dx, y + dy) and self.board[y + dy][x + dx] != "."
                   for dx in (-2, -1, 0, 1, 2) for dy in (-2, -1, 0, 1, 2))

    def choose(self):
        points = self.empty_points()
        if not points:
            return None
        if len(points) == self.width * self.height:
            return self.width // 2, self.height // 2
        for who in ("X", "O"):  # its own five first, then the block of the opponent's
            fives = [p for p in points if self.line_through(*p, who) >= 5]
            if fives:
                return random.choice(fives)
        near = [p for p in points if self.near_stones(*p)] or points
        longest = max(self.line_through(*p, "X") for p in near)
        return random.choice([p for p in near if self.line_through(*p, "X") == longest])


def main():
    game = None
    words = iter(sys.stdin.readline, "")
    for raw in words:
        parts = raw.strip().split()
        if not parts:
            continue
        command = parts[0].upper()
        reply = None
        if command in ("START", "RECTSTART"):
            size = parts[1].split(",") if len(parts) > 1 else ["15"]
            width = int(size[0])
            game = Game(width, int(size[1]) if len(size) > 1 else width)
            reply = "OK"
        elif command == "RESTART" and game:
            game = Game(game.width, game.height)
            reply = "OK"
        elif command == "TURN" and game:
            x, y = map(int, parts[1].split(","))
            game.board[y][x] = "O"
            reply = "move"
        elif command == "BEGIN" and game:
            reply = "move"
        elif command == "BOARD" and game:
            game = Game(game.width, game.height)
            for line in words:
                cell = line.strip()
                if cell.upper() == "DONE":
                    break
                x, y, owner = map(int, cell.split(","))
                game.board[y][x] = "X" if owner == 1 else "O"
            reply = "move"
        elif command == "END":
            return
        elif command == "ABOUT":
            reply = 'name="greedy", version="1", author="Morvel\'s tools"'
        elif command != "INFO":
            reply = "UNKNOWN"
        if reply == "move":
            x, y = game.choose()
            game.board[y][x] = "X"
            reply = f"{x},{y}"
        if reply:
            sys.stdout.write(reply + "\n")
            sys.stdout.flush()


if __name__ == "__main__":
    main()
