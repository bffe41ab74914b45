// The engine behind the session, as a manager sees a brain behind a web
// worker: told the board with START or RECTSTART, the time with INFO, and
// asked for a move with TURN, BEGIN or BOARD. A request under way can only
// be stopped by ending its worker, so every change that makes it pointless
// replaces the worker, and a late line of an ended worker is known by its
// generation. Its state, its requests, and the events it sends.

import { sameMoves } from './lines.js';
import { bestLinesCommand, boardCommand, detailCommand, isRefusal, parseDetailLine, parseMoveLine, parseWinMessage, ruleCommand, startCommand, strengthCommand, timeCommands } from './protocol.js';
import { colourToMove, illegalReason, resultOf } from './rules.js';
import { FULL_STRENGTH } from './strengths.js';
import { urgentBlock } from './threats.js';
import { clockLeft } from './clock.js';
import { gameOf, morvelToMove, owesAnalysis, owesMove, personOf, viewedMoves } from './game_state.js';

// How many best lines analysis mode asks for.
export const ANALYSIS_LINES = 3;

// How long past its turn time a thinking engine may stay silent, and a
// loading one may take, before it counts as dead.
export const SILENCE_GRACE_MS = 5000;

export const LOAD_LIMIT_MS = 30000;

// Faults in a row (crashes, silences, refusals, illegal moves) after which
// the engine counts as unavailable rather than being replaced again.
export const MAX_FAULTS = 3;

export const NO_ENGINE = Object.freeze({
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

export function withEngine(s, changes) {
  return { ...s, engine: { ...s.engine, ...changes } };
}

// A fresh worker in place of any other; a request it had is asked again.
export function restartWorker(s, ctx, { keepRequest, faults = s.engine.faults }) {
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
export function settle(s, ctx) {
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

function current(s, event) {
  return event.generation === s.engine.generation && s.engine.status !== 'failed' && s.engine.status !== 'off';
}

// What the engine and the clock do. Notices stay unless one replaces them.
export const engineEvents = {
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
    if (clockLeft(s, ctx.now) === 0 && s.clock.since !== null) {
      return { ...s, timeLost: personOf(s), clock: { left: 0, since: null }, viewAt: null, hint: null };
    }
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
