// The game on the page and every change to it, in one place: what the
// person does, what the engine answers, and the clock are events; each
// event is one transition that returns the new session and the effects for
// the page to carry out (start a worker, send protocol text to it, end it).
// Pure: no DOM, no worker, no clock of its own. The page renders the session
// and forwards events; nothing else decides.
//
// The engine is a brain behind a web worker, as a manager sees one: it is
// told the board with START or RECTSTART, the time with INFO, and asked for
// a move with TURN, BEGIN or BOARD. A request under way can only be stopped
// by ending its worker, so every change that makes it pointless replaces the
// worker, and a late line of an ended worker is known by its generation.

import { MAX_LINES, choose, playAt, promote, remove, sameMoves, singleLine, withCurrent } from './lines.js';
import { readLink } from './link.js';
import { parseRecord, RecordError } from './records.js';
import { bestLinesCommand, boardCommand, detailCommand, isRefusal, parseDetailLine, parseMoveLine, parseWinMessage, ruleCommand, startCommand, strengthCommand, timeCommands } from './protocol.js';
import { NOTATIONS } from './notation.js';
import { FREE_STYLE, MAX_SIDE, MIN_SIDE, RENJU, RULES, colourToMove, forbiddenShape, illegalReason, resultOf } from './rules.js';
import { FIRST_STRENGTH, FULL_STRENGTH, STRENGTHS, STRENGTH_NAMES } from './strengths.js';
import { urgentBlock } from './threats.js';

export const TURN_SECONDS = [1, 2, 5, 10];
// How many best lines analysis mode asks for.
export const ANALYSIS_LINES = 3;
// 'watch': Morvel plays both sides; 'analyse': the person places stones for
// both, and Morvel analyses the position on view without playing.
export const SIDES = ['black', 'white', 'watch', 'analyse'];
// How long past its turn time a thinking engine may stay silent, and a
// loading one may take, before it counts as dead.
export const SILENCE_GRACE_MS = 5000;
export const LOAD_LIMIT_MS = 30000;
// Faults in a row (crashes, silences, refusals, illegal moves) after which
// the engine counts as unavailable rather than being replaced again.
export const MAX_FAULTS = 3;

const NO_ENGINE = Object.freeze({
  status: 'off',      // 'off' before boot, 'loading', 'ready' or 'failed'
  generation: 0,      // of the worker the session talks to
  since: 0,           // when it began loading
  size: null,         // the board it was started on
  rule: null,         // the rule it was started under
  holds: null,        // the moves its model holds, in played order, or null: unknown
  timeSent: null,     // the turn time it was told
  strengthSent: null, // the level it was told
  request: null,      // { kind: 'move' | 'hint' | 'analyse', moves, width, height, sent, started, forcedWin, detail }
  faults: 0,          // in a row, since its last good reply
  failure: null,      // { cause, detail } once it is unavailable
  loadedBefore: false, // whether a worker of this page has been ready once
});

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
    engine: NO_ENGINE,
  };
}

// ---- Reading a session ----------------------------------------------------

export function viewedMoves(s) {
  return s.viewAt === null ? s.moves : s.moves.slice(0, s.viewAt);
}

// The game as the rules judge it; a resignation belongs to the whole game,
// not to an earlier position on view.
function gameOf(s, moves = s.moves) {
  const resigned = s.resigned && moves.length === s.moves.length ? s.resigned : null;
  return { width: s.width, height: s.height, rule: s.rule, moves, resigned };
}

export function morvelPlays(s, colour) {
  if (s.side === 'analyse') return false;
  return s.side === 'watch' || s.side !== colour;
}

// In analysis mode, the position on view waits for Morvel's analysis.
function owesAnalysis(s) {
  if (s.side !== 'analyse') return false;
  const viewed = viewedMoves(s);
  if (resultOf(gameOf(s, viewed)).over) return false;
  return !(s.analysis && s.analysis.kind === 'analyse' && sameMoves(s.analysis.moves, viewed));
}

function morvelToMove(s, moves) {
  return !resultOf(gameOf(s, moves)).over && morvelPlays(s, colourToMove(gameOf(s, moves)));
}

function owesMove(s) {
  return !s.review && morvelToMove(s, s.moves) && !(s.side === 'watch' && s.paused);
}

// Why the person may not move in the position on view, as a notice, or
// null when it is the person's turn there.
function turnRefusal(s) {
  const game = gameOf(s, viewedMoves(s));
  if (s.side === 'watch') return { kind: 'watching' };
  if (resultOf(game).over) return { kind: 'refused', reason: 'over' };
  if (morvelPlays(s, colourToMove(game))) return { kind: 'notYourTurn', stepped: s.viewAt !== null || s.review };
  return null;
}

// Why the person may not play on `point` in the position on view, as a
// notice, or null when the stone may go there.
export function placeRefusal(s, point) {
  const refusal = turnRefusal(s);
  if (refusal) return refusal;
  const game = gameOf(s, viewedMoves(s));
  const reason = illegalReason(game, point.x, point.y);
  if (reason) return { kind: 'refused', reason, point };
  // Renju's opening rule: black's first stone is the centre point. Records
  // of other programs may open elsewhere; only a stone placed here is held
  // to it.
  if (game.rule === RENJU && game.moves.length === 0) {
    const centre = { x: Math.floor(game.width / 2), y: Math.floor(game.height / 2) };
    if (point.x !== centre.x || point.y !== centre.y) return { kind: 'refused', reason: 'renjuOpening', point, centre };
  }
  // Black may not play a forbidden point under renju: the person is told
  // which shape it would make, and no stone goes down.
  const shape = game.rule === RENJU && colourToMove(game) === 'black' ? forbiddenShape(game, point.x, point.y) : null;
  return shape ? { kind: 'refused', reason: 'forbidden', shape, point } : null;
}

// A game the person is playing, which a new size or a loaded record would
// replace: the page asks before it does.
export function replacesGameInProgress(s) {
  return !s.review && s.moves.length > 0 && !resultOf(gameOf(s)).over;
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

// What is kept over a reload.
export function persisted(s) {
  const { width, height, rule, turnSeconds, strength, side, showNumbers, showForbidden, showDetail, showLine, notation, moves, lines, line, viewAt, review, paused, recordInfo, resigned } = s;
  return { width, height, rule, turnSeconds, strength, side, showNumbers, showForbidden, showDetail, showLine, notation, moves, lines, line, viewAt, review, paused, recordInfo, resigned };
}

// The game as a record: the players (Morvel with its time a move), the
// result, the date (`date` as YYYY-MM-DD) and Morvel's time for each of its
// moves. A loaded record under review keeps its own players and result; the
// rule is always named, as a number.
export function gameRecord(s, date) {
  const game = gameOf(s);
  const comments = s.moves.map((m) => (Number.isFinite(m.ms) ? `${m.ms}ms` : ''));
  // Every line of the game, main line first: SGF writes them as variations.
  game.lines = s.lines;
  if (s.review && s.recordInfo) return { ...game, info: { ...s.recordInfo, RU: String(s.rule) }, comments };
  const morvel = `Morvel (${STRENGTH_NAMES.get(s.strength)}, ${s.turnSeconds} s a move)`;
  const name = (colour) => (morvelPlays(s, colour) ? morvel : 'Player');
  const result = resultOf(game);
  const info = { PB: name('black'), PW: name('white'), DT: date, RU: String(s.rule) };
  if (result.winner) info.RE = `${result.winner === 'black' ? 'B' : 'W'}+${result.resigned ? 'R' : ''}`;
  else if (result.draw) info.RE = '0';
  return { ...game, info, comments };
}

// A saved session, checked field by field: storage is the browser's and may
// hold anything. A game that is not a legal sequence of moves is dropped.
function restored(s, saved) {
  if (!saved || typeof saved !== 'object') return s;
  const next = { ...s };
  const side = (n) => Number.isInteger(n) && n >= MIN_SIDE && n <= MAX_SIDE;
  if (side(saved.width) && side(saved.height)) {
    next.width = saved.width;
    next.height = saved.height;
  }
  if (RULES.includes(saved.rule)) next.rule = saved.rule;
  if (TURN_SECONDS.includes(saved.turnSeconds)) next.turnSeconds = saved.turnSeconds;
  if (STRENGTHS.includes(saved.strength)) next.strength = saved.strength;
  if (SIDES.includes(saved.side)) next.side = saved.side;
  next.showNumbers = saved.showNumbers === true;
  next.showForbidden = saved.showForbidden !== false;
  next.showDetail = saved.showDetail === true;
  next.showLine = saved.showLine !== false;
  if (NOTATIONS.includes(saved.notation)) next.notation = saved.notation;
  next.paused = saved.paused === true && next.side === 'watch';
  const legalLine = (list) => {
    const moves = [];
    for (const m of Array.isArray(list) ? list : []) {
      if (!m || illegalReason(gameOf(next, moves), m.x, m.y)) return null;
      moves.push(Number.isFinite(m.ms) ? { x: m.x, y: m.y, ms: m.ms } : { x: m.x, y: m.y });
    }
    return moves;
  };
  const moves = legalLine(saved.moves);
  if (!moves) return next;
  next.moves = moves;
  // The variations come back only whole and with the current line among them.
  const lines = Array.isArray(saved.lines) ? saved.lines.slice(0, MAX_LINES).map(legalLine) : [];
  if (Number.isInteger(saved.line) && lines[saved.line] && lines.every(Boolean) && sameMoves(lines[saved.line], moves)) {
    lines[saved.line] = moves;
    Object.assign(next, { lines, line: saved.line });
  } else {
    Object.assign(next, singleLine(moves));
  }
  next.review = saved.review === true;
  if (next.review && saved.recordInfo && typeof saved.recordInfo === 'object') {
    next.recordInfo = Object.fromEntries(Object.entries(saved.recordInfo).filter(([, v]) => typeof v === 'string'));
  }
  if (Number.isInteger(saved.viewAt) && saved.viewAt >= 0 && saved.viewAt < moves.length) next.viewAt = saved.viewAt;
  if (['black', 'white'].includes(saved.resigned) && moves.length > 0 && !next.review) next.resigned = saved.resigned;
  return next;
}

// ---- The engine -----------------------------------------------------------

function withEngine(s, changes) {
  return { ...s, engine: { ...s.engine, ...changes } };
}

// A fresh worker in place of any other; a request it had is asked again.
function restartWorker(s, ctx, { keepRequest, faults = s.engine.faults }) {
  const generation = s.engine.generation + 1;
  // The worker warms up the code of the rule it will play.
  ctx.effects.push({ type: 'startWorker', generation, rule: s.rule });
  const request = keepRequest && s.engine.request
    ? { ...s.engine.request, sent: false, started: null, forcedWin: null, detail: null }
    : null;
  return withEngine(s, {
    status: 'loading', generation, since: ctx.now, size: null, rule: null, holds: null, timeSent: null, strengthSent: null, request, faults,
    failure: null,
  });
}

function fail(s, ctx, cause, detail) {
  ctx.effects.push({ type: 'endWorker' });
  return withEngine(s, { status: 'failed', request: null, holds: null, failure: { cause, detail } });
}

function fault(s, ctx, cause) {
  const faults = s.engine.faults + 1;
  if (faults >= MAX_FAULTS) return fail(s, ctx, 'faults', cause);
  return { ...restartWorker(s, ctx, { keepRequest: true, faults }), notice: { kind: 'engineReplaced', cause } };
}

function stillWanted(s, request) {
  if (request.width !== s.width || request.height !== s.height || request.rule !== s.rule) return false;
  if (request.kind === 'move') {
    return !s.review && sameMoves(request.moves, s.moves) && morvelToMove(s, s.moves) &&
      (request.sent || !(s.side === 'watch' && s.paused));
  }
  const viewed = viewedMoves(s);
  if (request.kind === 'analyse') return s.side === 'analyse' && sameMoves(request.moves, viewed) && !resultOf(gameOf(s, viewed)).over;
  return s.side !== 'watch' && s.side !== 'analyse' && sameMoves(request.moves, viewed) && !morvelToMove(s, viewed) &&
    !resultOf(gameOf(s, viewed)).over;
}

// The level a request is thought at: Morvel's own moves at the chosen one,
// hints and analysis at full strength.
function strengthFor(s, request) {
  return request.kind === 'move' ? s.strength : FULL_STRENGTH;
}

function requestText(s) {
  const { engine } = s;
  const { moves } = engine.request;
  let text = engine.timeSent === s.turnSeconds ? '' : timeCommands(s.turnSeconds);
  const strength = strengthFor(s, engine.request);
  if (engine.strengthSent !== strength) text += strengthCommand(strength);
  const holds = engine.holds;
  // Analysis: the best lines of the position, which the engine then plays
  // on its own board as BOARD would.
  if (engine.request.kind === 'analyse') return text + bestLinesCommand(moves, ANALYSIS_LINES);
  if (moves.length === 0) {
    text += holds && holds.length === 0 ? 'BEGIN\n' : 'RESTART\nBEGIN\n';
  } else if (holds && sameMoves(holds, moves.slice(0, -1))) {
    const last = moves[moves.length - 1];
    text += `TURN ${last.x},${last.y}\n`;
  } else {
    text += boardCommand(moves);
  }
  return text;
}

// The live picture of a think, one detail line at a time. The blocks of the
// search give the best lines of a depth ({ score, line } each, best first),
// taken once the depth's last block is in.
function withDetail(detail, line) {
  const d = detail || {
    depth: null, cut: false, score: null, line: null, searching: null, best: null, lost: [], lines: null, blocks: [], block: null,
  };
  const same = (a, b) => a && b && a.x === b.x && a.y === b.y;
  switch (line.kind) {
    case 'pvStart': return { ...d, block: { count: 1, score: null, line: [] }, blocks: line.index === 0 ? [] : d.blocks };
    case 'pvCount': return d.block ? { ...d, block: { ...d.block, count: line.count } } : d;
    case 'pvScore': return d.block ? { ...d, block: { ...d.block, score: line.score } } : d;
    case 'pvLine': return d.block ? { ...d, block: { ...d.block, line: line.line } } : d;
    case 'pvDone': {
      if (!d.block) return d;
      const blocks = [...d.blocks, { score: d.block.score, line: d.block.line }];
      return { ...d, block: null, blocks, lines: blocks.length === d.block.count ? blocks : d.lines };
    }
    case 'refresh': return { ...d, searching: null };
    case 'pos': return { ...d, searching: line.point };
    case 'done': return { ...d, searching: null };
    case 'best': return { ...d, best: line.point };
    case 'lost': return d.lost.some((p) => same(p, line.point)) ? d : { ...d, lost: [...d.lost, line.point] };
    default: return { ...d, depth: line.depth, cut: line.cut, score: line.score, line: line.line };
  }
}

// Brings the engine in line with the game after every transition: drops a
// request that no longer fits, queues the move Morvel owes, and sends what
// is queued once the engine is ready.
function settle(s, ctx) {
  if (s.engine.status !== 'loading' && s.engine.status !== 'ready') return s;
  const request = s.engine.request;
  if (request && !stillWanted(s, request)) {
    s = request.sent ? restartWorker(s, ctx, { keepRequest: false }) : withEngine(s, { request: null });
  }
  // A new board or rule: a fresh engine, started on it, as a manager starts
  // each game.
  const size = s.engine.size;
  if (s.engine.status === 'ready' && (size.width !== s.width || size.height !== s.height || s.engine.rule !== s.rule)) {
    s = restartWorker(s, ctx, { keepRequest: true });
  }
  if (!s.engine.request && (owesMove(s) || owesAnalysis(s))) {
    const kind = owesMove(s) ? 'move' : 'analyse';
    const moves = kind === 'move' ? s.moves : viewedMoves(s);
    s = withEngine(s, {
      request: { kind, moves, width: s.width, height: s.height, rule: s.rule, sent: false, started: null, forcedWin: null, detail: null },
    });
  }
  if (s.engine.status === 'ready' && s.engine.request && !s.engine.request.sent) {
    ctx.effects.push({ type: 'send', generation: s.engine.generation, text: requestText(s) });
    s = withEngine(s, {
      request: { ...s.engine.request, sent: true, started: ctx.now },
      holds: null,
      timeSent: s.turnSeconds,
      strengthSent: strengthFor(s, s.engine.request),
    });
  }
  return s;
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
    resigned: null,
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
    return { ...s, ...played, moves: played.lines[played.line], resigned: null, review: false, hint: null, analysis: null };
  },

  // Back to before the person's last move; when Morvel plays both, one move
  // back and paused, so that the position can be looked at.
  undo(s) {
    if (s.moves.length === 0) return { ...s, notice: { kind: 'nothingToUndo' } };
    let keep = s.moves.length - 1;
    if (s.side === 'watch') return { ...s, resigned: null, moves: s.moves.slice(0, keep), viewAt: null, hint: null, paused: true, analysis: null };
    if (!s.review && s.side !== 'analyse') {
      while (keep > 0 && morvelPlays(s, keep % 2 === 0 ? 'black' : 'white')) --keep;
    }
    return { ...s, resigned: null, moves: s.moves.slice(0, keep), viewAt: null, hint: null, analysis: null };
  },

  step(s, { to }) {
    const at = Math.max(0, Math.min(s.moves.length, Math.trunc(Number(to)) || 0));
    return { ...s, viewAt: at === s.moves.length ? null : at, hint: null };
  },

  // The game cut at the move on view, and played on from there.
  playOn(s) {
    if (s.viewAt === null && !s.review) return s;
    return { ...s, resigned: null, moves: viewedMoves(s), viewAt: null, review: false, paused: false, hint: null, analysis: null };
  },

  // Another line of the game on view, from where it leaves this one.
  chooseLine(s, { index }) {
    const chosen = choose(s, index);
    return chosen ? { ...s, ...chosen, moves: chosen.lines[chosen.line], resigned: null, hint: null } : s;
  },

  promoteLine(s) {
    return { ...s, ...promote(s) };
  },

  deleteLine(s) {
    const left = remove(s);
    return left ? { ...s, ...left, moves: left.lines[left.line], resigned: null, hint: null } : s;
  },

  newGame(s, event, ctx) {
    const next = { ...s, resigned: null, moves: [], ...singleLine([]), viewAt: null, review: false, paused: false, hint: null, collection: null, analysis: null };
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
    return { ...s, width, height, resigned: null, moves: [], ...singleLine([]), viewAt: null, review: false, paused: false, hint: null, collection: null, analysis: null };
  },

  // Another rule starts a new game under it.
  setRule(s, { rule }) {
    if (!RULES.includes(rule) || rule === s.rule) return s;
    return { ...s, rule, resigned: null, moves: [], ...singleLine([]), viewAt: null, review: false, paused: false, hint: null, collection: null, analysis: null };
  },

  setTime(s, { seconds }) {
    return TURN_SECONDS.includes(seconds) ? { ...s, turnSeconds: seconds } : s;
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

function current(s, event) {
  return event.generation === s.engine.generation && s.engine.status !== 'failed' && s.engine.status !== 'off';
}

// What the engine and the clock do. Notices stay unless one replaces them.
const engineEvents = {
  engineReady(s, event, ctx) {
    if (!current(s, event) || s.engine.status !== 'loading') return s;
    // The search's detail always: the page shows it when asked, explains
    // hints with it, and learns from it when Morvel sees its game lost.
    ctx.effects.push({
      type: 'send', generation: s.engine.generation,
      text: startCommand(s.width, s.height) + ruleCommand(s.rule) + timeCommands(s.turnSeconds) +
        strengthCommand(s.strength) + detailCommand(),
    });
    return withEngine(s, {
      status: 'ready', size: { width: s.width, height: s.height }, rule: s.rule, holds: [], timeSent: s.turnSeconds,
      strengthSent: s.strength, loadedBefore: true,
    });
  },

  engineLine(s, event, ctx) {
    if (!current(s, event)) return s;
    const line = String(event.line);
    const request = s.engine.request;
    const underWay = request && request.sent;
    const forcedWin = parseWinMessage(line);
    if (forcedWin !== null) return underWay ? withEngine(s, { request: { ...request, forcedWin } }) : s;
    const detail = parseDetailLine(line);
    if (detail) return underWay ? withEngine(s, { request: { ...request, detail: withDetail(request.detail, detail) } }) : s;
    if (isRefusal(line)) return fault(s, ctx, { kind: 'refused', line });
    const point = parseMoveLine(line);
    if (!point || !underWay) return s;
    const reason = illegalReason(gameOf(s, request.moves), point.x, point.y);
    if (reason) return fault(s, ctx, { kind: 'illegalMove', point, reason });
    const moves = [...request.moves, { ...point, ms: Math.round(ctx.now - request.started) }];
    s = withEngine(s, { request: null, holds: moves, faults: 0 });
    const found = request.detail || {};
    const analysis = {
      kind: request.kind, moves: request.moves, colour: colourToMove(gameOf(s, request.moves)), move: point,
      depth: found.depth ?? null, score: found.score ?? null, line: found.line ?? [point], lost: found.lost ?? [],
      lines: found.lines ?? null,
    };
    if (request.kind === 'analyse') return { ...s, analysis };
    if (request.kind === 'hint') {
      // Lost whatever the person plays: Morvel's answer is any move, so the
      // hint is the block a person would try, and says the game is lost.
      const lostIn = found.score && found.score.mate < 0 ? Math.ceil(-found.score.mate / 2) : null;
      const block = lostIn === null ? null : urgentBlock(gameOf(s, request.moves));
      if (block) {
        return {
          ...s,
          analysis,
          hint: { point: block, at: request.moves.length, forcedWin: null },
          notice: { kind: 'hintLost', point: block, moves: lostIn },
        };
      }
      return {
        ...s,
        analysis,
        hint: { point, at: request.moves.length, forcedWin: request.forcedWin },
        notice: { kind: 'hint', point, forcedWin: request.forcedWin, line: found.line ?? null },
      };
    }
    const over = resultOf(gameOf(s, moves)).over;
    const seesWin = request.forcedWin !== null && !over;
    const seesLoss = !over && found.score && found.score.mate < 0;
    const notice = seesWin ? { kind: 'morvelSeesWin', moves: request.forcedWin }
      : seesLoss ? { kind: 'morvelSeesLoss', moves: Math.ceil(-found.score.mate / 2) } : s.notice;
    return { ...s, moves, analysis, notice };
  },

  // The worker died, or its runtime could not start.
  engineError(s, event, ctx) {
    if (!current(s, event)) return s;
    if (s.engine.status === 'loading') return fail(s, ctx, 'load', event.detail);
    return fault(s, ctx, { kind: 'crashed', detail: event.detail });
  },

  tick(s, event, ctx) {
    const { engine } = s;
    if (engine.status === 'loading' && ctx.now - engine.since > LOAD_LIMIT_MS) return fail(s, ctx, 'timeout');
    const request = engine.request;
    if (engine.status === 'ready' && request && request.sent &&
        ctx.now - request.started > s.turnSeconds * 1000 + SILENCE_GRACE_MS) {
      return fault(s, ctx, { kind: 'silent', seconds: Math.round((ctx.now - request.started) / 1000) });
    }
    return s;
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
  return { state: settle(next, ctx), effects: ctx.effects };
}
