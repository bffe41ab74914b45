// The session kept over a reload, and the session as a game record.

import { MAX_LINES, sameMoves, singleLine } from './lines.js';
import { NOTATIONS } from './notation.js';
import { MAX_SIDE, MIN_SIDE, RULES, illegalReason, resultOf } from './rules.js';
import { STRENGTHS, STRENGTH_NAMES } from './strengths.js';
import { CLOCK_MINUTES } from './clock.js';
import { SIDES, gameOf, morvelPlays } from './game_state.js';

export const TURN_SECONDS = [1, 2, 5, 10];

// What is kept over a reload.
export function persisted(s) {
  const { width, height, rule, turnSeconds, strength, side, showNumbers, showForbidden, showDetail, showLine, notation, moves, lines, line, viewAt, review, paused, recordInfo, resigned, timeLost, clockMinutes, clock } = s;
  return { width, height, rule, turnSeconds, strength, side, showNumbers, showForbidden, showDetail, showLine, notation, moves, lines, line, viewAt, review, paused, recordInfo, resigned, timeLost, clockMinutes, clock };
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
  if (result.winner) info.RE = `${result.winner === 'black' ? 'B' : 'W'}+${result.resigned ? 'R' : result.lostOnTime ? 'T' : ''}`;
  else if (result.draw) info.RE = '0';
  return { ...game, info, comments };
}

// A saved session, checked field by field: storage is the browser's and may
// hold anything. A game that is not a legal sequence of moves is dropped.
export function restored(s, saved) {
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
  if (['black', 'white'].includes(saved.timeLost) && !next.review) next.timeLost = saved.timeLost;
  if (CLOCK_MINUTES.includes(saved.clockMinutes)) next.clockMinutes = saved.clockMinutes;
  // The clock comes back stopped: the time the page was closed is not the
  // person's.
  const left = saved.clock && Number.isFinite(saved.clock.left) ? saved.clock.left : 0;
  next.clock = { left: Math.max(0, Math.min(left, next.clockMinutes * 60000)), since: null };
  return next;
}
