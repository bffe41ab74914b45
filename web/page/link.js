// A game as the fragment of the page's address, so that a link shows the
// same game in any browser: its size, rule, moves in players' notation and
// the move on view, e.g. "size=15x15&rule=0&moves=h8.i9.j10&view=2". The
// fragment never reaches a server. Pure functions; a link that cannot be
// read throws a RecordError, as a record does.

import { RecordError, parseMoveList } from './records.js';
import { pointName } from './notation.js';
import { RULES } from './rules.js';

export function writeLink(game, viewAt = null) {
  const fields = new URLSearchParams({
    size: `${game.width}x${game.height}`,
    rule: String(game.rule),
    moves: game.moves.map((m) => pointName(m, 'board', game.height).toLowerCase()).join('.'),
  });
  if (viewAt !== null && viewAt < game.moves.length) fields.set('view', String(viewAt));
  return fields.toString();
}

// { game, viewAt } of a fragment (with or without its "#").
export function readLink(fragment) {
  const fields = new URLSearchParams(String(fragment).replace(/^#/, ''));
  const size = /^(\d{1,2})x(\d{1,2})$/.exec(fields.get('size') ?? '');
  if (!size) throw new RecordError({ kind: 'badLink', field: 'size' });
  const rule = Number(fields.get('rule') ?? '0');
  if (!RULES.includes(rule)) throw new RecordError({ kind: 'badLink', field: 'rule' });
  const moves = (fields.get('moves') ?? '').split('.').filter((m) => m !== '');
  const game = parseMoveList(`${size[1]}x${size[2]}: ${moves.join(' ')}`, Number(size[1]), Number(size[2]), rule);
  if (game.moves.length === 0) throw new RecordError({ kind: 'noMoves', games: 1 });
  const view = fields.get('view');
  const viewAt = view === null ? null : Number(view);
  if (viewAt !== null && !(Number.isInteger(viewAt) && viewAt >= 0 && viewAt <= game.moves.length)) {
    throw new RecordError({ kind: 'badLink', field: 'view' });
  }
  return { game, viewAt: viewAt === game.moves.length ? null : viewAt };
}
