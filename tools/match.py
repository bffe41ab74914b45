#!/usr/bin/env python3
"""Plays two Gomocup brains against each other through the protocol.

Each move request carries the time limits the way tournament managers send
them (INFO timeout_turn, timeout_match and time_left); the judge stops a
game at a win under the rule, a fault or a full board. --rule N sends
INFO rule N to both brains after START and judges by it: 0 free style (five
or more in a row wins), 1 exact five (exactly five; six or more wins
nothing), 4 renju (black, who moves first, wins with exactly five and loses
by a forbidden move: an overline, a double four or a double three; white
wins with five or more). Faults, by kind:
crash (the process ended), hang (no reply by the limit plus a grace), late
(a reply after the turn time or the time left), illegal (a move off the
board or on a stone), unparsable (a line that is no move), forbidden (under
renju, black's move on a forbidden point, named with its shape). Colours are
swapped in pairs over the same opening.

  tools/match.py --brain build/pbrain-morvel --brain build/pbrain-morvel \
      --size 15 --turn-ms 1000 --match-ms 120000 --openings tools/openings.txt --pairs 2

Boards may be rectangular (--width/--height, sent as RECTSTART); --board-mode
sends the whole position as a BOARD block before every move, as some managers
do; --reuse keeps each brain's process from game to game (RESTART) instead of
starting it afresh; --crlf ends every line sent with CR LF, as Windows managers
do; --sgf FILE writes every game of the run to FILE as one SGF collection, as
c-gomoku-cli does (brains as PB/PW, SZ[w:h] for a rectangle, the rule in RU,
the result in RE with F for a fault and T for a late reply, the fault named
in C), which the board page opens. --turn-ms given twice sets each brain's
turn time.
"""
import argparse
import collections
import os
import select
import shlex
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# Renju's forbidden points, judged by the referee written apart from the engine and the page.
from renju_referee import forbidden_shape

GRACE_S = 2.0  # how long past a limit the judge waits before giving up on a reply
FAULTS = ("crash", "hang", "late", "illegal", "unparsable", "forbidden")
# A fresh process that never answered its first command: the platform's
# launcher failed (wine under load, say), not the brain; counted apart.
LAUNCH = "launch"
KEPT_LINES = 10  # lines kept each way for a fault's report


class Brain:
    def __init__(self, command, crlf=False):
        # Standard error goes to a file, read only after a fault: a pipe nobody reads could fill and stall it.
        self.errors = tempfile.TemporaryFile()
        self.proc = subprocess.Popen(shlex.split(command), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.errors, bufsize=0)
        self.buffer = b""
        self.crlf = crlf
        self.first_request = True
        self.started = False  # whether a game has been started on this process
        self.closed_output = False  # the brain's output reached its end: the process is gone
        self.info_lines = []  # "key value" pairs sent as INFO after every START
        self.sent = collections.deque(maxlen=KEPT_LINES)
        self.received = collections.deque(maxlen=KEPT_LINES)
        self.memory_kb = None  # (VmHWM, VmPeak) read just before END, where /proc has them

    def send(self, text):
        self.sent.extend(text.splitlines())
        if self.crlf:
            text = text.replace("\n", "\r\n")
        try:
            self.proc.stdin.write(text.encode())
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            pass  # the process has gone; the next read reports it

    def read_line(self, deadline):
        """A line of output, or None when the process ends or the deadline passes."""
        while b"\n" not in self.buffer:
            wait = deadline - time.monotonic()
            if wait <= 0:
                return None
            ready, _, _ = select.select([self.proc.stdout], [], [], wait)
            if not ready:
                return None
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                self.closed_output = True
                return None
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        text = line.decode(errors="replace").rstrip("\r")
        self.received.append(text)
        return text

    def gone(self):
        """Whether the process has ended (or closed its output, which it only does when ending)."""
        return self.closed_output or self.proc.poll() is not None

    def fault_report(self, lines=8):
        """The exit status (None while running) and the first lines the process wrote to standard error.

        The first, because a crash report (a sanitizer's, or wine's for a Windows brain) names the fault
        and the code at its top and only lists the surroundings after that."""
        if self.closed_output:
            try:
                self.proc.wait(timeout=1)  # output closes a moment before the process is reaped
            except subprocess.TimeoutExpired:
                pass
        self.errors.seek(0)
        written = self.errors.read().decode(errors="replace").splitlines()
        if len(written) > lines:
            written = written[:lines] + [f"({len(written) - lines} more lines)"]
        return self.proc.poll(), written

    def read_memory(self):
        """The peak resident and virtual sizes in kB (VmHWM, VmPeak) of the running process, or None."""
        try:
            with open(f"/proc/{self.proc.pid}/status") as f:
                fields = dict(line.split(":", 1) for line in f if ":" in line)
            return int(fields["VmHWM"].split()[0]), int(fields["VmPeak"].split()[0])
        except (OSError, KeyError, ValueError):
            return None

    def close(self):
        """END, then the pipes closed as a manager closes them; killed if still running after 2 s."""
        if self.proc.poll() is None:
            self.memory_kb = self.read_memory()
        try:
            self.send("END\n")
            self.proc.stdin.close()
            self.proc.wait(timeout=2)
        except Exception:
            self.proc.kill()
            self.proc.wait()
        finally:
            self.errors.close()


RULES = {0: "free style", 1: "exact five", 4: "renju"}
RENJU = 4
DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))


def run_through(board, x, y, dx, dy):
    """The stones of x,y's colour in an unbroken row through it along dx,dy."""
    colour = board[y][x]
    height, width = len(board), len(board[0])
    run = 1
    for sign in (1, -1):
        cx, cy = x + sign * dx, y + sign * dy
        while 0 <= cx < width and 0 <= cy < height and board[cy][cx] == colour:
            run += 1
            cx, cy = cx + sign * dx, cy + sign * dy
    return run


def five_at(board, x, y, rule=0, black=None):
    """Whether the stone on x,y wins: a row of five or more through it; exactly five under exact five,
    and for black (the colour given) under renju."""
    exact = rule == 1 or (rule == RENJU and board[y][x] == black)
    return any(run == 5 or (run > 5 and not exact) for run in (run_through(board, x, y, dx, dy) for dx, dy in DIRECTIONS))


def parse_move(line):
    parts = line.split(",")
    if len(parts) != 2 or not all(p.isdigit() for p in parts):
        return None
    return int(parts[0]), int(parts[1])


def request_move(brain, board, stones, mover, last, limits, board_mode):
    """Sends the request, returns (move or None, seconds, fault or None)."""
    turn_ms, match_ms, left_ms = limits
    brain.send(f"INFO timeout_turn {turn_ms}\nINFO timeout_match {match_ms}\nINFO time_left {left_ms}\n")
    if (brain.first_request or board_mode) and stones:
        lines = "".join(f"{x},{y},{1 if c == mover else 2}\n" for x, y, c in stones)
        request = f"BOARD\n{lines}DONE\n"
    elif brain.first_request:
        request = "BEGIN\n"
    else:
        request = f"TURN {last[0]},{last[1]}\n"
    brain.first_request = False
    limit_s = min(turn_ms, left_ms) / 1000.0
    start = time.monotonic()
    brain.send(request)
    while True:
        line = brain.read_line(start + limit_s + GRACE_S)
        elapsed = time.monotonic() - start
        if line is None:
            return None, elapsed, "crash" if brain.gone() else "hang"
        if line.startswith(("MESSAGE ", "DEBUG ", "INFO ")):
            continue
        move = parse_move(line)
        if move is None:
            return None, elapsed, "unparsable"
        if elapsed > limit_s:
            return move, elapsed, "late"
        x, y = move
        if not (0 <= y < len(board) and 0 <= x < len(board[0])) or board[y][x] != ".":
            return move, elapsed, "illegal"
        return move, elapsed, None


def start_game(brain, width, height, start_timeout, rule=None):
    """Starts a game on the brain: RESTART on a process that has played, else START or RECTSTART; then
    INFO rule, unless rule is None.

    Returns None, or the fault when the brain does not answer OK: on a fresh process that stays
    silent, a launch failure."""
    if brain.started:
        brain.send("RESTART\n")
    elif width == height:
        brain.send(f"START {width}\n")
    else:
        brain.send(f"RECTSTART {width},{height}\n")
    fresh = not brain.started
    brain.started = True
    brain.first_request = True
    line = brain.read_line(time.monotonic() + start_timeout)
    if line == "OK":
        if rule is not None:
            brain.send(f"INFO rule {rule}\n")
        for info in brain.info_lines:
            brain.send(f"INFO {info}\n")
        return None
    if line is None:
        return "crash" if brain.gone() else LAUNCH if fresh else "hang"
    return "unparsable"


def play_game(brains, width, height, opening, turn_ms, match_ms, max_moves, times, board_mode=False,
              start_timeout=10.0, stones=None, start_retries=0, relaunch=None, rule=None, last_request=None):
    """brains[0] moves first after the opening. Returns (winner index or None, reason).

    turn_ms is one turn time for both, or a pair in the order of brains. rule: the rule sent and judged
    by (None: not sent, judged as free style).

    The stones played, opening included, are appended to stones as (x, y, colour). Up to start_retries
    times in all, a fresh process that ends or stays silent before answering START is replaced by
    relaunch(i) and started again; brains[i] then holds the replacement. last_request, a dict, gets
    the reply time and the limit of the last move requested."""
    for i in range(2):
        fresh = not brains[i].started
        fault = start_game(brains[i], width, height, start_timeout, rule)
        while fault in ("crash", LAUNCH) and fresh and start_retries > 0:
            start_retries -= 1
            brains[i] = relaunch(i, fault)
            fault = start_game(brains[i], width, height, start_timeout, rule)
        if fault:
            if last_request is not None:
                last_request.update(seconds=start_timeout, limit=start_timeout, what="START")
            return i ^ 1, fault
    board = [["."] * width for _ in range(height)]
    stones = [] if stones is None else stones
    colours = "XO" if len(opening) % 2 == 0 else "OX"  # colours[0] belongs to brains[0]
    for i, (dx, dy) in enumerate(opening):
        x, y = width // 2 + dx, height // 2 + dy
        c = colours[1] if (len(opening) - i) % 2 == 1 else colours[0]
        board[y][x] = c
        stones.append((x, y, c))
    black = stones[0][2] if stones else colours[0]
    turn_limits = list(turn_ms) if isinstance(turn_ms, (list, tuple)) else [turn_ms, turn_ms]
    left = [match_ms, match_ms]
    last = stones[-1][:2] if stones else None
    turn = 0
    while len(stones) < width * height and len(stones) - len(opening) < max_moves:
        brain, colour = brains[turn], colours[turn]
        move, elapsed, failure = request_move(brain, board, stones, colour, last,
                                              (turn_limits[turn], match_ms, max(left[turn], 0)), board_mode)
        limit = min(turn_limits[turn], max(left[turn], 0)) / 1000.0
        times[turn].append((elapsed, limit))
        if last_request is not None:
            last_request.update(seconds=elapsed, limit=limit, what="move")
        left[turn] -= int(elapsed * 1000)
        if failure:
            return turn ^ 1, failure
        x, y = move
        # A forbidden move loses under renju: the stone stays in the record, the game ends there.
        shape = forbidden_shape(board, x, y, black) if rule == RENJU and colour == black else ""
        board[y][x] = colour
        stones.append((x, y, colour))
        last = (x, y)
        if shape:
            return turn ^ 1, f"forbidden {shape}"
        if five_at(board, x, y, rule or 0, black):
            return turn, "five"
        turn ^= 1
    return None, "draw"


def play_games(commands, width, height, openings, pairs, turn_ms, match_ms, max_moves, board_mode=False,
               reuse=False, crlf=False, start_timeout=10.0, report=print, start_retries=0, records=None, rule=None,
               infos=None, stats=None, setting=None):
    """Plays every opening pairs times with colours swapped.

    turn_ms: one turn time, or a pair in the order of commands. rule: as for play_game.

    start_retries: how many times a game may replace a fresh process that ended or stayed silent
    before answering START (a platform that failed to launch it, as wine now and then does); every
    replacement is reported, and counted as a launch failure.

    records: a list to which every game is appended as a record for write_sgf.

    infos: per brain, "key value" pairs sent to it as INFO lines after every START (a level, say).

    stats: a dict that gets, per brain, "launch" failures (games lost to them are not faults) and the
    largest "memory_kb" (VmHWM, VmPeak) read from a process just before END (None where unknown).

    setting: a label of the run's setting, named in every fault's report.

    Returns (score per brain, draws, faults per brain by kind, reply times per brain as (seconds, limit))."""
    score, draws = [0, 0], 0
    faults = [{kind: 0 for kind in FAULTS}, {kind: 0 for kind in FAULTS}]
    launches = [0, 0]
    memory = [None, None]
    times = [[], []]
    kept = [None, None]
    game = 0

    def launch(i):
        brain = Brain(commands[i], crlf)
        brain.info_lines = list(infos[i]) if infos else []
        return brain

    def close(i):
        kept[i].close()
        if kept[i].memory_kb is not None:
            memory[i] = tuple(max(a, b) for a, b in zip(memory[i] or (0, 0), kept[i].memory_kb))
        kept[i] = None

    try:
        for opening in openings:
            for _ in range(pairs):
                for first in (0, 1):
                    order = [first, first ^ 1]
                    for i in (0, 1):
                        if kept[i] is None or kept[i].gone():
                            kept[i] = launch(i)
                    brains = [kept[i] for i in order]
                    game_times, stones, last_request = [[], []], [], {}
                    winner, reason, loser = None, "aborted", None

                    def relaunch(i, fault):
                        status, written = brains[i].fault_report()
                        brains[i].close()
                        launches[order[i]] += 1
                        what = "ended" if fault == "crash" else f"stayed silent for {start_timeout:g} s"
                        report(f"  brain {order[i] + 1} {what} before answering START (exit status "
                               f"{exit_status(status)}, standard error: {written}); started afresh")
                        kept[order[i]] = launch(order[i])
                        return kept[order[i]]

                    try:
                        turns = turn_ms if not isinstance(turn_ms, (list, tuple)) else [turn_ms[k] for k in order]
                        winner, reason = play_game(brains, width, height, opening, turns, match_ms, max_moves,
                                                   game_times, board_mode, start_timeout, stones, start_retries,
                                                   relaunch, rule, last_request)
                    finally:
                        kind = reason.split()[0]
                        block = None
                        if kind in FAULTS or kind == LAUNCH:
                            loser = order[winner ^ 1]
                            block = fault_block(game + 1, setting, kind, reason, loser, brains[winner ^ 1],
                                                commands[loser], last_request, stones, width, height)
                        # A process that faulted is never trusted with another game.
                        if not (reuse and reason in ("five", "draw")):
                            for i in (0, 1):
                                close(i)
                    for k in (0, 1):
                        times[order[k]].extend(game_times[k])
                    game += 1
                    if records is not None:
                        records.append(game_record(commands, order, opening, stones, winner, reason, width, height,
                                                   rule or 0))
                    if winner is None:
                        draws += 1
                        report(f"game {game}: draw")
                        continue
                    if kind == LAUNCH:
                        # No game was played: neither side scores, nor is it a draw.
                        launches[loser] += 1
                        report(f"game {game}: not played (launch failure of brain {loser + 1})")
                    else:
                        score[order[winner]] += 1
                        if kind in FAULTS:
                            faults[loser][kind] += 1
                        report(f"game {game}: brain {order[winner] + 1} wins ({reason})")
                    for line in block or ():
                        report(line)
    finally:
        for i in (0, 1):
            if kept[i] is not None:
                close(i)
    if stats is not None:
        stats["launch"] = launches
        stats["memory_kb"] = memory
    return score, draws, faults, times


def exit_status(status):
    """An exit status as a person reads it: the number, a signal by its name, or still running."""
    if status is None:
        return "none (still running)"
    if status < 0:
        try:
            name = signal.Signals(-status).name
        except ValueError:
            name = "unknown"
        return f"signal {-status} ({name})"
    return str(status)


def moves_line(width, height, stones):
    """The stones in order as the board page and --moves read them: "WxH: x,y x,y ..."."""
    return f"{width}x{height}: " + " ".join(f"{x},{y}" for x, y, _ in stones)


def fault_block(game, setting, kind, reason, loser, brain, command, last_request, stones, width, height):
    """The lines that tell one fault in full: enough to see what happened and to replay it."""
    status, written = brain.fault_report()
    what = "launch failure" if kind == LAUNCH else reason
    lines = [f"  FAULT in game {game}" + (f" ({setting})" if setting else "") + f": {what} of brain {loser + 1} "
             f"({command})",
             f"  brain {loser + 1}: exit status {exit_status(status)}, standard error: {written}"]
    if kind in ("hang", "late", LAUNCH) and last_request:
        lines.append(f"  no answer to {last_request['what']} after {last_request['seconds']:.2f} s"
                     if kind != "late" else
                     f"  reply after {last_request['seconds']:.3f} s, limit {last_request['limit']:.3f} s")
    lines.append("  last sent: " + " | ".join(brain.sent))
    lines.append("  last received: " + " | ".join(brain.received))
    lines.append(f"  moves of game {game}:")
    lines.append("  " + moves_line(width, height, stones))
    return lines


def read_moves(text):
    """(width, height, [(x, y), ...]) from "WxH: x,y x,y ...", as moves_line writes it."""
    size, colon, body = text.partition(":")
    try:
        width, height = (int(v) for v in size.lower().split("x"))
        cells = [tuple(int(v) for v in cell.split(",")) for cell in body.split()]
    except ValueError:
        raise ValueError(f"not a move list of the form WxH: x,y x,y ...: {text!r}") from None
    if not colon or any(len(c) != 2 for c in cells):
        raise ValueError(f"not a move list of the form WxH: x,y x,y ...: {text!r}")
    for x, y in cells:
        if not (0 <= x < width and 0 <= y < height) or cells.count((x, y)) > 1:
            raise ValueError(f"{x},{y} is off the {width}x{height} board or played twice")
    return width, height, cells


# How SGF's RE property names the way a game ended.
RESULT_SUFFIX = {"five": "", "late": "T", "crash": "F", "hang": "F", "illegal": "F", "unparsable": "F",
                 "forbidden": "F"}


def game_record(commands, order, opening, stones, winner, reason, width, height, rule=0):
    """One game for write_sgf: who had black and white, the stones in order, the result."""
    # The first stone (the opening's, or else the first reply) is black's.
    black = len(opening) % 2
    players = {"B": commands[order[black]], "W": commands[order[black ^ 1]]}
    if winner is None:
        result, comment = "0", "draw"
    elif reason == LAUNCH:
        result, comment = "Void", "not played: a brain was not launched"
    else:
        colour = "B" if winner == black else "W"
        result = f"{colour}+{RESULT_SUFFIX[reason.split()[0]]}"
        loser = "W" if colour == "B" else "B"
        comment = "five" if reason == "five" else f"{reason} of {players[loser]} ({'black' if loser == 'B' else 'white'})"
    return {"width": width, "height": height, "players": players, "moves": [(x, y) for x, y, _ in stones],
            "result": result, "comment": comment, "rule": rule}


def sgf_text(value):
    return str(value).replace("\\", "\\\\").replace("]", "\\]")


def write_sgf(path, records):
    """The whole run as one SGF collection, as c-gomoku-cli writes one: x then y as letters from a."""
    letters = "abcdefghijklmnopqrstuvwxyz"
    with open(path, "w") as f:
        for number, r in enumerate(records, 1):
            size = str(r["width"]) if r["width"] == r["height"] else f'{r["width"]}:{r["height"]}'
            f.write(f"(;FF[4]GM[4]CA[UTF-8]AP[morvel match.py]SZ[{size}]GN[game {number}]RU[{r.get('rule', 0)}]"
                    f'PB[{sgf_text(r["players"]["B"])}]PW[{sgf_text(r["players"]["W"])}]'
                    f'RE[{r["result"]}]C[{sgf_text(r["comment"])}]')
            for i, (x, y) in enumerate(r["moves"]):
                f.write(f";{'BW'[i % 2]}[{letters[x]}{letters[y]}]")
            f.write(")\n")


def worst_fraction(replies):
    """The largest reply time as a fraction of the limit that applied to it."""
    return max((t / limit if limit > 0 else float("inf") for t, limit in replies), default=0.0)


def memory_text(memory_kb):
    """", peak resident R MB, virtual V MB" from (VmHWM, VmPeak) in kB, or nothing where unknown."""
    if not memory_kb:
        return ""
    return f", peak resident {memory_kb[0] / 1024:.1f} MB, virtual {memory_kb[1] / 1024:.1f} MB"


def read_openings(path):
    openings = []
    with open(path) as f:
        for line in f:
            line = line.split("#")[0].strip()
            if line:
                openings.append([tuple(int(v) for v in cell.split(",")) for cell in line.split()])
    return openings or [[]]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--brain", action="append", required=True, help="brain command (give twice)")
    ap.add_argument("--size", type=int, default=15)
    ap.add_argument("--width", type=int, help="board width (default: --size)")
    ap.add_argument("--height", type=int, help="board height (default: --size)")
    ap.add_argument("--turn-ms", type=int, action="append",
                    help="turn time in ms (default 1000); give twice for each brain's own")
    ap.add_argument("--rule", type=int, choices=sorted(RULES), help="send INFO rule and judge by it")
    ap.add_argument("--match-ms", type=int, default=180000)
    ap.add_argument("--openings", help="file: one opening a line, cells as dx,dy from the centre")
    ap.add_argument("--moves", metavar="'WxH: x,y x,y ...'",
                    help="play on from these stones (a faulted game as a fault report gives it) on their board")
    ap.add_argument("--pairs", type=int, default=1, help="game pairs per opening, colours swapped")
    ap.add_argument("--max-moves", type=int, default=10**6, help="call a game drawn after this many moves")
    ap.add_argument("--board-mode", action="store_true", help="send a BOARD block before every move")
    ap.add_argument("--reuse", action="store_true", help="keep the processes from game to game (RESTART)")
    ap.add_argument("--crlf", action="store_true", help="end the lines sent with CR LF")
    ap.add_argument("--start-timeout", type=float, default=10.0, help="seconds a brain may take to answer START")
    ap.add_argument("--start-retries", type=int, default=0,
                    help="fresh processes a game may start in place of one that ended before answering START")
    ap.add_argument("--sgf", help="file: write every game of the run to it, as one SGF collection")
    ap.add_argument("--info", action="append", default=[], metavar="N:KEY=VALUE",
                    help="send INFO KEY VALUE to brain N (1 or 2) after every START, e.g. 1:strength=25")
    args = ap.parse_args()
    if len(args.brain) != 2:
        ap.error("give --brain twice")
    turn_ms = args.turn_ms or [1000]
    if len(turn_ms) > 2:
        ap.error("give --turn-ms once or twice")
    turn_ms = turn_ms[0] if len(turn_ms) == 1 else turn_ms
    openings = read_openings(args.openings) if args.openings else [[]]
    width, height = args.width or args.size, args.height or args.size
    if args.moves:
        if args.openings:
            ap.error("give --moves or --openings, not both")
        try:
            width, height, cells = read_moves(args.moves)
        except ValueError as e:
            ap.error(f"--moves: {e}")
        openings = [[(x - width // 2, y - height // 2) for x, y in cells]]
    records = [] if args.sgf else None
    infos = [[], []]
    for item in args.info:
        which, _, setting = item.partition(":")
        key, _, value = setting.partition("=")
        if which not in ("1", "2") or not key or not value:
            ap.error(f"--info {item}: give N:KEY=VALUE with N 1 or 2")
        infos[int(which) - 1].append(f"{key} {value}")

    def report(line):
        print(line)
        sys.stdout.flush()

    stats = {}
    score, draws, faults, times = play_games(args.brain, width, height, openings, args.pairs, turn_ms,
                                             args.match_ms, args.max_moves, args.board_mode, args.reuse, args.crlf,
                                             args.start_timeout, report, args.start_retries, records, args.rule,
                                             infos, stats)
    if args.sgf:
        write_sgf(args.sgf, records)
    print(f"result: brain 1 {score[0]}, brain 2 {score[1]}, draws {draws}")
    for i in (0, 1):
        replies = times[i] or [(0.0, 1.0)]
        seconds = [t for t, _ in replies]
        counts = " ".join(f"{kind} {faults[i][kind]}" for kind in FAULTS)
        print(f"brain {i + 1}: {counts} replies {len(times[i])} median {statistics.median(seconds) * 1000:.0f} ms "
              f"max {max(seconds) * 1000:.0f} ms, worst {worst_fraction(replies):.2f} of the limit "
              f"(turn time or time left), launch failures {stats['launch'][i]}{memory_text(stats['memory_kb'][i])}")


if __name__ == "__main__":
    main()
