// The block of the most urgent threat, on small boards drawn as text.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { urgentBlock } from '../../web/page/threats.js';

// Rows of the board, '.' free, 'x' black, 'o' white; black moves first, so
// the counts say who is to move. Moves come black, white, black, ...
function gameOf(rows, rule = 0) {
  const black = [];
  const white = [];
  rows.forEach((row, y) => [...row].forEach((c, x) => {
    if (c === 'x') black.push({ x, y });
    if (c === 'o') white.push({ x, y });
  }));
  const moves = [];
  for (let i = 0; i < black.length || i < white.length; ++i) {
    if (black[i]) moves.push(black[i]);
    if (white[i]) moves.push(white[i]);
  }
  return { width: rows[0].length, height: rows.length, rule, moves };
}

test('the block of the most urgent threat', () => {
  const cases = [
    {
      name: 'a four before an open three',
      rows: ['.........', '.ooo.....', '.........', '.........', '..oooo...', 'x..x.....', '.x..x....', 'x...x....', '........x'],
      blocks: [[1, 4], [6, 4]],
    },
    {
      name: 'an open three at one of its ends',
      rows: ['.........', '.........', '.........', '...ooo...', '.........', '.x.......', '.......x.', 'x........', '.........'],
      blocks: [[2, 3], [6, 3]],
    },
    {
      name: 'a broken four at its gap',
      rows: ['.........', '.........', '.........', '..oo.oo..', '.........', '.x.......', '.......x.', 'x........', '....x....'],
      blocks: [[4, 3]],
    },
  ];
  for (const c of cases) {
    const game = gameOf(c.rows);
    assert.equal(game.moves.length % 2, 0, `${c.name}: black, the person, to move`);
    const block = urgentBlock(game);
    assert.ok(c.blocks.some(([x, y]) => block.x === x && block.y === y), `${c.name}: ${JSON.stringify(block)}`);
  }
});

test('a full board has no block', () => {
  assert.equal(urgentBlock({ width: 1, height: 1, rule: 0, moves: [{ x: 0, y: 0 }] }), null);
});
