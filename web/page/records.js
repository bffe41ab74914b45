// Game records as text, read and written: SGF as c-gomoku-cli writes it (a
// collection of games, x then y as letters from 'a' at the top left) and a
// plain list of moves, first mover first, in players' notation or as the
// protocol's 0-based x,y (as tools/match.py prints a faulted game). Pure functions: a record that cannot be read
// throws a RecordError that says what is wrong and where.

import { MAX_LINES, treeOf } from './lines.js';
import { pointName, readPoint } from './notation.js';
import { isNumberedList, isPsq, parseNumberedList, parsePsq } from './program_records.js';
import { EXACT_FIVE, FREE_STYLE, MAX_SIDE, MIN_SIDE, RENJU, forbiddenShape, illegalReason } from './rules.js';

// A record that cannot be read. `reason` says what is wrong and where, as
// data ({ kind, game, move, ... }); the page words it.
export class RecordError extends Error {
  constructor(reason) {
    super(reason.kind);
    this.reason = reason;
  }
}

const LETTERS = 'abcdefghijklmnopqrstuvwxyz';
const DEFAULT_SIDE = 15;
// RU as tools/match.py and c-gomoku-cli write it, a number, or by a name.
const RULE_NAMES = [
  [/^(0|free ?style|gomoku)$/i, FREE_STYLE],
  [/^(1|standard|exact ?five)$/i, EXACT_FIVE],
  [/^(4|renju)$/i, RENJU],
];

// Under renju a black move on a forbidden point loses at once. A record that
// goes on after one (written by a program that did not judge it) is read up
// to that move, where the game ended: whether the move about to be added
// to the game is such a move.
function isForbiddenMove(game, point) {
  return game.rule === RENJU && game.moves.length % 2 === 0 && forbiddenShape(game, point.x, point.y) !== null;
}
const GOMOKU_GAME_TYPE = '4';
// Stones set up without a move order: a position that cannot be played on.
const SETUP_PROPERTIES = ['AB', 'AW', 'AE'];

// ---- SGF ------------------------------------------------------------------

// Splits SGF text into game trees of nodes { properties: Map(name ->
// [values]), children }: only the structure, meaning comes later. It keeps
// its own stack of open variations instead of recursing, so that a record of
// deeply nested variations cannot exhaust the call stack.
function parseSgfTrees(text) {
  let at = 0;
  const fail = (kind, details = {}) => {
    const before = text.slice(0, at);
    const line = before.split('\n').length;
    throw new RecordError({ kind, ...details, line, column: at - before.lastIndexOf('\n') });
  };
  const skipSpace = () => {
    while (at < text.length && /\s/.test(text[at])) ++at;
  };
  const readValue = () => {
    let value = '';
    ++at;  // '['
    while (at < text.length && text[at] !== ']') {
      if (text[at] === '\\' && at + 1 < text.length) ++at;
      value += text[at++];
    }
    if (at >= text.length) fail('unclosedValue');
    ++at;
    return value;
  };
  const identifier = /[A-Za-z]+/y;
  const readNode = () => {
    ++at;  // ';'
    const properties = new Map();
    for (;;) {
      skipSpace();
      identifier.lastIndex = at;
      const match = identifier.exec(text);
      if (!match) return properties;
      // Old SGF wrote identifiers with lower-case letters between the
      // capitals (GaMe for GM): those are dropped. An identifier of
      // lower-case letters only is no identifier at all.
      const name = match[0].replace(/[a-z]/g, '');
      if (name === '') fail('lowerCaseProperty', { name: match[0] });
      at += match[0].length;
      skipSpace();
      if (text[at] !== '[') fail('noValue', { name });
      const values = [];
      while (text[at] === '[') {
        values.push(readValue());
        skipSpace();
      }
      properties.set(name, (properties.get(name) || []).concat(values));
    }
  };
  const trees = [];
  // One entry per open "(": the node that its variation hangs from (null for
  // a game), its last node so far, and whether a variation has closed in it.
  const open = [];
  for (skipSpace(); at < text.length; skipSpace()) {
    const c = text[at];
    const top = open[open.length - 1];
    if (c === '(') {
      if (top && top.last === null) fail('unexpected', { char: c });
      open.push({ parent: top ? top.last : null, last: null, branched: false });
      ++at;
    } else if (c === ';' && top && !top.branched) {
      const node = { properties: readNode(), children: [] };
      if (top.last) top.last.children.push(node);
      else if (top.parent) top.parent.children.push(node);
      else trees.push(node);
      top.last = node;
    } else if (c === ')' && top) {
      if (top.last === null) fail('emptyGame');
      open.pop();
      if (open.length) open[open.length - 1].branched = true;
      ++at;
    } else {
      fail('unexpected', { char: c });
    }
  }
  if (open.length) fail('unclosedGame');
  if (trees.length === 0) fail('noGame');
  return trees;
}

function sizeOf(root, game) {
  const values = root.properties.get('SZ');
  if (!values) return { width: DEFAULT_SIDE, height: DEFAULT_SIDE };
  const match = /^\s*(\d+)\s*(?::\s*(\d+)\s*)?$/.exec(values[0]);
  if (!match) throw new RecordError({ kind: 'badSize', game, value: values[0] });
  const width = Number(match[1]);
  const height = match[2] === undefined ? width : Number(match[2]);
  if ([width, height].some((side) => side < MIN_SIDE || side > MAX_SIDE)) {
    throw new RecordError({ kind: 'sizeRange', game, width, height });
  }
  return { width, height };
}

// SGF's point letters: a..z are 0..25, A..Z 26..51.
function coordinateOf(letter) {
  const lower = LETTERS.indexOf(letter);
  if (lower >= 0) return lower;
  const upper = LETTERS.toUpperCase().indexOf(letter);
  return upper >= 0 ? 26 + upper : -1;
}

function pointOf(value, game, move, colour) {
  const x = value.length === 2 ? coordinateOf(value[0]) : -1;
  const y = value.length === 2 ? coordinateOf(value[1]) : -1;
  if (x < 0 || y < 0) throw new RecordError({ kind: 'notAPoint', game, move, colour, value });
  return { x, y };
}

// One game of a collection: its main line (the first variation at every
// fork) as its moves, and all its lines when it has variations.
function gameOf(root, number) {
  const gameType = root.properties.get('GM');
  if (gameType && gameType[0].trim() !== GOMOKU_GAME_TYPE) {
    throw new RecordError({ kind: 'notGomoku', game: number, value: gameType[0] });
  }
  const { width, height } = sizeOf(root, number);
  const game = { width, height, rule: FREE_STYLE, moves: [], info: {}, comments: [] };
  for (const name of ['GN', 'EV', 'DT', 'RO', 'RU', 'PB', 'PW', 'RE', 'TE', 'C']) {
    if (root.properties.has(name)) game.info[name] = root.properties.get(name)[0];
  }
  // A game is judged, move by move, under its own rule: under exact five a
  // row of six ends nothing, and the moves after it are legal.
  if (game.info.RU !== undefined) {
    const known = RULE_NAMES.find(([pattern]) => pattern.test(game.info.RU.trim()));
    if (!known) throw new RecordError({ kind: 'rule', game: number, rule: game.info.RU });
    game.rule = known[1];
  }
  // Every line, the main line (the first variation at every fork) first,
  // each checked move by move. A line walks down without copying; a fork
  // leaves a copy of the moves so far for each other variation. Past
  // MAX_LINES the other variations are left out.
  const lines = [];
  const forks = [{ node: root, moves: [], comments: [] }];
  while (forks.length && lines.length < MAX_LINES) {
    const line = forks.pop();
    const moves = line.moves;
    const comments = line.comments;
    for (let node = line.node; node;) {
      if (playNode({ ...game, moves }, node, number, comments)) break;
      for (let i = node.children.length - 1; i >= 1 && lines.length + forks.length < MAX_LINES; --i) {
        forks.push({ node: node.children[i], moves: moves.slice(), comments: comments.slice() });
      }
      [node] = node.children;
    }
    lines.push({ moves, comments });
  }
  game.moves = lines[0].moves;
  game.comments = lines[0].comments;
  if (lines.length > 1) game.lines = lines.map((line) => line.moves);
  return game;
}

// The move of one node added to the line `game.moves`; true when the game
// ended there (black's forbidden move under renju).
function playNode(game, node, number, comments) {
  const setup = SETUP_PROPERTIES.find((name) => node.properties.has(name));
  if (setup) throw new RecordError({ kind: 'setup', game: number, property: setup });
  const colours = ['B', 'W'].filter((colour) => node.properties.has(colour));
  const move = game.moves.length + 1;
  if (colours.length > 1) throw new RecordError({ kind: 'bothColours', game: number, move });
  if (colours.length === 0) return false;
  const expected = game.moves.length % 2 === 0 ? 'B' : 'W';
  if (colours[0] !== expected) {
    throw new RecordError({ kind: 'wrongColour', game: number, move, colour: colours[0], expected });
  }
  const value = node.properties.get(colours[0])[0];
  const point = pointOf(value, number, move, colours[0]);
  const reason = illegalReason(game, point.x, point.y);
  if (reason) {
    throw new RecordError({ kind: reason, game: number, move, point, value, colour: colours[0], width: game.width, height: game.height });
  }
  const ended = isForbiddenMove(game, point);
  game.moves.push(point);
  comments.push(node.properties.has('C') ? node.properties.get('C')[0] : '');
  return ended;
}

// Every game of an SGF collection, in order.
export function parseSgf(text) {
  return parseSgfTrees(text).map((root, i) => gameOf(root, i + 1));
}

function escapeSgf(value) {
  return String(value).replace(/[\\\]]/g, (c) => `\\${c}`);
}

// One game as SGF; info properties and move comments are written if given.
// A game with several lines (`lines`, main line first) is written with its
// variations, each branch in parentheses, the main line first: comments
// then come from the moves' own times.
export function writeSgf(game) {
  const size = game.width === game.height ? `${game.width}` : `${game.width}:${game.height}`;
  let text = `(;FF[4]GM[4]CA[UTF-8]SZ[${size}]`;
  for (const [name, value] of Object.entries(game.info || {})) text += `${name}[${escapeSgf(value)}]`;
  const node = (move, i, comment) => {
    const note = comment ? `C[${escapeSgf(comment)}]` : '';
    return `;${i % 2 === 0 ? 'B' : 'W'}[${LETTERS[move.x]}${LETTERS[move.y]}]${note}`;
  };
  if (game.lines && game.lines.length > 1) {
    const timeOf = (move) => (Number.isFinite(move.ms) ? `${move.ms}ms` : '');
    // A branch: its moves up to the next fork, then each fork in parentheses.
    const branch = (start) => {
      let out = '';
      let at = start;
      for (;;) {
        out += node(at.move, at.index, timeOf(at.move));
        if (at.children.length !== 1) break;
        [at] = at.children;
      }
      if (at.children.length > 1) for (const child of at.children) out += `(${branch(child)})`;
      return out;
    };
    const root = treeOf(game.lines);
    if (root.children.length === 1) text += branch(root.children[0]);
    else for (const child of root.children) text += `(${branch(child)})`;
    return `${text})\n`;
  }
  game.moves.forEach((move, i) => {
    text += node(move, i, game.comments && game.comments[i]);
  });
  return `${text})\n`;
}

// ---- Move lists -----------------------------------------------------------

// Moves in either notation, one form throughout, players' 'h8 i9 j10' (any
// case) or the protocol's '7,7 8,8', with any white space between them.
// Labels ending in a colon may come first: a board size ('20x20: ...'), as
// the page writes lists, or any other label, or both ('moves of game 3:'
// and then '9x9: ...' on the next line, as the match tool and the soak
// print a faulted game). Without a size the caller's board is taken, and
// the caller's rule, since a list names none. The game says which notation
// it was read in.
export function parseMoveList(text, width = DEFAULT_SIDE, height = DEFAULT_SIDE, rule = FREE_STYLE) {
  let body = text;
  for (let colon = body.indexOf(':'); colon >= 0 && !/\d,\d/.test(body.slice(0, colon)); colon = body.indexOf(':')) {
    const label = body.slice(0, colon);
    body = body.slice(colon + 1);
    const size = /^\s*(\d+)\s*x\s*(\d+)\s*$/i.exec(label);
    if (size) {
      [width, height] = [Number(size[1]), Number(size[2])];
      if ([width, height].some((side) => side < MIN_SIDE || side > MAX_SIDE)) {
        throw new RecordError({ kind: 'sizeRange', width, height });
      }
    }
  }
  const game = { width, height, rule, moves: [], info: {}, comments: [], notation: null };
  body.split(/\s+/).filter((token) => token !== '').every((token, i) => {
    const move = i + 1;
    const read = readPoint(token, height);
    if (!read) throw new RecordError({ kind: 'notAMove', move, token });
    if (game.notation && read.notation !== game.notation) {
      throw new RecordError({ kind: 'mixedNotation', move, token, notation: game.notation });
    }
    game.notation = read.notation;
    const { point } = read;
    const reason = illegalReason(game, point.x, point.y);
    if (reason) throw new RecordError({ kind: reason, move, point, token, width, height });
    const ended = isForbiddenMove(game, point);
    game.moves.push(point);
    game.comments.push('');
    return !ended;
  });
  return game;
}

// The moves with the board's size first, so that the list loads on the
// board it was played on.
export function writeMoveList(game, notation = 'board') {
  const moves = game.moves.map((move) => pointName(move, notation, game.height).toLowerCase());
  return `${game.width}x${game.height}: ${moves.join(' ')}`.trim();
}

// Any kind of record: SGF when it starts with "(", a Piskvorky file, a
// numbered move list, else a plain move list. A
// record with nothing to play (an empty box, a game without moves) is
// refused rather than loaded as an empty board in place of the game.
export function parseRecord(text, width = DEFAULT_SIDE, height = DEFAULT_SIDE, rule = FREE_STYLE) {
  if (text.trim() === '') throw new RecordError({ kind: 'empty' });
  const games = text.trimStart().startsWith('(') ? parseSgf(text)
    : isPsq(text) ? [parsePsq(text, rule)]
      : isNumberedList(text) ? [parseNumberedList(text, width, height, rule)]
        : [parseMoveList(text, width, height, rule)];
  if (games.every((game) => game.moves.length === 0)) {
    throw new RecordError({ kind: 'noMoves', games: games.length });
  }
  return games;
}
