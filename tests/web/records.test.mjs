// Game records as the page reads and writes them: SGF collections as
// c-gomoku-cli writes them, move lists as tools/match.py prints them, and
// every way a record can be wrong, each refused with what and where.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { RecordError, parseMoveList, parseRecord, parseSgf, writeMoveList, writeSgf } from '../../web/page/records.js';

const collection = `(;FF[4]GM[4]CA[UTF-8]SZ[15]GN[morvel-morvel]EV[round robin]DT[2026-12-13]RO[1]RU[0]
PB[pbrain-morvel]PW[pbrain-other]RE[B+]TE[180+0]
;B[hh]C[532ms];W[ih]C[401ms];B[hi]C[12ms])
(;FF[4]GM[4]SZ[20:9]PB[a]PW[b]RE[W+F]C[white wins on a fault];B[aa];W[ti])
(;GM[4]PB[x]PW[y];B[hh](;W[ii];B[gg])(;W[aa]))`;

test('a collection: sizes, properties, comments and the main line', () => {
  const games = parseSgf(collection);
  assert.equal(games.length, 3);
  const [first, rectangle, branching] = games;
  assert.deepEqual([first.width, first.height], [15, 15]);
  assert.deepEqual(first.moves, [{ x: 7, y: 7 }, { x: 8, y: 7 }, { x: 7, y: 8 }]);
  assert.deepEqual(first.comments, ['532ms', '401ms', '12ms']);
  assert.equal(first.info.PB, 'pbrain-morvel');
  assert.equal(first.info.RE, 'B+');
  assert.deepEqual(first.warnings, []);
  assert.deepEqual([rectangle.width, rectangle.height], [20, 9]);
  assert.deepEqual(rectangle.moves, [{ x: 0, y: 0 }, { x: 19, y: 8 }]);
  assert.deepEqual(branching.moves, [{ x: 7, y: 7 }, { x: 8, y: 8 }, { x: 6, y: 6 }], 'first variation');
  assert.equal(branching.width, 15, 'no SZ means 15');
});

test('written and read back, a game is the same', () => {
  const games = [
    { width: 15, height: 15, moves: [{ x: 7, y: 7 }, { x: 8, y: 8 }], info: { PB: 'a]b\\c', RE: 'B+' }, comments: ['1 ms', ''] },
    { width: 21, height: 5, moves: [{ x: 20, y: 4 }, { x: 0, y: 0 }], info: {}, comments: [] },
  ];
  for (const game of games) {
    const [back] = parseSgf(writeSgf(game));
    assert.deepEqual([back.width, back.height, back.moves], [game.width, game.height, game.moves]);
    assert.deepEqual(back.info, game.info);
  }
  const list = '7,7 8,8 7,8 20,3';
  assert.equal(writeMoveList(parseMoveList(list, 21, 21)), list);
});

test('move lists, with or without the match tool\'s label', () => {
  const cases = [
    { text: '7,7 8,8\n7,8', moves: 3 },
    { text: '  moves of game 3: 7,7 8,8 9,9', moves: 3 },
    { text: '', moves: 0 },
  ];
  for (const c of cases) assert.equal(parseRecord(c.text)[0].moves.length, c.moves, c.text);
});

test('a rule other than free style is told, not refused', () => {
  const [game] = parseSgf('(;GM[4]RU[renju];B[hh])');
  assert.equal(game.moves.length, 1);
  assert.match(game.warnings[0], /renju/);
});

test('bad records are refused, saying what and where', () => {
  const cases = [
    ['(;SZ[4];B[aa])', /game 1: a 4x4 board is outside 5..21/],
    ['(;SZ[22:9])', /outside 5..21/],
    ['(;SZ[big])', /SZ\[big\] is no board size/],
    ['(;SZ[9];B[aa];B[bb])', /game 1, move 2: B plays where W is to move/],
    ['(;SZ[9];W[aa])', /move 1: W plays where B is to move/],
    ['(;SZ[9];B[aa];W[aa])', /move 2: 0,0 is already taken/],
    ['(;SZ[9];B[jj])', /move 1: 9,9 is off the 9x9 board/],
    ['(;SZ[9];B[])', /move 1: "" is no point/],
    ['(;SZ[9];B[aa]', /never closes/],
    ['(;SZ[9]B[aa)', /without its closing \]/],
    ['(;GM[4])(;SZ[9];B[aa]W[bb])', /game 2: one node holds both/],
    ['hello', /move 1: "hello" is not x,y/],
    ['7,7 7,7', /move 2: 7,7 is already taken/],
    ['7,7 15,0', /move 2: 15,0 is off the 15x15 board/],
    ['0,0 0,1 1,0 1,1 2,0 2,1 3,0 3,1 4,0 4,1 5,5', /move 10: the game is over|move 11: the game is over/],
  ];
  for (const [text, message] of cases) {
    assert.throws(() => parseRecord(text), (error) => error instanceof RecordError && message.test(error.message), text);
  }
});
