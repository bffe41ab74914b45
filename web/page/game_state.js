// Reading the game in a session: the moves on view, the game as the rules
// judge it, who plays which colour, and whether the person may play. Pure
// functions of the session; nothing here changes it.

import { RENJU, colourToMove, forbiddenShape, illegalReason, resultOf } from './rules.js';
import { sameMoves } from './lines.js';

// 'watch': Morvel plays both sides; 'analyse': the person places stones for
// both, and Morvel analyses the position on view without playing.
export const SIDES = ['black', 'white', 'watch', 'analyse'];

export function viewedMoves(s) {
  return s.viewAt === null ? s.moves : s.moves.slice(0, s.viewAt);
}

// The game as the rules judge it; a resignation belongs to the whole game,
// not to an earlier position on view.
export function gameOf(s, moves = s.moves) {
  const whole = moves.length === s.moves.length;
  return {
    width: s.width, height: s.height, rule: s.rule, moves,
    resigned: whole ? s.resigned : null, timeLost: whole ? s.timeLost : null,
  };
}

export function morvelPlays(s, colour) {
  if (s.side === 'analyse') return false;
  return s.side === 'watch' || s.side !== colour;
}

export function personOf(s) {
  return s.side === 'black' || s.side === 'white' ? s.side : null;
}

// In analysis mode, the position on view waits for Morvel's analysis.
export function owesAnalysis(s) {
  if (s.side !== 'analyse') return false;
  const viewed = viewedMoves(s);
  if (resultOf(gameOf(s, viewed)).over) return false;
  return !(s.analysis && s.analysis.kind === 'analyse' && sameMoves(s.analysis.moves, viewed));
}

export function morvelToMove(s, moves) {
  return !resultOf(gameOf(s, moves)).over && morvelPlays(s, colourToMove(gameOf(s, moves)));
}

export function owesMove(s) {
  return !s.review && morvelToMove(s, s.moves) && !(s.side === 'watch' && s.paused);
}

// Why the person may not move in the position on view, as a notice, or
// null when it is the person's turn there.
export function turnRefusal(s) {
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
