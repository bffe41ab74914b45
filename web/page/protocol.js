// The brain protocol as the page speaks it: the text of the commands it
// sends and the shapes of the replies it reads. Pure functions.

// The lines that ask for a move after the given moves, with the stones of
// the side to move as the engine's (owner 1): BOARD lists every stone in the
// order played, so the engine's model sees the game as it went. YXBOARD
// sets the same position without asking for a move.
export function boardCommand(moves, word = 'BOARD') {
  const own = moves.length % 2;
  const lines = moves.map((m, i) => `${m.x},${m.y},${i % 2 === own ? 1 : 2}`);
  return [word, ...lines, 'DONE'].join('\n') + '\n';
}

export function startCommand(width, height) {
  return width === height ? `START ${width}\n` : `RECTSTART ${width},${height}\n`;
}

// The rule (rules.js), for the game the next START begins; free style is the
// brain's own and is never sent.
export function ruleCommand(rule) {
  return rule ? `INFO rule ${rule}\n` : '';
}

// Morvel's level for the requests that follow (strengths.js).
export function strengthCommand(strength) {
  return `INFO strength ${strength}\n`;
}

// The n best lines of the position after the given moves, the side to move
// as the engine's: set without a move (YXBOARD), then asked for (YXNBEST),
// which plays the best of them on the engine's board.
export function bestLinesCommand(moves, n) {
  return boardCommand(moves, 'YXBOARD') + `YXNBEST ${n}\n`;
}

// The time limits: the turn time, and a match time that never binds before it.
export function timeCommands(turnSeconds) {
  return `INFO timeout_turn ${turnSeconds * 1000}\nINFO time_left 2147483647\n`;
}

// A move line "x,y", or null for any other line.
export function parseMoveLine(line) {
  const match = /^(\d+),(\d+)$/.exec(line.trim());
  return match ? { x: Number(match[1]), y: Number(match[2]) } : null;
}

// "MESSAGE n..." of a forced win: n moves of the opponent before the five.
export function parseWinMessage(line) {
  const match = /^MESSAGE (\d+)\.\.\./.exec(line.trim());
  return match ? Number(match[1]) : null;
}

// A reply that refuses the command: "ERROR ..." or "UNKNOWN ...".
export function isRefusal(line) {
  return /^(ERROR|UNKNOWN)\b/.test(line.trim());
}

// A line of the search's detail (INFO show_detail), or null for any other
// line: { kind: 'refresh' }, { kind: 'pos' | 'done' | 'best' | 'lost', point },
// { kind: 'summary', depth, cut, score, nodes, ms, line }, where score is
// { value } or { mate: k } (a five on the k-th move from now, negative k for
// the opponent's), from the engine's side, or a line of the block of the
// search (parseBlockLine).
export function parseDetailLine(text) {
  const line = text.trim();
  const block = parseBlockLine(line);
  if (block) return block;
  const live = /^MESSAGE REALTIME (REFRESH|(POS|DONE|BEST|LOST) (\d+),(\d+))$/.exec(line);
  if (live) {
    if (live[1] === 'REFRESH') return { kind: 'refresh' };
    return { kind: live[2].toLowerCase(), point: { x: Number(live[3]), y: Number(live[4]) } };
  }
  const summary = /^MESSAGE depth (\d+)(\*?) ev (-?\d+|[+-]M\d+) n (\d+) tm (\d+) pv((?: \d+,\d+)+)$/.exec(line);
  if (!summary) return null;
  return {
    kind: 'summary', depth: Number(summary[1]), cut: summary[2] === '*', score: scoreOf(summary[3]),
    nodes: Number(summary[4]), ms: Number(summary[5]), line: pointsOf(summary[6]),
  };
}

function scoreOf(ev) {
  return /M/.test(ev) ? { mate: (ev[0] === '-' ? -1 : 1) * Number(ev.slice(2)) } : { value: Number(ev) };
}

function pointsOf(cells) {
  return cells.trim().split(' ').filter(Boolean).map((cell) => {
    const [x, y] = cell.split(',').map(Number);
    return { x, y };
  });
}

// The lines of the search's block that the page reads (INFO PV i ... INFO
// PV DONE, one a line of several): { kind: 'pvStart', index }, { kind:
// 'pvCount', count }, { kind: 'pvScore', score }, { kind: 'pvLine', line },
// { kind: 'pvDone' }; null for the others.
function parseBlockLine(line) {
  if (line === 'INFO PV DONE') return { kind: 'pvDone' };
  let match = /^INFO PV (\d+)$/.exec(line);
  if (match) return { kind: 'pvStart', index: Number(match[1]) };
  match = /^INFO NUMPV (\d+)$/.exec(line);
  if (match) return { kind: 'pvCount', count: Number(match[1]) };
  match = /^INFO EVAL (-?\d+|[+-]M\d+)$/.exec(line);
  if (match) return { kind: 'pvScore', score: scoreOf(match[1]) };
  match = /^INFO BESTLINE((?: \d+,\d+)*)$/.exec(line);
  if (match) return { kind: 'pvLine', line: pointsOf(match[1]) };
  return null;
}

// Asks for the search's detail: live lines and summaries.
export function detailCommand() {
  return 'INFO show_detail 3\n';
}
