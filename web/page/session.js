// The game on the page and every change to it, in one place: what the
// person does, what the engine answers, and the clock are events; each
// event is one transition that returns the new session and the effects for
// the page to carry out (start a worker, send protocol text to it, end it).
// Pure: no DOM, no worker, no clock of its own. The page renders the session
// and forwards events; nothing else decides.
//
// The session's parts live beside it: the game's lines (lines.js), reading
// the game (game_state.js), the engine (engine_state.js), the clock
// (clock.js) and what is kept (saved_session.js). Only update() below
// changes a session.

import { choose, playAt, promote, remove, sameMoves, singleLine, withCurrent } from './lines.js';
import { readLink } from './link.js';
import { parseRecord, RecordError } from './records.js';
import { FREE_STYLE, MAX_SIDE, MIN_SIDE, RULES, colourToMove, resultOf } from './rules.js';
import { FIRST_STRENGTH, STRENGTHS } from './strengths.js';
import { CLOCK_MINUTES, freshClock, runClock } from './clock.js';
import { NO_ENGINE, engineEvents, restartWorker, settle, withEngine } from './engine_state.js';
import { SIDES, gameOf, morvelPlays, placeRefusal, turnRefusal, viewedMoves } from './game_state.js';
import { TURN_SECONDS, restored } from './saved_session.js';
import { NOTATIONS } from './notation.js';

export { ANALYSIS_LINES, LOAD_LIMIT_MS, MAX_FAULTS, SILENCE_GRACE_MS } from './engine_state.js';
export { CLOCK_MINUTES, clockLeft, morvelTime } from './clock.js';
export { SIDES, morvelPlays, placeRefusal, replacesGameInProgress, viewedMoves } from './game_state.js';
export { TURN_SECONDS, gameRecord, persisted } from './saved_session.js';

export function newSession() {
  return {
    width: 15,
    height: 15,
    rule: FREE_STYLE,   // rules.js: the game's rule, which the engine plays and the page judges by
    turnSeconds: 2,
    strength: FIRST_STRENGTH, // Morvel's level in the games it plays
    side: 'black',      // the person's colour, 'watch' (Morvel plays both) or 'analyse'
    showNumbers: false,
    showForbidden: true, // renju: black's forbidden points marked while black is to move
    showDetail: false,  // the Analysis switch: Morvel's depth, score and line while it thinks
    showLine: true,     // the line drawn on the board as small numbered stones
    notation: 'board',  // how points are named for the person: 'board' (H8) or 'protocol' (7,7)
    moves: [],          // { x, y, ms }: ms, Morvel's time for its moves; the current line's
    lines: [[]],        // lines.js: the main line and the variations, main first
    line: 0,            // the current line's index: lines[line] is moves
    viewAt: null,       // the number of moves on view while stepping back; null: all
    review: false,      // a loaded record on view: nothing is played until the person plays on
    paused: false,      // watch mode only: no new request after the one under way
    hint: null,         // { point, at: moves on view it is for, forcedWin }
    // What the last think found, shown until the next stone: { kind, moves,
    // colour (of the side it thought for), move, depth, score, line, lost }.
    analysis: null,
    notice: null,       // what the last event did that the status does not say: { kind, ... }
    collection: null,   // { games, chosen } of a record with several games
    recordInfo: null,   // the players, result and so on of the loaded record under review
    resigned: null,     // the colour that gave up the game in play, after its last move
    timeLost: null,     // the colour whose clock ran out, after the game's last move
    clockMinutes: 0,    // the person's time for a whole game, 0: no clock
    clock: { left: 0, since: null }, // the person's time left, and since when it runs
    engine: NO_ENGINE,
  };
}

// What the session is doing, which the status says: exactly one of
// 'unavailable', 'thinking', 'hinting', 'analysing', 'waiting' (the engine
// loading with a request queued), 'onView' (a record or an earlier move on
// view), 'over', 'paused' and 'yourMove' (in analysis mode: either colour).
export function phaseOf(s) {
  const { engine } = s;
  const total = s.moves.length;
  if (engine.status === 'failed') return { kind: 'unavailable', failure: engine.failure };
  const request = engine.request;
  if (request && request.sent) {
    return {
      kind: { hint: 'hinting', analyse: 'analysing', move: 'thinking' }[request.kind],
      started: request.started,
      pausing: request.kind === 'move' && s.side === 'watch' && s.paused,
      viewAt: s.viewAt,
      total,
    };
  }
  // A fresh worker in place of one that has loaded before (a think for
  // another position ends with its worker) takes a moment, not a load.
  if (request) return { kind: 'waiting', request: request.kind, loadedBefore: engine.loadedBefore };
  if (s.side === 'analyse') {
    const game = gameOf(s, viewedMoves(s));
    const result = resultOf(game);
    if (result.over) return { kind: 'over', result, by: null };
    return {
      kind: 'yourMove', colour: colourToMove(game), loading: engine.status !== 'ready', analysing: true,
      at: game.moves.length, total,
    };
  }
  if (s.review || s.viewAt !== null) {
    const game = gameOf(s, viewedMoves(s));
    return {
      kind: 'onView',
      review: s.review,
      at: game.moves.length,
      total,
      result: resultOf(game),
      toMove: colourToMove(game),
      yours: !morvelPlays(s, colourToMove(game)),
      watching: s.side === 'watch',
    };
  }
  const result = resultOf(gameOf(s));
  if (result.over) {
    const by = s.side === 'watch' || !result.winner ? null : result.winner === s.side ? 'you' : 'morvel';
    return { kind: 'over', result, by };
  }
  if (s.side === 'watch' && s.paused) return { kind: 'paused', at: total };
  return { kind: 'yourMove', colour: colourToMove(gameOf(s)), loading: engine.status !== 'ready', analysing: false };
}

// What Morvel's search shows for the position on view, or null: while it
// thinks about that position, what it has found so far (live); after its
// move, hint or analysis, what it found, until the next stone. Shown when
// the person asked for it (the Analysis switch, or analysis mode); a hint
// always shows its own.
export function shownAnalysis(s) {
  const viewed = viewedMoves(s);
  const visible = s.showDetail || s.side === 'analyse';
  const request = s.engine.request;
  if (request && request.sent && request.detail && (visible || request.kind === 'hint') && sameMoves(request.moves, viewed)) {
    const d = request.detail;
    return {
      live: true, kind: request.kind, colour: colourToMove(gameOf(s, request.moves)), from: request.moves.length,
      depth: d.depth, score: d.score, line: d.line ?? [], searching: d.searching, lost: d.lost, lines: d.lines ?? null,
    };
  }
  const a = s.analysis;
  if (!a || !(visible || a.kind === 'hint')) return null;
  const after = a.kind === 'move' ? [...a.moves, a.move] : a.moves;
  if (!sameMoves(after, viewed)) return null;
  return { live: false, ...a, from: a.moves.length, searching: null };
}

// ---- Transitions ----------------------------------------------------------

function openGame(s, game, chosen) {
  const games = s.collection ? s.collection.games.length : 1;
  return {
    ...s,
    width: game.width,
    height: game.height,
    rule: game.rule ?? FREE_STYLE,
    moves: (game.lines ?? [game.moves])[0],
    lines: game.lines ?? [game.moves],
    line: 0,
    resigned: null, timeLost: null,
    clock: freshClock(s),
    viewAt: null,
    review: true,
    hint: null,
    analysis: null,
    collection: s.collection && { ...s.collection, chosen },
    recordInfo: game.info,
    notice: {
      kind: 'loaded', count: game.moves.length, width: game.width, height: game.height,
      rule: game.rule, game: chosen + 1, games, notation: game.notation ?? null,
    },
  };
}

// What the person does. Each starts with the last notice cleared.
const personal = {
  place(s, { point }) {
    const refusal = placeRefusal(s, point);
    if (refusal) return { ...s, notice: refusal };
    // A stone at an earlier move starts a variation; the line it left stays.
    const played = playAt(s, viewedMoves(s).length, point);
    if (!played) return { ...s, notice: { kind: 'tooManyLines' } };
    return { ...s, ...played, moves: played.lines[played.line], resigned: null, timeLost: null, review: false, hint: null, analysis: null };
  },

  // Back to before the person's last move; when Morvel plays both, one move
  // back and paused, so that the position can be looked at.
  undo(s) {
    if (s.moves.length === 0) return { ...s, notice: { kind: 'nothingToUndo' } };
    let keep = s.moves.length - 1;
    if (s.side === 'watch') return { ...s, resigned: null, timeLost: null, moves: s.moves.slice(0, keep), viewAt: null, hint: null, paused: true, analysis: null };
    if (!s.review && s.side !== 'analyse') {
      while (keep > 0 && morvelPlays(s, keep % 2 === 0 ? 'black' : 'white')) --keep;
    }
    return { ...s, resigned: null, timeLost: null, moves: s.moves.slice(0, keep), viewAt: null, hint: null, analysis: null };
  },

  step(s, { to }) {
    const at = Math.max(0, Math.min(s.moves.length, Math.trunc(Number(to)) || 0));
    return { ...s, viewAt: at === s.moves.length ? null : at, hint: null };
  },

  // The game cut at the move on view, and played on from there.
  playOn(s) {
    if (s.viewAt === null && !s.review) return s;
    return { ...s, resigned: null, timeLost: null, moves: viewedMoves(s), viewAt: null, review: false, paused: false, hint: null, analysis: null };
  },

  // Another line of the game on view, from where it leaves this one.
  chooseLine(s, { index }) {
    const chosen = choose(s, index);
    return chosen ? { ...s, ...chosen, moves: chosen.lines[chosen.line], resigned: null, timeLost: null, hint: null } : s;
  },

  promoteLine(s) {
    return { ...s, ...promote(s) };
  },

  deleteLine(s) {
    const left = remove(s);
    return left ? { ...s, ...left, moves: left.lines[left.line], resigned: null, timeLost: null, hint: null } : s;
  },

  newGame(s, event, ctx) {
    const next = { ...s, resigned: null, timeLost: null, clock: freshClock(s), moves: [], ...singleLine([]), viewAt: null, review: false, paused: false, hint: null, collection: null, analysis: null };
    // A new game is also the way to try an engine that failed once more.
    return next.engine.status === 'failed' && next.engine.failure.cause !== 'unsupported'
      ? restartWorker(next, ctx, { keepRequest: false, faults: 0 })
      : next;
  },

  // The person gives up the game in play (the page asks first).
  resign(s) {
    const colour = s.side === 'black' || s.side === 'white' ? s.side : null;
    if (!colour || s.review || s.moves.length === 0 || resultOf(gameOf(s)).over) return { ...s, notice: { kind: 'cannotResign' } };
    return { ...s, resigned: colour, viewAt: null, hint: null };
  },

  hint(s) {
    if (s.side === 'analyse') return s;
    const refusal = turnRefusal(s);
    if (refusal) return { ...s, notice: refusal };
    const viewed = viewedMoves(s);
    if (s.engine.status === 'failed' || s.engine.request) return s;
    return withEngine({ ...s, hint: null }, {
      request: { kind: 'hint', moves: viewed, width: s.width, height: s.height, rule: s.rule, sent: false, started: null, forcedWin: null, detail: null },
    });
  },

  loadRecord(s, { text, tooLarge }) {
    if (tooLarge) return { ...s, notice: { kind: 'recordRefused', reason: { kind: 'tooLarge', bytes: tooLarge } } };
    let games;
    try {
      games = parseRecord(String(text), s.width, s.height, s.rule);
    } catch (error) {
      if (!(error instanceof RecordError)) throw error;
      return { ...s, notice: { kind: 'recordRefused', reason: error.reason } };
    }
    const first = games.findIndex((game) => game.moves.length > 0);
    return openGame({ ...s, collection: games.length > 1 ? { games, chosen: first } : null }, games[first], first);
  },

  // A game from a link: opened for review at the move the link shows.
  openLink(s, { text }) {
    let link;
    try {
      link = readLink(String(text));
    } catch (error) {
      if (!(error instanceof RecordError)) throw error;
      return { ...s, notice: { kind: 'recordRefused', reason: error.reason } };
    }
    return { ...openGame({ ...s, collection: null }, link.game, 0), viewAt: link.viewAt };
  },

  chooseGame(s, { index }) {
    const game = s.collection && s.collection.games[index];
    if (!game) return s;
    if (game.moves.length === 0) return { ...s, notice: { kind: 'recordRefused', reason: { kind: 'noMoves', game: index + 1 } } };
    return openGame(s, game, index);
  },

  setSide(s, { side }) {
    if (!SIDES.includes(side) || side === s.side) return s;
    return { ...s, side, paused: false, hint: null };
  },

  setSize(s, { width, height }) {
    const valid = (n) => Number.isInteger(n) && n >= MIN_SIDE && n <= MAX_SIDE;
    if (!valid(width) || !valid(height) || (width === s.width && height === s.height)) return s;
    return { ...s, width, height, resigned: null, timeLost: null, clock: freshClock(s), moves: [], ...singleLine([]), viewAt: null, review: false, paused: false, hint: null, collection: null, analysis: null };
  },

  // Another rule starts a new game under it.
  setRule(s, { rule }) {
    if (!RULES.includes(rule) || rule === s.rule) return s;
    return { ...s, rule, resigned: null, timeLost: null, clock: freshClock(s), moves: [], ...singleLine([]), viewAt: null, review: false, paused: false, hint: null, collection: null, analysis: null };
  },

  setTime(s, { seconds }) {
    return TURN_SECONDS.includes(seconds) ? { ...s, turnSeconds: seconds } : s;
  },

  // The person's clock: from the next game, or at once on an empty board.
  setClock(s, { minutes }) {
    if (!CLOCK_MINUTES.includes(minutes)) return s;
    const next = { ...s, clockMinutes: minutes };
    return s.moves.length === 0 ? { ...next, clock: freshClock(next) } : next;
  },

  // Told to the engine before its next move.
  setStrength(s, { strength }) {
    return STRENGTHS.includes(strength) ? { ...s, strength } : s;
  },

  setNumbers(s, { on }) {
    return { ...s, showNumbers: on === true };
  },

  setForbiddenMarks(s, { on }) {
    return { ...s, showForbidden: on === true };
  },

  setDetail(s, { on }) {
    return { ...s, showDetail: on === true };
  },

  setLine(s, { on }) {
    return { ...s, showLine: on === true };
  },

  setNotation(s, { notation }) {
    return NOTATIONS.includes(notation) ? { ...s, notation } : s;
  },

  // An action of the page's own (a question answered no, a record shown):
  // only the last notice goes.
  dismissNotice(s) {
    return s;
  },

  // Pause takes effect after the move under way; go on asks for the next.
  pause(s) {
    return s.side === 'watch' ? { ...s, paused: !s.paused } : s;
  },

  // The page's start: the saved game back, and the engine loading unless
  // the browser cannot run it.
  boot(s, { saved, missing }, ctx) {
    const next = restored(s, saved);
    if (missing) return { ...next, engine: { ...NO_ENGINE, status: 'failed', failure: { cause: 'unsupported', detail: missing } } };
    return restartWorker(next, ctx, { keepRequest: false });
  },
};

// One event, one transition: { state, effects }. Events: { type, now, ... }.
export function update(s, event) {
  const ctx = { effects: [], now: Number(event.now) || 0 };
  let next;
  if (Object.hasOwn(personal, event.type)) {
    next = personal[event.type]({ ...s, notice: null }, event, ctx);
  } else if (Object.hasOwn(engineEvents, event.type)) {
    next = engineEvents[event.type](s, event, ctx);
  } else {
    return { state: s, effects: [] };
  }
  // The current line's moves changed (a move, an undo): the lines follow.
  if (next.lines[next.line] !== next.moves) next = { ...next, ...withCurrent(next, next.moves) };
  next = runClock(next, ctx.now);
  return { state: settle(next, ctx), effects: ctx.effects };
}
