// Renju on the page: black's forbidden points as the page judges them, a
// forbidden move as the end of a game, and the referee's answers on the
// shared random positions and fixtures.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { forbiddenPoints, forbiddenPointsOnGrid, forbiddenShapeOnGrid, resultOf } from '../../web/page/rules.js';

// The generator of tests/support/renju_positions.txt.
function* positions(seed, count) {
  let x = seed >>> 0;
  const step = () => {
    x ^= x << 13;
    x >>>= 0;
    x ^= x >>> 17;
    x ^= x << 5;
    x >>>= 0;
    return x;
  };
  for (let i = 0; i < count; ++i) {
    const width = 5 + (step() % 17), height = 5 + (step() % 17);
    const black = 15 + (step() % 31), white = 5 + (step() % 21);
    const span = 5 + (step() % 7);
    const left = Math.max(0, Math.floor((width - span) / 2)), top = Math.max(0, Math.floor((height - span) / 2));
    const grid = new Array(width * height).fill(null);
    for (let y = top; y < Math.min(height, top + span); ++y) {
      for (let cx = left; cx < Math.min(width, left + span); ++cx) {
        const roll = step() % 100;
        grid[cx + y * width] = roll < black ? 'b' : roll < black + white ? 'w' : null;
      }
    }
    yield { board: { width, height }, grid };
  }
}

const LETTERS = { overline: 'o', doubleFour: 'f', doubleThree: 't' };

test('the page finds the referee\'s points on the shared random positions', () => {
  const text = readFileSync(new URL('../support/renju_positions.txt', import.meta.url), 'utf8');
  const [, seed, count] = /^seed (\d+) positions (\d+)$/m.exec(text).map(Number);
  const answers = text.split('\n').filter((line) => /^\d+ \d+x\d+/.test(line));
  assert.ok(count >= 5000 && answers.length === count);
  let index = 0;
  for (const { board, grid } of positions(seed, count)) {
    const points = forbiddenPointsOnGrid(board, grid).map(({ x, y, shape }) => `${x},${y}${LETTERS[shape]}`);
    const mine = [`${index}`, `${board.width}x${board.height}`, ...points];
    const referee = answers[index].split(' ');
    const k = mine.findIndex((word, i) => word !== referee[i]);
    const part = k >= 0 ? k : mine.length < referee.length ? mine.length : -1;
    assert.equal(part, -1, `position ${index}: the referee has ${referee[part] ?? 'no more points'}, the page ${mine[part] ?? 'no more points'}`);
    ++index;
  }
});

test('the shared fixtures: one for each rule of the convention', () => {
  const text = readFileSync(new URL('../support/renju_fixtures.txt', import.meta.url), 'utf8');
  const fixtures = text.split('\n== ').slice(1);
  assert.ok(fixtures.length >= 20);
  for (const block of fixtures) {
    const [name, shapeLine, ...rows] = block.trim().split('\n');
    const expected = { none: null, overline: 'overline', 'double four': 'doubleFour', 'double three': 'doubleThree' }[shapeLine.slice(7)];
    const board = { width: rows[0].length, height: rows.length };
    const grid = rows.flatMap((row) => [...row].map((c) => ({ B: 'b', W: 'w' })[c] ?? null));
    const at = rows.join('').indexOf('*');
    assert.equal(forbiddenShapeOnGrid(board, grid, at % board.width, Math.floor(at / board.width)), expected, name);
  }
});

// Moves from a diagram: digits and letters give the order (0 first), so
// black holds the even ones.
function fromDiagram(width, height, rows) {
  const moves = [];
  rows.forEach((row, y) => [...row].forEach((c, x) => {
    const order = parseInt(c, 36);
    if (!Number.isNaN(order)) moves[order] = { x, y };
  }));
  return { width, height, rule: 4, moves };
}

test('a forbidden move ends the game: white wins at it', () => {
  // Black's 0, 2, 4, 6 with 8 at 4,4 makes two open threes.
  const game = fromDiagram(9, 9, ['1.3.5.7..', '', '....2', '....4', '..068', '', '', '', '']);
  const result = resultOf(game);
  assert.equal(result.over, true);
  assert.equal(result.winner, 'white');
  assert.equal(result.atMove, 8);
  assert.equal(result.forbidden, 'doubleThree');
  // The same moves under exact five go on.
  assert.equal(resultOf({ ...game, rule: 1 }).over, false);
});

test('black\'s forbidden points are listed while black is to move', () => {
  const before = fromDiagram(9, 9, ['1.3.5.7..', '', '....2', '....4', '..06.', '', '', '', '']);
  assert.deepEqual(forbiddenPoints(before), [{ x: 4, y: 4, shape: 'doubleThree' }]);
  // White to move, or another rule: none.
  assert.deepEqual(forbiddenPoints({ ...before, moves: before.moves.slice(0, 7) }), []);
  assert.deepEqual(forbiddenPoints({ ...before, rule: 1 }), []);
  // White's stones are never forbidden: the same shape of white's ends nothing.
  const white = fromDiagram(9, 9, ['0.2.4.6.8', '', '....3', '....5', '..179', '', '', '', '']);
  assert.equal(resultOf(white).over, false);
});
