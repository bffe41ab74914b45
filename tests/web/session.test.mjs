// The page's game session driven through every flow a person and an engine
// can take it, with a stand-in for the engine's worker. After every single
// transition the session must be in exactly one state the status names (the
// game over, the person to move, the engine loading with a request queued,
// one request under way, the engine unavailable, a record or earlier move on
// view, watch mode paused) and never owe a move that nobody asks for.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { LOAD_LIMIT_MS, MAX_FAULTS, SILENCE_GRACE_MS, clockLeft, gameRecord, morvelTime, morvelPlays, newSession, persisted, phaseOf, placeRefusal, replacesGameInProgress, update, viewedMoves } from '../../web/page/session.js';
import { namer, noticeText, scoreText, statusText } from '../../web/page/words.js';
import { writeSgf } from '../../web/page/records.js';
import { colourToMove, resultOf } from '../../web/page/rules.js';

const STATUS_WORDS = {
  unavailable: /cannot run Morvel|could not be loaded|failed \d times/,
  thinking: /^Morvel is thinking/,
  hinting: /^Morvel looks for a hint/,
  analysing: /^Morvel analyses the position/,
  waiting: /^(Loading the engine|Morvel analyses the position…$|Morvel looks for a hint…$|Morvel is thinking…$)/,
  onView: /^(Record|Move \d+ of \d+)/,
  over: /wins?: five in a row|a draw|resigned after move|time ran out/,
  paused: /^Paused at move/,
  yourMove: /^(Your move \((black|white)\)|Analysis: (black|white) to move)/,
};

function checkInvariant(s, label) {
  const phase = phaseOf(s);
  const { engine } = s;
  const request = engine.request;
  // Analysis mode judges the position on view; the other modes the game.
  // A resignation or a clock run out ends the game in play.
  const live = s.side === 'analyse'
    ? { width: s.width, height: s.height, rule: s.rule, moves: viewedMoves(s) }
    : { width: s.width, height: s.height, rule: s.rule, moves: s.moves, resigned: s.resigned, timeLost: s.timeLost };
  const over = resultOf(live).over;
  const morvelMoves = morvelPlays(s, colourToMove(live));
  assert.match(statusText(phase, 0), STATUS_WORDS[phase.kind], `${label}: status of ${phase.kind}`);
  if (request && request.sent) assert.equal(engine.status, 'ready', `${label}: a request is only under way in a ready engine`);
  if (request && !request.sent) assert.equal(engine.status, 'loading', `${label}: a request waits only for a loading engine`);
  switch (phase.kind) {
    case 'yourMove':
      assert.ok(!over && !morvelMoves && s.side !== 'watch' && !request, `${label}: the person is to move`);
      break;
    case 'over':
      assert.ok(over && !request, `${label}: the game is over`);
      break;
    case 'paused':
      assert.ok(s.side === 'watch' && s.paused && !request, `${label}: paused`);
      break;
    case 'onView':
      assert.ok((s.review || s.viewAt !== null) && !request, `${label}: on view`);
      break;
    case 'unavailable':
      assert.ok(engine.status === 'failed' && !request, `${label}: unavailable`);
      break;
    default:
      assert.ok(request, `${label}: ${phase.kind} holds a request`);
  }
  // Nothing stuck: a move Morvel owes is asked for, unless nobody may ask.
  if (engine.status !== 'failed' && !s.review && !over && morvelMoves && !(s.side === 'watch' && s.paused)) {
    assert.ok(request, `${label}: Morvel owes a move, so it is asked for`);
  }
}

// A session with a stand-in for the worker: effects are recorded, and the
// engine's answers are events of the current generation.
class Harness {
  constructor(saved, { missing = null, ready = true } = {}) {
    this.now = 1000;
    this.s = newSession();
    this.sent = [];
    this.starts = 0;
    this.ends = 0;
    this.generation = 0;
    this.step = 0;
    this.dispatch({ type: 'boot', saved, missing });
    if (ready && !missing) this.ready();
  }

  dispatch(event) {
    const { state, effects } = update(this.s, { now: this.now, ...event });
    this.s = state;
    for (const effect of effects) {
      if (effect.type === 'startWorker') {
        this.generation = effect.generation;
        this.lastStartRule = effect.rule;
        ++this.starts;
      } else if (effect.type === 'endWorker') {
        ++this.ends;
      } else if (effect.type === 'send') {
        assert.equal(effect.generation, this.generation, 'sent to the current worker');
        this.sent.push(effect.text);
      }
    }
    checkInvariant(this.s, `after ${event.type} (step ${++this.step})`);
    return this;
  }

  ready() { return this.dispatch({ type: 'engineReady', generation: this.generation }); }
  reply(line, generation = this.generation) { return this.dispatch({ type: 'engineLine', generation, line }); }
  place(x, y) { return this.dispatch({ type: 'place', point: { x, y } }); }
  act(type, fields = {}) { return this.dispatch({ type, ...fields }); }
  lastSent() { return this.sent[this.sent.length - 1]; }
  phase() { return phaseOf(this.s).kind; }
  status() { return statusText(phaseOf(this.s), this.now, namer(this.s)); }
  notice() { return noticeText(this.s.notice, namer(this.s))?.text ?? ''; }
  moves() { return this.s.moves.map((m) => `${m.x},${m.y}`).join(' '); }
}

const moves = (text) => text.split(' ').filter(Boolean).map((p) => {
  const [x, y] = p.split(',').map(Number);
  return { x, y };
});

test('a game as black: TURN after the first reply, the status at each step', () => {
  const h = new Harness();
  assert.match(h.sent[0], /^START 15\nINFO timeout_turn 2000\n/);
  assert.equal(h.phase(), 'yourMove');
  h.place(7, 7);
  assert.equal(h.lastSent(), 'TURN 7,7\n');
  assert.equal(h.phase(), 'thinking');
  h.reply('MESSAGE REALTIME something the page does not read');
  assert.equal(h.phase(), 'thinking', 'a MESSAGE does not end the request');
  h.reply('8,8');
  h.place(6, 6);
  assert.equal(h.lastSent(), 'TURN 6,6\n');
  h.reply('MESSAGE 2...').reply('9,9');
  assert.match(h.notice(), /Morvel sees a win: five in 3 of its moves/);
  assert.equal(h.moves(), '7,7 8,8 6,6 9,9');
  assert.equal(h.starts, 1, 'one worker all game');
});

test('stepping back: a click plays on only where the person is to move; Play on from here lets Morvel move', () => {
  const h = new Harness();
  h.place(7, 7).reply('8,8').place(6, 6).reply('9,9');
  h.act('step', { to: 1 });
  assert.equal(h.phase(), 'onView');
  assert.match(h.status(), /^Move 1 of 4\. Play on from here lets Morvel move/);
  h.place(0, 0);
  assert.match(h.notice(), /Morvel is to move here/);
  assert.equal(h.moves(), '7,7 8,8 6,6 9,9', 'no move lost');
  h.act('step', { to: 2 });
  assert.match(h.status(), /Click a point to play on/);
  h.place(8, 8);
  assert.match(h.notice(), /already taken/);
  h.place(0, 0);
  assert.equal(h.moves(), '7,7 8,8 0,0');
  assert.equal(h.phase(), 'thinking');
  assert.match(h.lastSent(), /^BOARD\n7,7,2\n8,8,1\n0,0,2\nDONE\n$/, 'the engine held another game: the whole board');
  h.reply('1,1');
  h.act('step', { to: 1 }).act('playOn');
  assert.equal(h.moves(), '7,7');
  assert.equal(h.phase(), 'thinking');
  assert.match(h.lastSent(), /^BOARD\n7,7,2\nDONE\n$/);
});

test('stepping back while Morvel thinks leaves its move to come; the view stays put', () => {
  const h = new Harness();
  h.place(7, 7).reply('8,8').place(6, 6);
  h.act('step', { to: 0 });
  assert.equal(h.phase(), 'thinking');
  assert.match(h.status(), /looking at move 0 of 3/);
  h.reply('9,9');
  assert.equal(h.s.viewAt, 0);
  assert.equal(h.phase(), 'onView');
  h.act('step', { to: 99 });
  assert.equal(h.phase(), 'yourMove');
});

test('undo takes back the person\'s last move and Morvel\'s reply; Morvel moves when it is its turn', () => {
  const cases = [
    { name: 'black, after a reply', side: 'black', saved: '7,7 8,8 6,6 9,9', left: '7,7 8,8', phase: 'yourMove' },
    { name: 'black, while Morvel thinks', side: 'black', saved: '7,7 8,8 6,6', left: '7,7 8,8', phase: 'yourMove' },
    { name: 'white, Morvel\'s first move only', side: 'white', saved: '7,7', left: '', phase: 'thinking' },
    { name: 'white, after a reply', side: 'white', saved: '7,7 8,8 9,9', left: '7,7', phase: 'yourMove' },
    { name: 'black, after Morvel\'s winning five', side: 'black', saved: '0,5 0,0 1,5 1,0 2,5 2,0 3,5 3,0 14,14 4,0', left: '0,5 0,0 1,5 1,0 2,5 2,0 3,5 3,0', phase: 'yourMove' },
  ];
  for (const c of cases) {
    const h = new Harness({ side: c.side, moves: moves(c.saved) });
    const startsBefore = h.starts;
    h.act('undo');
    assert.equal(h.moves(), c.left, c.name);
    assert.equal(h.phase(), c.phase, c.name);
    if (c.phase === 'thinking') assert.match(h.lastSent(), /BEGIN\n$/, c.name);
    const wasThinking = c.saved.split(' ').length % 2 === (c.side === 'black' ? 1 : 0);
    assert.equal(h.starts - startsBefore, wasThinking ? 1 : 0, `${c.name}: a think under way ends with its worker`);
  }
  const h = new Harness();
  h.act('undo');
  assert.match(h.notice(), /no move to undo/);
});

test('a late reply of an ended worker changes nothing', () => {
  const h = new Harness();
  h.place(7, 7);
  const old = h.generation;
  h.act('undo');
  assert.equal(h.generation, old + 1);
  h.reply('8,8', old);
  assert.equal(h.moves(), '');
  h.ready();
  assert.equal(h.phase(), 'yourMove');
});

test('watch mode: undo takes one move back and pauses; pause waits for the move under way and lasts over a reload', () => {
  const h = new Harness({ side: 'watch' });
  assert.equal(h.phase(), 'thinking');
  assert.match(h.lastSent(), /BEGIN\n$/);
  h.reply('7,7');
  assert.match(h.lastSent(), /^BOARD\n7,7,2\nDONE\n$/, 'white is the engine\'s side now');
  h.act('undo');
  assert.equal(h.moves(), '');
  assert.equal(h.phase(), 'paused');
  h.act('pause');
  assert.equal(h.phase(), 'waiting', 'go on: the fresh engine is asked once it has loaded');
  h.ready().reply('7,7');
  h.act('pause');
  assert.equal(h.phase(), 'thinking');
  assert.match(h.status(), /pauses after this move/);
  h.reply('8,8');
  assert.equal(h.phase(), 'paused');
  assert.equal(h.moves(), '7,7 8,8');
  const reloaded = new Harness(JSON.parse(JSON.stringify(persisted(h.s))));
  assert.equal(reloaded.phase(), 'paused');
  assert.equal(reloaded.moves(), '7,7 8,8');
});

test('a watched game that has ended: undo takes the five back, and the status no longer names the winner', () => {
  const h = new Harness({ side: 'watch', moves: moves('0,5 0,0 1,5 1,0 2,5 2,0 3,5 3,0 4,5') });
  assert.equal(h.phase(), 'over');
  assert.match(h.status(), /^Black wins/);
  h.act('undo');
  assert.equal(h.phase(), 'paused');
  assert.doesNotMatch(h.status(), /wins/);
});

test('stones placed while the engine loads wait for it', () => {
  const h = new Harness(null, { ready: false });
  assert.equal(h.phase(), 'yourMove');
  assert.match(h.status(), /engine is loading/);
  h.place(7, 7);
  assert.equal(h.phase(), 'waiting');
  assert.equal(h.sent.length, 0, 'nothing is sent to a worker that is not ready');
  h.ready();
  assert.deepEqual(h.sent, [
    'START 15\nINFO timeout_turn 2000\nINFO time_left 2147483647\nINFO strength 25\nINFO show_detail 3\n', 'TURN 7,7\n',
  ]);
});

test('an engine that cannot load is unavailable, in words', () => {
  const cases = [
    { name: 'the runtime aborts', act: (h) => h.act('engineError', { generation: h.generation, detail: 'abort(both async and sync fetching of the wasm failed)' }) },
    { name: 'loading takes too long', act: (h) => { h.now += LOAD_LIMIT_MS + 1; h.act('tick'); } },
  ];
  for (const c of cases) {
    const h = new Harness(null, { ready: false });
    h.place(7, 7);
    c.act(h);
    assert.equal(h.phase(), 'unavailable', c.name);
    assert.equal(h.ends, 1, c.name);
    assert.match(h.status(), /The engine could not be loaded/, c.name);
    assert.doesNotMatch(h.status(), /abort|TypeError/, `${c.name}: no internal text`);
    h.act('newGame');
    assert.equal(h.s.engine.status, 'loading', `${c.name}: a new game tries again`);
  }
  const h = new Harness(null, { missing: 'WebAssembly SIMD' });
  assert.match(h.status(), /cannot run Morvel: it needs WebAssembly SIMD/);
});

test('engine faults: a fresh worker takes over and is asked again, until faults repeat', () => {
  const faults = [
    { name: 'silence', act: (h) => { h.now += 2000 + SILENCE_GRACE_MS + 1; h.act('tick'); }, says: /did not answer in 7 s/ },
    { name: 'a crash', act: (h) => h.act('engineError', { generation: h.generation, detail: 'RuntimeError: unreachable' }), says: /stopped/ },
    { name: 'ERROR', act: (h) => h.reply('ERROR cell is already occupied'), says: /refused a command/ },
    { name: 'UNKNOWN', act: (h) => h.reply('UNKNOWN'), says: /refused a command/ },
    { name: 'an illegal move', act: (h) => h.reply('7,7'), says: /answered H8, which cannot be played/ },
    { name: 'a move off the board', act: (h) => h.reply('15,3'), says: /answered P12/ },
  ];
  for (const f of faults) {
    const h = new Harness();
    h.place(7, 7);
    f.act(h);
    assert.match(h.notice(), f.says, f.name);
    assert.equal(h.phase(), 'waiting', f.name);
    h.ready();
    assert.equal(h.lastSent(), 'TURN 7,7\n', `${f.name}: asked again of a fresh engine`);
    for (let i = 1; i < MAX_FAULTS; ++i) {
      f.act(h);
      if (i < MAX_FAULTS - 1) h.ready();
    }
    assert.equal(h.phase(), 'unavailable', `${f.name}: ${MAX_FAULTS} in a row`);
    assert.match(h.status(), /failed 3 times in a row/);
  }
  const h = new Harness();
  h.place(7, 7);
  h.now += 2000 + SILENCE_GRACE_MS - 1;
  h.act('tick');
  assert.equal(h.phase(), 'thinking', 'within the turn time and the grace');
});

test('a good reply clears the count of faults', () => {
  const h = new Harness();
  h.place(7, 7).reply('UNKNOWN').ready().reply('UNKNOWN').ready().reply('8,8');
  h.place(6, 6).reply('UNKNOWN').ready().reply('UNKNOWN').ready();
  assert.equal(h.phase(), 'thinking');
});

test('hints: for the position on view, not played; a stone placed meanwhile replaces the worker', () => {
  const h = new Harness();
  h.act('hint');
  assert.equal(h.phase(), 'hinting');
  assert.match(h.lastSent(), /BEGIN\n$/);
  h.reply('MESSAGE 3...').reply('7,7');
  assert.equal(h.moves(), '', 'a hint is not played');
  assert.match(h.notice(), /Hint: H8\. You have a forced win: five in 4 of your moves/);
  assert.deepEqual(h.s.hint.point, { x: 7, y: 7 });
  h.place(7, 7);
  assert.equal(h.s.hint, null);
  assert.match(h.lastSent(), /^INFO strength 25\nBOARD\n7,7,2\nDONE\n$/,
    'the engine held the hint as its own stone, and hinted at full strength');
  h.reply('8,8');
  h.act('hint');
  const starts = h.starts;
  h.place(0, 0);
  assert.equal(h.starts, starts + 1);
  assert.equal(h.phase(), 'waiting');
  h.ready();
  assert.match(h.lastSent(), /^BOARD\n7,7,2\n8,8,1\n0,0,2\nDONE\n$/);
  const watch = new Harness({ side: 'watch' });
  watch.act('hint');
  assert.match(watch.notice(), /Morvel plays both sides/);
});

test('sides: Morvel takes over the colour to move; a think for a colour the person takes is ended', () => {
  const h = new Harness();
  h.place(7, 7);
  h.act('setSide', { side: 'black' });
  assert.equal(h.phase(), 'thinking', 'the same side changes nothing');
  const starts = h.starts;
  h.act('setSide', { side: 'white' });
  assert.equal(h.starts, starts + 1);
  assert.equal(h.phase(), 'yourMove');
  h.ready();
  h.act('setSide', { side: 'black' });
  assert.equal(h.phase(), 'thinking');
  assert.equal(h.lastSent(), 'TURN 7,7\n');
  h.reply('8,8');
  h.act('setSide', { side: 'white' });
  assert.equal(h.phase(), 'thinking');
  assert.match(h.lastSent(), /^BOARD\n7,7,1\n8,8,2\nDONE\n$/, 'the engine\'s stones are the other colour now: listed anew');
  h.act('setSide', { side: 'nobody' });
  assert.equal(h.s.side, 'white');
});

test('size and time: a new size is a new game on a fresh engine; a new time is told before the next request', () => {
  const h = new Harness();
  h.place(7, 7).reply('8,8');
  assert.ok(replacesGameInProgress(h.s));
  h.act('setSize', { width: 20, height: 9 });
  assert.equal(h.moves(), '');
  assert.equal(h.phase(), 'yourMove');
  h.ready();
  assert.match(h.lastSent(), /^RECTSTART 20,9\n/);
  h.act('setSize', { width: 4, height: 9 });
  assert.equal(h.s.width, 20, 'a size outside 5..21 is ignored');
  h.act('setTime', { seconds: 5 });
  h.place(3, 3);
  assert.equal(h.lastSent(), 'INFO timeout_turn 5000\nINFO time_left 2147483647\nTURN 3,3\n');
  h.act('setTime', { seconds: 3 });
  assert.equal(h.s.turnSeconds, 5);
});

test('the rule: a new rule is a new game on an engine started under it; records carry it and open under theirs', () => {
  const h = new Harness();
  h.place(7, 7).reply('8,8');
  const starts = h.starts;
  h.act('setRule', { rule: 1 });
  assert.equal(h.moves(), '', 'a new rule starts a new game');
  assert.equal(h.starts, starts + 1, 'on a fresh worker');
  assert.equal(h.lastStartRule, 1, 'which warms up the rule\'s code');
  h.ready();
  assert.match(h.lastSent(), /^START 15\nINFO rule 1\nINFO timeout_turn/);
  h.act('setRule', { rule: 2 });
  assert.equal(h.s.rule, 1, 'a rule the page does not play is ignored');
  // Black's row of six (a9..f9 with d9 last) is no win under exact five: the game goes on.
  const six = 'a9 a2 b9 b2 c9 c2 e9 e2 f9 g2 d9';
  h.act('loadRecord', { text: `9x9: ${six}` });
  assert.equal(h.phase(), 'onView');
  assert.equal(resultOf({ width: 9, height: 9, rule: h.s.rule, moves: h.s.moves }).over, false);
  assert.equal(gameRecord(h.s, 'd').info.RU, '1');
  h.act('loadRecord', { text: `(;GM[4]SZ[9]RU[0];B[aa];W[ah];B[ba];W[bh];B[ca];W[ch];B[da];W[dh];B[ea])` });
  assert.equal(h.s.rule, 0, 'a record opens under the rule its RU names');
  assert.match(h.notice(), /^Loaded 9 moves on 9x9\./);
  h.act('loadRecord', { text: '(;GM[4]SZ[9]RU[1];B[aa];W[ah])' });
  assert.match(h.notice(), /^Loaded 2 moves on 9x9, exactly five to win\./);
  h.act('loadRecord', { text: '(;GM[4]SZ[9]RU[2];B[aa])' });
  assert.match(h.notice(), /game 1 was played under the rule "2", which Morvel does not play/);
  assert.equal(h.s.rule, 1, 'a refused record leaves the rule');
  const reloaded = new Harness(JSON.parse(JSON.stringify(persisted(h.s))));
  assert.equal(reloaded.s.rule, 1, 'the rule lasts over a reload');
  assert.equal(new Harness({ rule: 7 }).s.rule, 0, 'a saved rule the page does not play is dropped');
});

test('records: a finished game opens for review, keeps the side, and plays only when asked', () => {
  const h = new Harness();
  h.act('loadRecord', { text: '0,5 0,0 1,5 1,0 2,5 2,0 3,5 3,0 4,5' });
  assert.equal(h.s.side, 'black');
  assert.equal(h.phase(), 'onView');
  assert.match(h.status(), /^Record of 9 moves: black wins with five in a row \(A10 to E10\) at move 9/);
  assert.match(h.notice(), /^Loaded 9 moves on 15x15 \(moves read as x,y from 0 at the top left\)/);
  h.act('step', { to: 3 });
  assert.match(h.status(), /^Record: move 3 of 9\./);
  h.place(9, 9);
  assert.match(h.notice(), /Morvel is to move here/);
  h.act('step', { to: 2 });
  h.place(9, 9);
  assert.equal(h.moves(), '0,5 0,0 9,9');
  assert.equal(h.phase(), 'thinking');

  const unfinished = new Harness();
  unfinished.act('loadRecord', { text: '7,7' });
  assert.equal(unfinished.phase(), 'onView', 'Morvel is to move at the end: it waits');
  assert.match(unfinished.status(), /Record of 1 move: white to move\. Play on from here lets Morvel move/);
  unfinished.act('playOn');
  assert.equal(unfinished.phase(), 'thinking');
  const playable = new Harness();
  playable.act('loadRecord', { text: '7,7 8,8' });
  playable.place(6, 6);
  assert.equal(playable.phase(), 'thinking', 'a click where the person is to move plays on');
});

test('records refused or empty leave the game as it was', () => {
  const cases = [
    { text: '', says: /nothing in the box/ },
    { text: '   \n', says: /nothing in the box/ },
    { text: '(;GM[4]SZ[15])', says: /holds no moves/ },
    { text: '(;GM[1]SZ[19];B[aa])', says: /GM\[1\] is a game of Go/ },
    { text: '(;gm[4]sz[15];b[hh];w[ii])', says: /"gm" is no property/ },
    { text: '(;GM[4];B[HH])', says: /move 1: B\[HH\] lies off the 15x15 board/ },
    { text: '(;GM[4]AB[aa][bb];W[cc])', says: /AB sets stones up/ },
    // A binary file pasted: a short, printable excerpt of it is quoted.
    { text: `\u0001PK\u0003\u0004${'\u0000\u00ff\u0007xyz'.repeat(600)}`, says: /"\uFFFDPK[^"]{21}…" is no move/ },
    { text: `(;GM[4]SZ[${'x'.repeat(2500)}];B[aa])`, says: /SZ\[x{24}…\] is no board size/ },
  ];
  for (const c of cases) {
    const h = new Harness();
    h.place(7, 7).reply('8,8');
    h.act('loadRecord', { text: c.text });
    assert.match(h.notice(), c.says, c.text);
    assert.match(h.notice(), /The record was not loaded: .*The game is as it was\./, c.text);
    assert.ok(h.notice().length < 200, `a short notice: ${h.notice().length} characters`);
    assert.equal(h.moves(), '7,7 8,8', c.text);
    assert.equal(h.phase(), 'yourMove', c.text);
  }
});

test('a collection opens its first game with moves; choosing any game opens it', () => {
  const h = new Harness();
  h.act('loadRecord', { text: '(;GM[4])(;GM[4];B[hh];W[ii])(;GM[4]SZ[20:9];B[aa])' });
  assert.equal(h.s.collection.chosen, 1);
  assert.match(h.notice(), /Loaded 2 moves on 15x15\. Game 2 of 3: choose another below/);
  assert.equal(noticeText(h.s.notice).alert, false);
  h.act('chooseGame', { index: 2 });
  assert.deepEqual([h.s.width, h.s.height, h.moves()], [20, 9, '0,0']);
  h.act('chooseGame', { index: 1 });
  assert.equal(h.moves(), '7,7 8,8');
  h.act('chooseGame', { index: 0 });
  assert.match(h.notice(), /game 1: it holds no moves/);
  assert.equal(h.moves(), '7,7 8,8');
  h.act('chooseGame', { index: 7 });
  assert.equal(h.moves(), '7,7 8,8');
});

test('a reload restores what was saved, and nothing that was not a game', () => {
  const cases = [
    { saved: { width: 9, height: 7, side: 'white', turnSeconds: 5, moves: moves('4,3 5,3') }, expect: [9, 7, 'white', 5, '4,3 5,3'] },
    { saved: { width: 99, side: 'green', turnSeconds: 7, moves: 'x' }, expect: [15, 15, 'black', 2, ''] },
    { saved: { moves: moves('7,7 7,7') }, expect: [15, 15, 'black', 2, ''] },
    { saved: { moves: [null, 3] }, expect: [15, 15, 'black', 2, ''] },
    { saved: 'garbage', expect: [15, 15, 'black', 2, ''] },
  ];
  for (const c of cases) {
    const h = new Harness(c.saved);
    assert.deepEqual([h.s.width, h.s.height, h.s.side, h.s.turnSeconds, h.moves()], c.expect, JSON.stringify(c.saved));
  }
  const white = new Harness({ side: 'white', moves: moves('7,7 8,8') });
  assert.equal(white.phase(), 'thinking', 'a move Morvel owed is asked for after the reload');
  const review = new Harness({ review: true, viewAt: 1, moves: moves('7,7 8,8 9,9') });
  assert.equal(review.phase(), 'onView');
  assert.equal(viewedMoves(review.s).length, 1);
});

test('what a click would do, before it is done: the phone shows a preview only where a stone may go', () => {
  const h = new Harness({ moves: moves('7,7 8,8') });
  assert.equal(placeRefusal(h.s, { x: 1, y: 1 }), null);
  assert.deepEqual(placeRefusal(h.s, { x: 7, y: 7 }), { kind: 'refused', reason: 'taken', point: { x: 7, y: 7 } });
  h.place(7, 7);
  assert.match(h.notice(), /Not there: H8 is already taken/);
  h.act('setNotation', { notation: 'protocol' });
  h.place(7, 7);
  assert.match(h.notice(), /Not there: 7,7 is already taken/);
  h.act('setNotation', { notation: 'chess' });
  assert.equal(h.s.notation, 'protocol');
});

test('a new game ends a think under way and starts afresh', () => {
  const h = new Harness({ side: 'white', moves: moves('7,7 8,8') });
  assert.equal(h.phase(), 'thinking');
  h.act('newGame');
  assert.equal(h.phase(), 'waiting');
  h.ready();
  assert.match(h.lastSent(), /BEGIN\n$/);
  h.reply('7,7');
  h.place(8, 8).reply('9,9');
  h.act('newGame');
  assert.equal(h.phase(), 'thinking');
  assert.equal(h.lastSent(), 'RESTART\nBEGIN\n', 'an idle engine is kept and told to start again');
});

test('the game as a record: players, result, date and Morvel\'s time for each of its moves', () => {
  const h = new Harness({ side: 'white' });
  h.now += 1234;
  h.reply('7,7');
  h.place(0, 0);
  const record = gameRecord(h.s, '2026-12-13');
  assert.deepEqual(record.info, { PB: 'Morvel (Casual, 2 s a move)', PW: 'Player', DT: '2026-12-13', RU: '0' });
  assert.deepEqual(record.comments, ['1234ms', '']);
  const won = new Harness({ moves: moves('0,5 0,0 1,5 1,0 2,5 2,0 3,5 3,0 4,5') });
  assert.equal(gameRecord(won.s, '2026-12-13').info.RE, 'B+');
  const reloaded = new Harness(JSON.parse(JSON.stringify(persisted(h.s))));
  assert.deepEqual(gameRecord(reloaded.s, 'd').comments, ['1234ms', ''], 'the times last over a reload');
  const loaded = new Harness();
  loaded.act('loadRecord', { text: '(;GM[4]PB[a]PW[b]RE[W+];B[hh])' });
  assert.deepEqual(gameRecord(loaded.s, 'd').info, { PB: 'a', PW: 'b', RE: 'W+', RU: '0' }, 'a record under review keeps its own');
  loaded.act('loadRecord', { text: '15x15: h8 i9' });
  assert.match(loaded.notice(), /Loaded 2 moves on 15x15 \(moves read as h8\)/);
});

test('the search\'s detail: asked for at every start, read while Morvel thinks, kept after its move', () => {
  const h = new Harness();
  assert.match(h.sent[0], /INFO show_detail 3\n$/);
  h.place(7, 7);
  assert.equal(h.lastSent(), 'TURN 7,7\n');
  for (const line of ['MESSAGE REALTIME REFRESH', 'MESSAGE REALTIME POS 8,8', 'MESSAGE REALTIME LOST 8,8',
    'MESSAGE REALTIME DONE 8,8', 'MESSAGE REALTIME POS 6,6', 'MESSAGE depth 6 ev 74 n 1557 tm 1 pv 6,6 5,5 8,8']) {
    h.reply(line);
    assert.equal(h.phase(), 'thinking', `${line} does not end the think`);
  }
  const detail = h.s.engine.request.detail;
  assert.deepEqual([detail.depth, detail.score, detail.searching, detail.lost], [6, { value: 74 }, { x: 6, y: 6 }, [{ x: 8, y: 8 }]]);
  h.reply('6,6');
  assert.deepEqual(h.s.analysis.line, [{ x: 6, y: 6 }, { x: 5, y: 5 }, { x: 8, y: 8 }]);
  assert.equal(scoreText(h.s.analysis.score, h.s.analysis.colour, 'black'), 'score -74 for you');
  h.place(0, 0);
  assert.equal(h.s.analysis, null, 'shown until the next stone');
  assert.equal(h.lastSent(), 'TURN 0,0\n');
  h.reply('MESSAGE depth 8 ev -M4 n 9 tm 1 pv 1,1 2,2 3,3 4,4');
  h.reply('1,1');
  assert.match(h.notice(), /Morvel sees that it has lost: you can win in 2 of your moves/);
});

test('a hint explains itself with its line', () => {
  const h = new Harness({ moves: moves('7,7 8,8') });
  h.act('hint');
  assert.equal(h.lastSent(), 'INFO strength 100\nBOARD\n7,7,1\n8,8,2\nDONE\n', 'a hint at full strength');
  h.reply('MESSAGE depth 10 ev +M5 n 9 tm 1 pv 6,6 9,9 5,5').reply('6,6');
  assert.match(h.notice(), /^Hint: G9, line G9 J6 F10\./);
  assert.equal(scoreText(h.s.analysis.score, h.s.analysis.colour, 'black'), 'you can win in 3 of your moves');
});

test('a hint in a lost position names the block of the most urgent threat, not Morvel\'s answer', () => {
  // White's open three on row 3, black (the person) to move.
  const h = new Harness({ moves: moves('0,14 5,3 14,14 6,3 0,10 7,3') });
  h.act('hint');
  h.reply('MESSAGE depth 4 ev -M4 n 9 tm 1 pv 0,0 4,3').reply('0,0');
  assert.ok([4, 8].includes(h.s.hint.point.x) && h.s.hint.point.y === 3, JSON.stringify(h.s.hint.point));
  assert.match(h.notice(), /^The game is lost: .* in 2 of its moves .*block at (E|I|J)12\.$/);
});

test('resign: the person gives up the game in play; it is recorded, undone by undo, and only in a game of theirs', () => {
  const h = new Harness();
  h.act('resign');
  assert.equal(h.notice(), 'There is no game of yours in play to resign.', 'no moves yet');
  h.place(7, 7).reply('8,8');
  h.act('resign');
  assert.equal(h.phase(), 'over');
  assert.match(h.status(), /^Morvel wins: you resigned after move 2\./);
  assert.equal(gameRecord(h.s, '2026-01-01').info.RE, 'W+R');
  assert.equal(persisted(h.s).resigned, 'black');
  const reloaded = new Harness(persisted(h.s));
  assert.equal(reloaded.phase(), 'over', 'a resigned game stays resigned over a reload');
  h.act('undo');
  assert.equal(h.phase(), 'yourMove', 'undo takes the resignation back with the moves');
  assert.equal(h.s.resigned, null);
  for (const side of ['watch', 'analyse']) {
    const other = new Harness({ moves: moves('7,7 8,8'), side });
    other.act('resign');
    assert.equal(other.s.resigned, null, side);
  }
});

test('a link opens its game for review at its move; a broken one leaves the game', () => {
  const h = new Harness({ moves: moves('7,7 8,8') });
  h.act('openLink', { text: 'size=9x9&rule=4&moves=e5.f6.d4&view=1' });
  assert.deepEqual([h.s.width, h.s.height, h.s.rule, h.moves(), h.s.viewAt, h.s.review], [9, 9, 4, '4,4 5,3 3,5', 1, true]);
  assert.equal(h.phase(), 'onView');
  const before = h.moves();
  h.act('openLink', { text: 'size=9x9&moves=e5.e5' });
  assert.equal(h.moves(), before, 'a refused link changes nothing');
  assert.match(h.notice(), /already taken/);
});

test('variations: a stone at an earlier move keeps the later ones, in analysis and in play', () => {
  const record = '7,7 8,8 7,8 8,7 7,6 8,6 9,9 1,1 2,2 3,3 4,4 5,5 1,5 2,6 3,7 4,8';
  for (const side of ['analyse', 'black']) {
    const h = new Harness({ side });
    h.act('loadRecord', { text: record });
    h.act('step', { to: 6 });
    h.act('place', { point: { x: 12, y: 12 } });
    assert.equal(h.s.lines.length, 2, side);
    assert.equal(h.s.lines[0].length, 16, `${side}: the main line keeps moves 7-16`);
    assert.equal(h.moves(), '7,7 8,8 7,8 8,7 7,6 8,6 12,12', `${side}: the variation is the line in play`);
    const sgf = writeSgf(gameRecord(h.s, '2026-12-13'));
    assert.match(sgf, /;W\[ig\]\(;B\[jj\];W\[bb\].*\)\(;B\[mm\]/, `${side}: SGF writes both lines`);
    h.act('chooseLine', { index: 0 });
    assert.deepEqual([h.s.line, h.s.viewAt], [0, 7], `${side}: the main line from where they part`);
    h.act('chooseLine', { index: 1 });
    h.act('promoteLine');
    assert.equal(h.s.lines[0].length, 7, `${side}: the variation became the main line`);
    h.act('chooseLine', { index: 1 });
    h.act('deleteLine');
    assert.equal(h.s.lines.length, 1, `${side}: the other line deleted`);
    const reloaded = new Harness(persisted(h.s));
    assert.equal(reloaded.s.lines.length, 1);
  }
});

test('the clock: the person\'s time runs on their move only, Morvel\'s is the sum of its moves, and running out loses', () => {
  const h = new Harness();
  assert.equal(clockLeft(h.s, h.now), null, 'no clock unless chosen');
  h.act('setClock', { minutes: 5 });
  assert.equal(clockLeft(h.s, h.now), 300000);
  h.now += 10000;
  assert.equal(clockLeft(h.s, h.now), 290000, 'black to move: the person\'s clock runs');
  h.place(7, 7);
  h.now += 3000;
  assert.equal(clockLeft(h.s, h.now), 290000, 'stopped while Morvel thinks');
  h.reply('8,8');
  assert.equal(morvelTime(h.s), 3000);
  h.now += 4000;
  assert.equal(clockLeft(h.s, h.now), 286000, 'running again');
  h.now += 300000;
  h.act('tick');
  assert.equal(h.phase(), 'over');
  assert.match(h.status(), /^Morvel wins: your time ran out after move 2\./);
  assert.equal(gameRecord(h.s, 'd').info.RE, 'W+T');
  h.act('newGame');
  assert.equal(clockLeft(h.s, h.now), 300000, 'a new game, a new clock');
  const watch = new Harness({ side: 'watch', clockMinutes: 5 });
  assert.equal(clockLeft(watch.s, watch.now), null, 'no clock when Morvel plays both');
});

test('a notice belongs to the action that caused it and goes with the next one', () => {
  const actions = [['setNumbers', { on: true }], ['step', { to: 0 }], ['dismissNotice', {}], ['setTime', { seconds: 5 }]];
  for (const [type, fields] of actions) {
    const h = new Harness({ moves: moves('7,7 8,8') });
    h.act('loadRecord', { text: '\u0000\u0001 binary' });
    assert.match(h.notice(), /no move/, 'a refused record says why');
    h.act(type, fields);
    assert.equal(h.notice(), '', `gone after ${type}`);
    const faulty = new Harness();
    faulty.place(7, 7).reply('ERROR something');
    assert.match(faulty.notice(), /fresh engine takes over/);
    faulty.act(type, fields);
    assert.equal(faulty.notice(), '', `an engine's notice gone after ${type}`);
  }
});

test('analysis mode: stones for both sides, the position on view analysed and never played', () => {
  const loading = new Harness(null, { ready: false });
  loading.act('setSide', { side: 'analyse' });
  assert.equal(loading.status(), 'Loading the engine… the analysis follows.');
  const h = new Harness();
  h.act('setSide', { side: 'analyse' });
  assert.equal(h.phase(), 'analysing');
  assert.equal(h.lastSent(), 'INFO strength 100\nYXBOARD\nDONE\nYXNBEST 3\n', 'the three best lines at full strength');
  h.reply('MESSAGE depth 6 ev 30 n 9 tm 1 pv 7,7 8,8').reply('7,7');
  assert.equal(h.moves(), '', 'not played');
  assert.equal(h.phase(), 'yourMove');
  assert.match(h.status(), /^Analysis: black to move/);
  assert.equal(scoreText(h.s.analysis.score, h.s.analysis.colour, null), 'score +30 for black');
  h.place(7, 7);
  assert.equal(h.phase(), 'analysing', 'white to move, analysed');
  h.reply('8,8');
  h.place(8, 8);
  assert.equal(h.moves(), '7,7 8,8', 'the person plays both colours');
  const starts = h.starts;
  h.act('step', { to: 1 });
  assert.equal(h.starts, starts + 1, 'a think for another position ends with its worker');
  assert.equal(h.phase(), 'waiting');
  assert.equal(h.status(), 'Morvel analyses the position…', 'an engine that has loaded once is not loading again');
  h.ready();
  assert.equal(h.lastSent(), 'INFO strength 100\nYXBOARD\n7,7,2\nDONE\nYXNBEST 3\n');
  assert.match(h.sent[h.sent.length - 2], /INFO show_detail 3\n$/, 'a fresh engine is asked for the detail with START');
  const record = new Harness({ side: 'analyse' });
  record.reply('7,7');
  record.act('loadRecord', { text: '0,5 0,0 1,5 1,0 2,5 2,0 3,5 3,0 4,5' });
  assert.equal(record.phase(), 'over', 'a finished position is not analysed');
  record.act('step', { to: 4 });
  assert.equal(record.phase(), 'analysing');
});

test('renju: black is told why a forbidden point is refused; a record ends at black\'s forbidden move', () => {
  const h = new Harness();
  h.act('setRule', { rule: 4 });
  h.ready();
  assert.match(h.lastSent(), /^START 15\nINFO rule 4\n/);
  // Renju opens at the centre.
  h.place(7, 5);
  assert.equal(h.notice(), 'Under renju black opens at the centre point, H8.');
  assert.equal(h.moves(), '', 'no stone placed');
  // Black (the person) opens at the centre and builds two open threes that
  // meet at 10,10.
  const play = [[7, 7, '0,0'], [10, 8, '14,0'], [10, 9, '0,14'], [8, 10, '14,14'], [9, 10, '0,7']];
  for (const [x, y, reply] of play) h.place(x, y).reply(reply);
  const before = h.moves();
  h.place(10, 10);
  assert.equal(h.notice(), 'Forbidden for black: double three.');
  assert.equal(h.moves(), before, 'no stone placed');
  assert.equal(h.phase(), 'yourMove');
  assert.equal(h.s.showForbidden, true, 'marks shown unless hidden');
  h.act('setForbiddenMarks', { on: false });
  assert.equal(persisted(h.s).showForbidden, false, 'hidden marks stay hidden over a reload');
  // Black's six at D9, move 11, under renju: black lost there.
  h.act('loadRecord', { text: '(;GM[4]SZ[9]RU[4];B[aa];W[ah];B[ba];W[bh];B[ca];W[ch];B[ea];W[eh];B[fa];W[gh];B[da];W[ee])' });
  assert.equal(h.s.moves.length, 11, 'read up to the forbidden move');
  assert.match(h.status(), /^Record of 11 moves: white wins: black played a forbidden point \(overline\) at D9, move 11\./);
});

test('strength: Casual for a new visitor, told before Morvel\'s next move, kept over a reload', () => {
  const h = new Harness();
  assert.match(h.sent[0], /INFO strength 25\n/);
  h.act('setStrength', { strength: 75 });
  h.place(7, 7);
  assert.equal(h.lastSent(), 'INFO strength 75\nTURN 7,7\n');
  h.reply('8,8').place(6, 6);
  assert.equal(h.lastSent(), 'TURN 6,6\n', 'told once');
  h.act('setStrength', { strength: 33 });
  assert.equal(h.s.strength, 75, 'only the page\'s levels');
  assert.match(gameRecord(h.s, 'd').info.PB, /^Player/);
  assert.equal(gameRecord(h.s, 'd').info.PW, 'Morvel (Strong, 2 s a move)');
  const reloaded = new Harness(JSON.parse(JSON.stringify(persisted(h.s))));
  assert.equal(reloaded.s.strength, 75);
  assert.match(reloaded.sent[0], /INFO strength 75\n/);
  assert.equal(new Harness({ strength: 'max' }).s.strength, 25, 'a stored value that is no level');
});

test('analysis mode shows the three best lines of the last depth, each with its score', () => {
  const h = new Harness({ side: 'analyse', moves: moves('7,7 8,8') });
  assert.equal(h.phase(), 'analysing');
  const block = (i, ev, line) => [`INFO PV ${i}`, 'INFO NUMPV 3', 'INFO DEPTH 8', 'INFO SELDEPTH 8', 'INFO NODES 9',
    'INFO TOTALNODES 9', 'INFO TOTALTIME 1', 'INFO SPEED 9', `INFO EVAL ${ev}`, 'INFO WINRATE 0.5', `INFO BESTLINE ${line}`,
    'INFO PV DONE'];
  for (const line of ['MESSAGE depth 8 ev 40 n 9 tm 1 pv 6,6 9,9', ...block(0, 40, '6,6 9,9'), ...block(1, 12, '9,9 6,6'),
    ...block(2, '-M6', '7,8 6,6')]) h.reply(line);
  const lines = h.s.engine.request.detail.lines;
  assert.deepEqual(lines.map((l) => l.score), [{ value: 40 }, { value: 12 }, { mate: -6 }]);
  assert.deepEqual(lines[1].line, [{ x: 9, y: 9 }, { x: 6, y: 6 }]);
  // A depth whose blocks are not all in keeps the last complete one.
  h.reply('MESSAGE depth 10 ev 41 n 9 tm 1 pv 6,6 9,9');
  for (const line of block(0, 41, '6,6 9,9')) h.reply(line);
  assert.equal(h.s.engine.request.detail.lines[0].score.value, 40);
  h.reply('6,6');
  assert.equal(h.s.analysis.lines.length, 3, 'kept after the analysis');
  assert.equal(h.moves(), '7,7 8,8');
});
