// The lines of a game: variations started, followed, chosen, promoted and
// deleted, as tables of moves written "x,y x,y ...".
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { MAX_LINES, choose, playAt, promote, remove, singleLine, treeOf, withCurrent } from '../../web/page/lines.js';

const line = (text) => (text ? text.split(' ').map((p) => { const [x, y] = p.split(',').map(Number); return { x, y }; }) : []);
const text = (moves) => moves.map((m) => `${m.x},${m.y}`).join(' ');
const shown = (state) => ({ lines: state.lines.map(text), line: state.line, viewAt: state.viewAt ?? null });

test('a stone at an earlier move starts a variation and keeps the line it left', () => {
  const main = line('7,7 8,8 9,9 10,10');
  const cases = [
    { name: 'at the end: the line goes on', game: singleLine(main), at: 4, point: '1,1', lines: ['7,7 8,8 9,9 10,10 1,1'], line: 0, viewAt: null },
    { name: 'earlier: a new variation', game: singleLine(main), at: 2, point: '1,1', lines: ['7,7 8,8 9,9 10,10', '7,7 8,8 1,1'], line: 1, viewAt: null },
    { name: 'the next move of the line: stepped to, nothing cut', game: singleLine(main), at: 2, point: '9,9', lines: ['7,7 8,8 9,9 10,10'], line: 0, viewAt: 3 },
    { name: 'the move of another line: that line', game: { lines: [main, line('7,7 8,8 1,1 2,2')], line: 0 }, at: 2, point: '1,1', lines: ['7,7 8,8 9,9 10,10', '7,7 8,8 1,1 2,2'], line: 1, viewAt: 3 },
  ];
  for (const c of cases) {
    assert.deepEqual(shown(playAt(c.game, c.at, line(c.point)[0])), { lines: c.lines, line: c.line, viewAt: c.viewAt }, c.name);
  }
  const full = { lines: Array.from({ length: MAX_LINES }, (_, i) => line(`${i % 15},${Math.floor(i / 15)}`)), line: 0 };
  assert.equal(playAt(full, 0, { x: 20, y: 20 }), null, 'no more lines than the page keeps');
});

test('lines chosen, promoted, deleted, and kept apart', () => {
  const game = { lines: [line('7,7 8,8 9,9 10,10'), line('7,7 8,8 1,1')], line: 1 };
  assert.deepEqual(shown(choose(game, 0)), { lines: ['7,7 8,8 9,9 10,10', '7,7 8,8 1,1'], line: 0, viewAt: 3 }, 'from where it leaves the variation');
  assert.equal(choose(game, 5), null);
  assert.deepEqual(shown(promote(game)), { lines: ['7,7 8,8 1,1', '7,7 8,8 9,9 10,10'], line: 0, viewAt: null });
  assert.deepEqual(shown(remove(game)), { lines: ['7,7 8,8 9,9 10,10'], line: 0, viewAt: 2 }, 'the main line where it branched');
  assert.equal(remove({ ...game, line: 0 }), null, 'the main line stays');
  // An undo that makes a variation the same as the main line merges them.
  assert.deepEqual(shown(withCurrent({ lines: [line('7,7 8,8'), line('7,7 8,8 1,1')], line: 1 }, line('7,7 8,8'))),
    { lines: ['7,7 8,8'], line: 0, viewAt: null });
});

test('the lines as a tree share their first moves', () => {
  const root = treeOf([line('7,7 8,8 9,9'), line('7,7 8,8 1,1'), line('7,7 2,2')]);
  assert.equal(root.children.length, 1);
  const [first] = root.children;
  assert.deepEqual(first.children.map((c) => text([c.move])), ['8,8', '2,2']);
  assert.deepEqual(first.children[0].children.map((c) => text([c.move])), ['9,9', '1,1']);
});
