// The page's judge of a game: fives in every direction, longer lines, the
// edges, a full board, and what may not be played.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { illegalReason, resultOf } from '../../web/page/rules.js';

// Moves from a diagram: digits give the order (0 first), so black holds the
// even digits; letters a.. continue after 9.
function fromDiagram(width, height, rows) {
  const moves = [];
  rows.forEach((row, y) => [...row].forEach((c, x) => {
    const order = parseInt(c, 36);
    if (!Number.isNaN(order)) moves[order] = { x, y };
  }));
  return { width, height, moves };
}

test('fives, longer lines and lines short of five', () => {
  const cases = [
    { name: 'row', rows: ['02468', '13579'], winner: 'black', length: 5 },
    { name: 'column at the right edge', rows: ['....0', '1...2', '3...4', '5...6', '7...8'], winner: 'black', length: 5 },
    { name: 'diagonal', rows: ['0', '.2', '..4', '...6', '....8', '13579'], winner: 'black', length: 5 },
    { name: 'anti-diagonal of white', rows: ['....1', '...3', '..5', '.7', '9', '02.46.8'], winner: 'white', length: 5 },
    { name: 'six in a row wins', rows: ['0246.8', '1357.9'], winner: 'black', length: 6, extra: { x: 4, y: 0 } },
    { name: 'four is nothing', rows: ['0246', '1357'], winner: null },
    { name: 'a broken five is nothing', rows: ['024.68', '135.79'], winner: null },
  ];
  for (const c of cases) {
    const game = fromDiagram(9, 9, c.rows);
    if (c.extra) game.moves.push(c.extra);
    const result = resultOf(game);
    assert.equal(result.winner, c.winner, c.name);
    assert.equal(result.over, c.winner !== null, c.name);
    if (c.winner) assert.equal(result.line.length, c.length, c.name);
  }
});

test('exact five: exactly five wins, a longer row wins nothing, for either colour', () => {
  const cases = [
    { name: 'five at the edge', rows: ['02468', '13579'], winner: 'black' },
    { name: 'six made in the gap', rows: ['0246.8', '1357.9'], extra: { x: 4, y: 0 }, winner: null },
    { name: 'seven made in the gap', rows: ['024.68a', '135.7.9', '', 'b'], extra: { x: 3, y: 0 }, winner: null },
    { name: 'a five beside an opponent stone', rows: ['102468', '3579...'], extra: { x: 6, y: 3 }, winner: 'black' },
    {
      name: 'white\'s six at move 11, then white\'s five at move 21',
      rows: ['1357b9', '0246.8', '', '........d', 'a.......f', '........h', 'c.e.g.i.j', 'k.......l'],
      winner: 'white',
      atMove: 21,
    },
  ];
  for (const c of cases) {
    const game = { ...fromDiagram(9, 9, c.rows), rule: 1 };
    if (c.extra) game.moves.push(c.extra);
    const result = resultOf(game);
    assert.equal(result.winner, c.winner, c.name);
    if (c.winner) assert.equal(result.line.length, 5, c.name);
    if (c.atMove !== undefined) assert.equal(result.atMove, c.atMove, c.name);
    // The same stones under free style: any row of five or more wins.
    assert.equal(resultOf({ ...game, rule: 0 }).over, true, `${c.name}, free style`);
  }
});

test('a full board without a five is a draw', () => {
  // Columns of two alternate, so no line of one colour reaches five.
  const moves = [];
  for (let y = 0; y < 5; ++y) {
    for (let x = 0; x < 5; ++x) moves.push({ x, y });
  }
  const pattern = (x, y) => ((Math.floor(x / 2) + y) % 2 === 0 ? 'black' : 'white');
  const blacks = moves.filter((m) => pattern(m.x, m.y) === 'black');
  const whites = moves.filter((m) => pattern(m.x, m.y) === 'white');
  const ordered = [];
  while (blacks.length || whites.length) {
    if (blacks.length) ordered.push(blacks.shift());
    if (whites.length) ordered.push(whites.shift());
  }
  const result = resultOf({ width: 5, height: 5, moves: ordered });
  assert.equal(result.winner, null);
  assert.equal(result.draw, true);
  assert.equal(resultOf({ width: 5, height: 5, moves: ordered.slice(0, -1) }).over, false);
});

test('what may not be played', () => {
  const game = fromDiagram(7, 5, ['01']);
  assert.equal(illegalReason(game, 2, 0), null);
  assert.equal(illegalReason(game, 1, 0), 'taken');
  assert.equal(illegalReason(game, 7, 0), 'offBoard');
  assert.equal(illegalReason(game, 0, -1), 'offBoard');
  const won = fromDiagram(9, 9, ['02468', '1357']);
  assert.equal(illegalReason(won, 8, 8), 'over');
});
