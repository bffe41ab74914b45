// The person's clock: a time for the whole game that runs while the person
// is to move in the game in play; Morvel keeps its time a move, and its
// clock is the sum of its moves' times. Pure functions of the session.

import { colourToMove, resultOf } from './rules.js';
import { gameOf, morvelPlays, personOf } from './game_state.js';

export const CLOCK_MINUTES = [0, 5, 10, 20];

export function freshClock(s) {
  return { left: s.clockMinutes * 60000, since: null };
}

// The person's time left at `now`, in ms, or null without a clock.
export function clockLeft(s, now) {
  if (s.clockMinutes === 0 || !personOf(s)) return null;
  const { left, since } = s.clock;
  return since === null ? left : Math.max(0, left - (now - since));
}

// Morvel's time so far in the game: the sum of its moves' times.
export function morvelTime(s) {
  return s.moves.reduce((sum, m, i) => (morvelPlays(s, i % 2 === 0 ? 'black' : 'white') && Number.isFinite(m.ms) ? sum + m.ms : sum), 0);
}

// The clock runs while the person is to move in the game in play.
export function runClock(s, now) {
  const person = personOf(s);
  if (s.clockMinutes === 0 || !person) return s;
  const game = gameOf(s);
  const running = !s.review && !resultOf(game).over && colourToMove(game) === person;
  if (running && s.clock.since === null) return { ...s, clock: { ...s.clock, since: now } };
  if (!running && s.clock.since !== null) return { ...s, clock: { left: clockLeft(s, now), since: null } };
  return s;
}
