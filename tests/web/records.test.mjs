// Game records as the page reads and writes them: SGF collections as
// c-gomoku-cli writes them, move lists as tools/match.py prints them, and
// every way a record can be wrong, each refused with what and where.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { RecordError, parseMoveList, parseRecord, parseSgf, writeMoveList, writeSgf } from '../../web/page/records.js';
import { recordErrorText } from '../../web/page/words.js';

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
  assert.equal(first.rule, 0);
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
});

test('move lists carry their board: written with the size, read back on it in either notation', () => {
  const game = { width: 20, height: 9, moves: [{ x: 0, y: 0 }, { x: 19, y: 8 }, { x: 9, y: 4 }] };
  assert.equal(writeMoveList(game), '20x9: a9 t1 j5');
  assert.equal(writeMoveList(game, 'protocol'), '20x9: 0,0 19,8 9,4');
  for (const notation of ['board', 'protocol']) {
    const [back] = parseRecord(writeMoveList(game, notation), 15, 15);
    assert.deepEqual([back.width, back.height, back.moves, back.notation], [20, 9, game.moves, notation]);
  }
  const bare = parseRecord('H8 i9 J10', 15, 15)[0];
  assert.deepEqual([bare.width, bare.moves[0], bare.notation], [15, { x: 7, y: 7 }, 'board'], 'a bare list takes the board in use');
});


test('move lists, with or without the match tool\'s label', () => {
  const cases = [
    { text: '7,7 8,8\n7,8', moves: 3 },
    { text: '  moves of game 3: 7,7 8,8 9,9', moves: 3 },
    { text: '  moves of game 3:\n  9x7: 4,3 5,3 0,0', moves: 3, width: 9, height: 7 },
  ];
  for (const c of cases) {
    const game = parseRecord(c.text)[0];
    assert.equal(game.moves.length, c.moves, c.text);
    if (c.width) assert.deepEqual([game.width, game.height], [c.width, c.height], c.text);
  }
});

test('a game opens under the rule its RU names; a rule Morvel does not play is refused', () => {
  // Black's row of six at move 11 ends nothing under exact five, so the
  // moves after it are legal there and refused under free style; under
  // renju it is a forbidden move, where black lost: the game is read up to it.
  const overline = ';B[aa];W[ah];B[ba];W[bh];B[ca];W[ch];B[ea];W[eh];B[fa];W[gh];B[da];W[ee]';
  const cases = [
    { ru: '', rule: 0, error: 'over' },
    { ru: 'RU[0]', rule: 0, error: 'over' },
    { ru: 'RU[ free style ]', rule: 0, error: 'over' },
    { ru: 'RU[1]', rule: 1, moves: 12 },
    { ru: 'RU[Standard]', rule: 1, moves: 12 },
    { ru: 'RU[4]', rule: 4, moves: 11 },
    { ru: 'RU[renju]', rule: 4, moves: 11 },
    { ru: 'RU[2]', error: 'rule' },
  ];
  for (const c of cases) {
    const text = `(;GM[4]SZ[9]${c.ru}${overline})`;
    if (c.error) {
      assert.throws(() => parseSgf(text), (e) => e instanceof RecordError && e.reason.kind === c.error, c.ru);
    } else {
      const [game] = parseSgf(text);
      assert.deepEqual([game.rule, game.moves.length], [c.rule, c.moves], c.ru);
    }
  }
  assert.throws(() => parseSgf('(;GM[4]RU[caro];B[hh])'), (e) => e.reason.game === 1 && e.reason.rule === 'caro');
  // A move list names no rule: it is read under the page's.
  assert.equal(parseRecord('9x9: a9 a2 b9 b2 c9 c2 e9 e2 f9 g2 d9 e5', 15, 15, 1)[0].moves.length, 12);
  assert.throws(() => parseRecord('9x9: a9 a2 b9 b2 c9 c2 e9 e2 f9 g2 d9 e5', 15, 15, 0), (e) => e.reason.kind === 'over');
  assert.equal(parseRecord('9x9: a9 a2 b9 b2 c9 c2 e9 e2 f9 g2 d9 e5', 15, 15, 4)[0].moves.length, 11);
});

test('old SGF identifiers with lower-case letters between capitals still read', () => {
  const [game] = parseSgf('(;GaMe[4]SiZe[9];B[aa];W[bb])');
  assert.deepEqual([game.width, game.moves.length], [9, 2]);
});

test('twenty thousand nested variations are read without exhausting the stack', () => {
  const depth = 20000;
  const text = `(;GM[4]SZ[15];B[aa]${'(;C[a variation]'.repeat(depth)};W[bb]${')'.repeat(depth)})`;
  assert.ok(text.length > 160000);
  const [game] = parseSgf(text);
  assert.equal(game.moves.length, 2);
  const unclosed = `(;GM[4];B[aa]${'(;W[bb]'.repeat(depth)}`;
  assert.throws(() => parseSgf(unclosed), (e) => e instanceof RecordError && e.reason.kind === 'unclosedGame');
});

// Each bad record with the reason it is refused for, and that reason as the
// page words it.
test('bad records are refused, saying what and where', () => {
  const cases = [
    ['', { kind: 'empty' }, /nothing in the box/],
    ['(;GM[4]SZ[15])', { kind: 'noMoves', games: 1 }, /holds no moves/],
    ['(;GM[4])(;GM[4])', { kind: 'noMoves', games: 2 }, /none of its games has a move/],
    ['moves of game 3:', { kind: 'noMoves' }, /holds no moves/],
    ['(;GM[1]SZ[19];B[aa])', { kind: 'notGomoku', game: 1, value: '1' }, /game 1: GM\[1\] is a game of Go, not five in a row/],
    ['(;gm[4]sz[15];b[hh];w[ii])', { kind: 'lowerCaseProperty', name: 'gm', line: 1, column: 3 }, /"gm" is no property: SGF properties are upper case at line 1, column 3/],
    ['(;GM[4];B[HH])', { kind: 'offBoard', game: 1, move: 1, point: { x: 33, y: 33 } }, /game 1, move 1: B\[HH\] lies off the 15x15 board/],
    ['(;GM[4]AB[aa][bb];W[cc])', { kind: 'setup', game: 1, property: 'AB' }, /AB sets stones up without an order of moves/],
    ['(;GM[4];B[aa];AW[bb])', { kind: 'setup', property: 'AW' }, /AW sets/],
    ['(;GM[4];B[aa];AE[aa];W[bb])', { kind: 'setup', property: 'AE' }, /AE sets/],
    ['(;SZ[4];B[aa])', { kind: 'sizeRange', game: 1, width: 4, height: 4 }, /game 1: a 4x4 board is outside 5..21/],
    ['(;SZ[22:9])', { kind: 'sizeRange' }, /outside 5..21/],
    ['(;SZ[big])', { kind: 'badSize', value: 'big' }, /SZ\[big\] is no board size/],
    ['(;SZ[9];B[aa];B[bb])', { kind: 'wrongColour', game: 1, move: 2, colour: 'B', expected: 'W' }, /game 1, move 2: B plays where W is to move/],
    ['(;SZ[9];W[aa])', { kind: 'wrongColour', move: 1 }, /move 1: W plays where B is to move/],
    ['(;SZ[9];B[aa];W[aa])', { kind: 'taken', move: 2, point: { x: 0, y: 0 } }, /move 2: 0,0 is already taken/],
    ['(;SZ[9];B[jj])', { kind: 'offBoard', move: 1 }, /move 1: B\[jj\] lies off the 9x9 board/],
    ['(;SZ[9];B[])', { kind: 'notAPoint', move: 1, value: '' }, /move 1: B\[\] is no point/],
    ['(;SZ[9];B[aa]', { kind: 'unclosedGame' }, /never closes/],
    ['(;SZ[9]B[aa)', { kind: 'unclosedValue' }, /without its closing \]/],
    ['(;GM[4]SZ)', { kind: 'noValue', name: 'SZ' }, /property SZ without a value/],
    ['(;GM[4])x', { kind: 'unexpected', char: 'x', line: 1, column: 9 }, /an unexpected "x" at line 1, column 9/],
    ['()', { kind: 'emptyGame' }, /a game with no node/],
    ['(;GM[4])(;SZ[9];B[aa]W[bb])', { kind: 'bothColours', game: 2 }, /game 2, move 1: one node holds both/],
    ['hello', { kind: 'notAMove', move: 1, token: 'hello' }, /move 1: "hello" is no move \(write h8 or 7,7\)/],
    ['h8 7,7', { kind: 'mixedNotation', move: 2, token: '7,7', notation: 'board' }, /move 2: "7,7" is written otherwise than the moves before it \(as h8\)/],
    ['7,7 h8', { kind: 'mixedNotation', move: 2, notation: 'protocol' }, /\(as x,y\): one form throughout/],
    ['h8 p1', { kind: 'offBoard', move: 2, token: 'p1' }, /move 2: p1 is off the 15x15 board/],
    ['h8 a16', { kind: 'offBoard', move: 2 }, /a16 is off the 15x15 board/],
    ['h0', { kind: 'offBoard', move: 1 }, /h0 is off/],
    ['h8 H8', { kind: 'taken', move: 2, token: 'H8' }, /move 2: H8 is already taken/],
    ['22x9: a1', { kind: 'sizeRange', width: 22, height: 9 }, /a 22x9 board is outside 5..21/],
    ['7,7 7,7', { kind: 'taken', move: 2 }, /move 2: 7,7 is already taken/],
    ['7,7 15,0', { kind: 'offBoard', move: 2 }, /move 2: 15,0 is off the 15x15 board/],
    ['0,0 0,1 1,0 1,1 2,0 2,1 3,0 3,1 4,0 4,1 5,5', { kind: 'over', move: 10 }, /move 10: the game is already over/],
  ];
  for (const [text, reason, words] of cases) {
    assert.throws(() => parseRecord(text), (error) => {
      assert.ok(error instanceof RecordError, text);
      assert.deepEqual({ ...error.reason, ...reason }, error.reason, text);
      assert.match(recordErrorText(error.reason), words, text);
      return true;
    }, text);
  }
});

test('the files other programs write: Piskvorky files and numbered move lists', () => {
  const cases = [
    { name: 'a Piskvorky file, ended by its first line that is no move', text: 'Piskvorky 20x20, 11:11, 0\r\n10,10,531\r\n11,11,402\r\n10,11,12\r\n-1\r\npbrain-morvel.exe\r\n', size: [20, 20], moves: '9,9 10,10 9,10', comments: ['531ms', '402ms', '12ms'] },
    { name: 'a Piskvorky file with no time', text: 'Piskvorky 15x9, 1:1, 1\n1,1\n15,9\n', size: [15, 9], moves: '0,0 14,8' },
    { name: 'a numbered list, a move and its time a line', text: '1. h8 2.5s\n2. i9 0:01\n3. j10 250ms\n', size: [15, 15], moves: '7,7 8,6 9,5' },
    { name: 'a numbered list on one line', text: '1. h8 2. i9 3. j10', size: [15, 15], moves: '7,7 8,6 9,5' },
    { name: 'a numbered list in the protocol\'s form', text: '1. 7,7\n2. 8,8\n', size: [15, 15], moves: '7,7 8,8' },
  ];
  for (const c of cases) {
    const [game] = parseRecord(c.text);
    assert.deepEqual([game.width, game.height], c.size, c.name);
    assert.equal(game.moves.map((m) => `${m.x},${m.y}`).join(' '), c.moves, c.name);
    if (c.comments) assert.deepEqual(game.comments, c.comments, c.name);
  }
  const refused = [
    ['Piskvorky 30x30, 1:1, 1\n1,1\n', 'a 30x30 board is outside 5..21'],
    ['Piskvorky 15x15, 1:1, 1\n1,1\n1,1\n', 'line 3, move 2: 1,1 is already taken'],
    ['Piskvorky 15x15, 1:1, 1\n16,1\n', 'line 2, move 1: 16,1 is off the 15x15 board'],
    ['1. h8\n3. i9\n', 'line 2, move 2: move number 3 out of order'],
    ['1. h8 2. zz\n', 'line 1, move 2: "zz" is no move (write h8 or 7,7)'],
    ['1. h8 2. h8\n', 'line 1, move 2: h8 is already taken'],
  ];
  for (const [text, words] of refused) {
    assert.throws(() => parseRecord(text), (error) => error instanceof RecordError && recordErrorText(error.reason) === words,
      `${JSON.stringify(text)}: ${(() => { try { parseRecord(text); return 'read'; } catch (e) { return recordErrorText(e.reason); } })()}`);
  }
});

test('SGF variations: written with the main line first, read back as lines', () => {
  const pt = (text) => text.split(' ').map((p) => { const [x, y] = p.split(',').map(Number); return { x, y }; });
  const lines = [pt('7,7 8,8 9,9 10,10'), pt('7,7 8,8 1,1'), pt('7,7 8,8 9,9 2,2'), pt('3,3')];
  const sgf = writeSgf({ width: 15, height: 15, moves: lines[0], lines, info: {} });
  assert.equal(sgf, '(;FF[4]GM[4]CA[UTF-8]SZ[15](;B[hh];W[ii](;B[jj](;W[kk])(;W[cc]))(;B[bb]))(;B[dd]))\n');
  const [game] = parseSgf(sgf);
  assert.deepEqual(game.moves, lines[0], 'the main line is the game');
  assert.deepEqual(game.lines.map((l) => l.map((m) => `${m.x},${m.y}`).join(' ')).sort(),
    lines.map((l) => l.map((m) => `${m.x},${m.y}`).join(' ')).sort(), 'every line comes back');
  // A variation is judged as the main line is.
  assert.throws(() => parseSgf('(;GM[4];B[aa](;W[bb])(;W[aa]))'), (e) => e.reason.kind === 'taken' && e.reason.move === 2);
});
