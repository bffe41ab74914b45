// Games as links: written and read back, and links that cannot be read.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { readLink, writeLink } from '../../web/page/link.js';
import { RecordError } from '../../web/page/records.js';

test('a game and the move on view come back from its link', () => {
  const cases = [
    { width: 15, height: 15, rule: 0, moves: [[7, 7], [8, 8], [9, 9]], viewAt: 1 },
    { width: 21, height: 7, rule: 4, moves: [[10, 3], [0, 0]], viewAt: null },
    { width: 5, height: 5, rule: 1, moves: [[0, 4]], viewAt: 0 },
  ];
  for (const c of cases) {
    const game = { width: c.width, height: c.height, rule: c.rule, moves: c.moves.map(([x, y]) => ({ x, y })) };
    const link = writeLink(game, c.viewAt);
    assert.match(link, /^size=\d+x\d+&rule=\d&moves=[a-u0-9.]+/, link);
    const read = readLink(`#${link}`);
    assert.deepEqual([read.game.width, read.game.height, read.game.rule], [c.width, c.height, c.rule], link);
    assert.deepEqual(read.game.moves.map((m) => [m.x, m.y]), c.moves, link);
    assert.equal(read.viewAt, c.viewAt, link);
  }
  assert.equal(writeLink({ width: 15, height: 15, rule: 0, moves: [{ x: 7, y: 7 }] }), 'size=15x15&rule=0&moves=h8');
});

test('links that cannot be read say why', () => {
  const cases = [
    ['', 'badLink'],
    ['size=15&moves=h8', 'badLink'],
    ['size=30x30&moves=h8', 'sizeRange'],
    ['size=15x15&rule=3&moves=h8', 'badLink'],
    ['size=15x15&moves=h8.h8', 'taken'],
    ['size=15x15&moves=z99', 'offBoard'],
    ['size=15x15&moves=h8&view=5', 'badLink'],
    ['size=15x15&moves=', 'noMoves'],
    ['size=15x15&moves=h8.<b>', 'notAMove'],
  ];
  for (const [text, kind] of cases) {
    assert.throws(() => readLink(text), (error) => error instanceof RecordError && error.reason.kind === kind, text);
  }
});
