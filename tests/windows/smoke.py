#!/usr/bin/env python3
"""Smoke test of the Windows brain under wine, driven the way managers drive it.

    tests/windows/smoke.py build-windows/pbrain-morvel64.exe build/pbrain-morvel

1. Starts wine once, untimed, so that creating its prefix costs no reply time.
2. A scripted session with CR LF line ends: the ABOUT banner, START, a move,
   a refused command, END; no CR may reach the output and the exit status is 0.
3. A manager that closes the pipes in the middle of a game: exit status 0.
   The search's detail (INFO show_detail 3) on positions decided without a
   search: the same lines as the Linux brain's, node counts included, the
   milliseconds aside.
4. Whole games against the Linux brain through tools/match.py, with CR LF,
   INFO timeout_turn, timeout_match and time_left: two on 15x15 and two on
   20x20 under exact five (INFO rule 1); any fault (crash, hang, late reply, illegal move, unparsable line)
   fails the test. Prints every reply-time summary. Wine now and then fails
   to launch a process at all (it ends with status 1 before reading a line,
   having written nothing); the brain's start-up reads no clock and draws no
   random number, so a start that fails once and not again is wine's: every
   launch of the brain here may be tried three times, and each retry is told.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import match  # noqa: E402

BANNER = [b"         Morvel v1.2", b"by the Morvel developers, 2026", b"https://github.com/morvel-engine/morvel", b""]


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


LAUNCH_ATTEMPTS = 3  # wine's own launch failures: see step 4 above


def launch_failed(status, written):
    """Whether wine could not launch the exe (status 1, not a byte written); says so when it could not."""
    if status == 1 and not written:
        print("  wine failed to launch the brain (status 1, nothing written); launching it again")
        return True
    return False


def run_session(exe, script, timeout=60):
    for _ in range(LAUNCH_ATTEMPTS):
        proc = subprocess.run(["wine", exe], input=script, capture_output=True, timeout=timeout)
        if not launch_failed(proc.returncode, proc.stdout + proc.stderr):
            break
    return proc.returncode, proc.stdout, proc.stderr


def check_session(exe):
    script = (b"ABOUT\r\nSTART 15\r\nINFO timeout_turn 2000\r\nINFO time_left 60000\r\nTURN 7,7\r\n"
              b"TURN 7,7\r\nTURN 99,1\r\nFOO\r\nEND\r\n")
    status, out, err = run_session(exe, script)
    if status != 0:
        fail(f"session exit status {status}")
    if err:
        fail(f"written to standard error: {err!r}")
    if b"\r" in out:
        fail(f"a carriage return in the output: {out!r}")
    lines = out.split(b"\n")
    if lines[:4] != BANNER:
        fail(f"ABOUT banner: {lines[:4]!r}")
    rest = lines[4:]
    if rest[0] != b"OK" or not re.fullmatch(rb"\d+,\d+", rest[1]):
        fail(f"START and TURN: {rest[:2]!r}")
    if rest[2:] != [b"ERROR cell is already occupied", b"ERROR coordinates outside the board", b"UNKNOWN", b""]:
        fail(f"refusals: {rest[2:]!r}")
    print("session: banner, move, refusals and END as expected, no CR in the output, "
          "nothing on standard error, exit 0")


def check_closed_pipes(exe):
    for _ in range(LAUNCH_ATTEMPTS):
        proc = subprocess.Popen(["wine", exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL)
        try:
            proc.stdin.write(b"START 15\r\nINFO timeout_turn 1000\r\nINFO time_left 30000\r\nTURN 7,7\r\n")
            proc.stdin.flush()
        except BrokenPipeError:
            pass  # ended already: the read below sees it
        ok, move = proc.stdout.readline(), proc.stdout.readline()
        if ok or not launch_failed(proc.wait(), ok):
            break
    if ok != b"OK\n" or not re.fullmatch(rb"\d+,\d+\n", move):
        fail(f"move before closing: {move!r}")
    proc.stdin.write(b"TURN 8,")
    proc.stdin.close()
    proc.stdout.close()
    try:
        status = proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        proc.kill()
        fail("still running 30 s after the manager closed the pipes")
    if status != 0:
        fail(f"exit status {status} after the pipes closed")
    print("closed pipes mid-game: exit 0")


# A five at once and a lost position: each move is decided by the ordering
# alone, so both brains print the same lines but for the time taken.
DETAIL_SCRIPT = (b"START 15\r\nINFO timeout_turn 1000\r\nINFO time_left 60000\r\nINFO show_detail 3\r\n"
                 b"BOARD\r\n1,1,1\r\n2,1,1\r\n3,1,1\r\n4,1,1\r\n1,3,2\r\n2,3,2\r\n3,3,2\r\nDONE\r\n"
                 b"BOARD\r\n3,7,2\r\n4,7,2\r\n5,7,2\r\n6,7,2\r\n0,0,1\r\n0,14,1\r\n14,0,1\r\nDONE\r\nEND\r\n")


def check_detail_lines(exe, linux):
    status, out, _ = run_session(exe, DETAIL_SCRIPT)
    expected = subprocess.run([linux], input=DETAIL_SCRIPT, capture_output=True, timeout=60).stdout
    untimed = lambda text: re.sub(rb"INFO (TOTALTIME|SPEED) \d+", rb"INFO \1 *", re.sub(rb" tm \d+ ", b" tm * ", text))
    if status != 0 or untimed(out) != untimed(expected):
        fail(f"detail lines differ from the Linux brain's:\n{out.decode()}\n---\n{expected.decode()}")
    if out.count(b"MESSAGE depth 0 ev ") != 2:
        fail(f"detail lines: {out!r}")
    print("the search's detail: the same lines as the Linux brain's")


def play(exe, linux, width, height, turn_ms, match_ms, rule=None):
    openings = [[(0, 0), (1, 1)]]
    lines = []
    score, draws, faults, times = match.play_games([f"wine {exe}", linux], width, height, openings, 1, turn_ms,
                                                   match_ms, 10**6, crlf=True, start_timeout=60, report=lines.append,
                                                   start_retries=LAUNCH_ATTEMPTS - 1, rule=rule)
    for line in lines:
        print(f"  {line}")
    for i, name in enumerate(("windows", "linux")):
        seconds = sorted(t for t, _ in times[i])
        counts = " ".join(f"{kind} {count}" for kind, count in faults[i].items())
        print(f"  {name}: {counts}; {len(seconds)} replies, median {seconds[len(seconds) // 2] * 1000:.0f} ms, "
              f"max {seconds[-1] * 1000:.0f} ms, worst {match.worst_fraction(times[i]):.2f} of the limit")
        if any(faults[i].values()):
            fail(f"{name} brain faulted on {width}x{height}")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    exe, linux = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory(prefix="morvel-wine-") as prefix:
        os.environ["WINEPREFIX"] = prefix
        os.environ["WINEDEBUG"] = "-all"
        start = time.monotonic()
        run_session(exe, b"END\r\n", timeout=300)
        print(f"wine prefix ready in {time.monotonic() - start:.1f} s (untimed)")
        check_session(exe)
        check_closed_pipes(exe)
        check_detail_lines(exe, linux)
        print("15x15, 1 s a move, 60 s a game:")
        play(exe, linux, 15, 15, 1000, 60000)
        print("20x20, 2 s a move, 30 s a game, exact five:")
        play(exe, linux, 20, 20, 2000, 30000, rule=1)
        subprocess.run(["wineserver", "-k"], check=False)
    print("windows smoke test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
