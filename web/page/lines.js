// The lines of a game: the main line and its variations, each a whole
// sequence of moves from the empty board, main line first. A stone tried at
// an earlier move starts a variation instead of cutting the line; the lines
// share their first moves. Pure functions on { lines, line } (line: the
// index of the current one, whose moves the session plays and shows).

// More variations than a person explores; a record with more keeps these.
export const MAX_LINES = 64;

export function sameMoves(a, b) {
  return a.length === b.length && a.every((m, i) => m.x === b[i].x && m.y === b[i].y);
}

function startsWith(line, moves) {
  return line.length >= moves.length && moves.every((m, i) => m.x === line[i].x && m.y === line[i].y);
}

// How many first moves two lines share.
export function sharedLength(a, b) {
  let n = 0;
  while (n < a.length && n < b.length && a[n].x === b[n].x && a[n].y === b[n].y) ++n;
  return n;
}

// A game of one line.
export function singleLine(moves) {
  return { lines: [moves], line: 0 };
}

// The current line's moves changed (a move added or taken back): the lines
// follow, and a line that became the same as another is one line.
export function withCurrent({ lines, line }, moves) {
  if (lines[line] === moves) return { lines, line };
  const next = lines.slice();
  next[line] = moves;
  const same = next.findIndex((l, i) => i !== line && sameMoves(l, moves));
  if (same < 0) return { lines: next, line };
  next.splice(line, 1);
  return { lines: next, line: same > line ? same - 1 : same };
}

// A stone played after the first `at` moves of the current line: the line
// that already goes on with it, on view there, or a new variation.
// { lines, line, viewAt }, viewAt null at the end of the line.
export function playAt({ lines, line }, at, point) {
  const moves = [...lines[line].slice(0, at), { x: point.x, y: point.y }];
  const order = [line, ...lines.keys()].filter((k, i) => i === 0 || k !== line);
  const found = order.find((k) => startsWith(lines[k], moves));
  if (found !== undefined) {
    return { lines, line: found, viewAt: moves.length === lines[found].length ? null : moves.length };
  }
  if (at === lines[line].length) return { ...withCurrent({ lines, line }, moves), viewAt: null };
  if (lines.length >= MAX_LINES) return null;
  return { lines: [...lines, moves], line: lines.length, viewAt: null };
}

// Another line on view, from where it leaves the one on view.
export function choose({ lines, line }, index) {
  if (!Number.isInteger(index) || index < 0 || index >= lines.length) return null;
  const from = sharedLength(lines[line], lines[index]);
  const viewAt = Math.min(from + 1, lines[index].length);
  return { lines, line: index, viewAt: viewAt === lines[index].length ? null : viewAt };
}

// The current line becomes the main line.
export function promote({ lines, line }) {
  return { lines: [lines[line], ...lines.filter((_, i) => i !== line)], line: 0 };
}

// The current variation goes; the main line is on view where it branched.
export function remove({ lines, line }) {
  if (line === 0) return null;
  const main = lines[0];
  const from = sharedLength(main, lines[line]);
  return { lines: lines.filter((_, i) => i !== line), line: 0, viewAt: from === main.length ? null : from };
}

// The lines as a tree of SGF nodes: { move, index (in its line), line, children }.
export function treeOf(lines) {
  const root = { children: [] };
  lines.forEach((moves, line) => {
    let node = root;
    moves.forEach((move, index) => {
      let child = node.children.find((c) => c.move.x === move.x && c.move.y === move.y);
      if (!child) {
        child = { move, index, line, children: [] };
        node.children.push(child);
      }
      node = child;
    });
  });
  return root;
}
