// The game records that other programs write, read into games as the
// page's own records are: Gomocup's Piskvorky files (.psq: a header
// "Piskvorky WxH, ...", then one move a line as "x,y,ms" counted from 1 at
// the top left, ended by the first line that is not a move) and numbered
// move lists ("1. h8 2. i9 ...", often a move and its time a line). Pure
// functions; a file that cannot be read throws a RecordError naming its line.

import { readPoint } from './notation.js';
import { RecordError } from './records.js';
import { MAX_SIDE, MIN_SIDE, RENJU, forbiddenShape, illegalReason } from './rules.js';

export function isPsq(text) {
  return /^\s*Piskvorky\s/i.test(text);
}

export function isNumberedList(text) {
  return /^\s*1\.\s*\S/.test(text);
}

function emptyGame(width, height, rule) {
  if ([width, height].some((side) => side < MIN_SIDE || side > MAX_SIDE)) {
    throw new RecordError({ kind: 'sizeRange', width, height });
  }
  return { width, height, rule, moves: [], info: {}, comments: [], notation: null };
}

// Adds the move; false once black has played a forbidden point under renju,
// where the game ended.
function play(game, point, reason) {
  const illegal = illegalReason(game, point.x, point.y);
  if (illegal) throw new RecordError({ ...reason, kind: illegal, point, width: game.width, height: game.height });
  const ended = game.rule === RENJU && game.moves.length % 2 === 0 && forbiddenShape(game, point.x, point.y) !== null;
  game.moves.push(point);
  return !ended;
}

export function parsePsq(text, rule) {
  const lines = text.split(/\r?\n/);
  const header = /^\s*Piskvorky\s+(\d{1,3})\s*x\s*(\d{1,3})\s*,/i.exec(lines[0]);
  if (!header) throw new RecordError({ kind: 'psqHeader', line: 1 });
  const game = emptyGame(Number(header[1]), Number(header[2]), rule);
  for (let i = 1; i < lines.length; ++i) {
    const move = /^\s*(\d{1,3}),(\d{1,3})(?:,(\d+))?\s*$/.exec(lines[i]);
    if (!move) break;
    const point = { x: Number(move[1]) - 1, y: Number(move[2]) - 1 };
    const ms = move[3] === undefined ? '' : `${move[3]}ms`;
    game.comments.push(ms);
    if (!play(game, point, { line: i + 1, move: game.moves.length + 1, token: lines[i].trim() })) break;
  }
  return game;
}

// Times beside the moves: "12", "1.5", "0:12", "3s", "250ms".
const TIME = /^\d+([.:]\d+)*(ms|s|sec)?$/i;

export function parseNumberedList(text, width, height, rule) {
  const game = emptyGame(width, height, rule);
  const lines = text.split(/\r?\n/);
  for (let i = 0; i < lines.length; ++i) {
    const tokens = lines[i].trim().split(/\s+/).filter((t) => t !== '');
    for (let k = 0; k < tokens.length; ++k) {
      const token = tokens[k];
      const reason = { line: i + 1, move: game.moves.length + 1, token };
      const number = /^(\d+)\.$/.exec(token);
      if (number) {
        if (Number(number[1]) !== game.moves.length + 1) throw new RecordError({ ...reason, kind: 'moveNumber', number: Number(number[1]) });
        continue;
      }
      const read = readPoint(token, height);
      if (!read) {
        // A time is read only right after a move.
        if (TIME.test(token) && k > 0 && readPoint(tokens[k - 1], height)) continue;
        throw new RecordError({ ...reason, kind: 'notAMove' });
      }
      if (game.notation && read.notation !== game.notation) throw new RecordError({ ...reason, kind: 'mixedNotation', notation: game.notation });
      game.notation = read.notation;
      game.comments.push('');
      if (!play(game, read.point, reason)) return game;
    }
  }
  return game;
}
