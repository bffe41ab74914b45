#!/usr/bin/env python3
"""A stand-in brain that faults on cue, for the tests of the match judge and the soak.

    stand_in_brain.py crash-after N | hang-after N | silent

It keeps the board and plays the first free cell in reading order (0,0,
1,0, ...), so that its games are known move by move. crash-after N exits
with status 3 when asked for its move N + 1; hang-after N reads on but never
answers that request; silent never answers anything, not even START.
"""
import sys


def main():
    mode, count = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 0
    width = height = 0
    taken = set()
    played = 0
    in_board = False
    for raw in sys.stdin:
        line = raw.strip()
        word = line.split(" ", 1)[0].upper()
        if mode == "silent":
            continue
        if in_board:
            if word == "DONE":
                in_board = False
            else:
                x, y = (int(v) for v in line.split(",")[:2])
                taken.add((x, y))
                continue
        elif word in ("START", "RECTSTART", "RESTART"):
            if word == "START":
                width = height = int(line.split()[1])
            elif word == "RECTSTART":
                width, height = (int(v) for v in line.split()[1].split(","))
            taken.clear()
            print("OK", flush=True)
            continue
        elif word == "BOARD":
            taken.clear()
            in_board = True
            continue
        elif word == "TURN":
            taken.add(tuple(int(v) for v in line.split()[1].split(",")))
        elif word == "END":
            return 0
        elif word != "BEGIN":
            continue
        # A move is asked for (BEGIN, TURN or the end of a BOARD block).
        if played == count and mode == "crash-after":
            print("out of luck", file=sys.stderr, flush=True)
            return 3
        if played == count and mode == "hang-after":
            continue
        cell = next((x, y) for y in range(height) for x in range(width) if (x, y) not in taken)
        taken.add(cell)
        played += 1
        print(f"{cell[0]},{cell[1]}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
