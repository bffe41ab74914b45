// Game records as text, read and written: SGF as c-gomoku-cli writes it (a
// collection of games, x then y as letters from 'a' at the top left) and a
// plain list of 0-based x,y moves, first mover first, as tools/match.py
// prints a faulted game. Pure functions: a record that cannot be read
// throws a RecordError that says what is wrong and where.

import { MAX_SIDE, MIN_SIDE, illegalReason } from './rules.js';

export class RecordError extends Error {}

const LETTERS = 'abcdefghijklmnopqrstuvwxyz';
const DEFAULT_SIDE = 15;
const FREE_STYLE = /^(0|free ?style|freestyle|gomoku)$/i;

// ---- SGF ------------------------------------------------------------------

// Splits SGF text into a tree of nodes: { properties: Map(name -> [values]),
// children }. Only the structure; meaning comes later.
function parseSgfTrees(text) {
  let at = 0;
  const where = () => {
    const before = text.slice(0, at);
    const line = before.split('\n').length;
    return `line ${line}, column ${at - before.lastIndexOf('\n')}`;
  };
  const fail = (what) => {
    throw new RecordError(`SGF: ${what} at ${where()}`);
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
    if (at >= text.length) fail('a value without its closing ]');
    ++at;
    return value;
  };
  const readNode = () => {
    ++at;  // ';'
    const properties = new Map();
    for (;;) {
      skipSpace();
      const match = /^[A-Za-z]+/.exec(text.slice(at, at + 16));
      if (!match) return properties;
      const name = match[0].replace(/[a-z]/g, '');  // old SGF's lower-case letters are ignored
      at += match[0].length;
      skipSpace();
      if (text[at] !== '[') fail(`property ${name} without a value`);
      const values = [];
      while (text[at] === '[') {
        values.push(readValue());
        skipSpace();
      }
      properties.set(name, (properties.get(name) || []).concat(values));
    }
  };
  const readTree = () => {
    ++at;  // '('
    skipSpace();
    const nodes = [];
    while (text[at] === ';') {
      nodes.push({ properties: readNode(), children: [] });
      skipSpace();
    }
    if (nodes.length === 0) fail('a game with no node');
    for (let i = 1; i < nodes.length; ++i) nodes[i - 1].children.push(nodes[i]);
    while (text[at] === '(') {
      nodes[nodes.length - 1].children.push(readTree());
      skipSpace();
    }
    if (text[at] !== ')') fail(at >= text.length ? 'a game that never closes' : `an unexpected "${text[at]}"`);
    ++at;
    return nodes[0];
  };
  const trees = [];
  skipSpace();
  while (at < text.length) {
    if (text[at] !== '(') fail(`an unexpected "${text[at]}"`);
    trees.push(readTree());
    skipSpace();
  }
  if (trees.length === 0) fail('no game');
  return trees;
}

function sizeOf(root, number) {
  const values = root.properties.get('SZ');
  if (!values) return { width: DEFAULT_SIDE, height: DEFAULT_SIDE };
  const match = /^\s*(\d+)\s*(?::\s*(\d+)\s*)?$/.exec(values[0]);
  if (!match) throw new RecordError(`game ${number}: SZ[${values[0]}] is no board size`);
  const width = Number(match[1]);
  const height = match[2] === undefined ? width : Number(match[2]);
  if ([width, height].some((side) => side < MIN_SIDE || side > MAX_SIDE)) {
    throw new RecordError(`game ${number}: a ${width}x${height} board is outside ${MIN_SIDE}..${MAX_SIDE}`);
  }
  return { width, height };
}

function pointOf(value, number, moveNumber) {
  const x = LETTERS.indexOf(value[0]);
  const y = LETTERS.indexOf(value[1]);
  if (value.length !== 2 || x < 0 || y < 0) {
    throw new RecordError(`game ${number}, move ${moveNumber}: "${value}" is no point (a pass has no place here)`);
  }
  return { x, y };
}

// One game of a collection: its main line (the first variation at every
// branch), checked move by move.
function gameOf(root, number) {
  const { width, height } = sizeOf(root, number);
  const game = { width, height, moves: [], info: {}, comments: [], warnings: [] };
  for (const name of ['GN', 'EV', 'DT', 'RO', 'RU', 'PB', 'PW', 'RE', 'TE', 'C']) {
    if (root.properties.has(name)) game.info[name] = root.properties.get(name)[0];
  }
  if (game.info.RU !== undefined && !FREE_STYLE.test(game.info.RU.trim())) {
    game.warnings.push(`game ${number} was played under the rule "${game.info.RU}", not free style`);
  }
  for (let node = root; node; node = node.children[0]) {
    const colours = ['B', 'W'].filter((colour) => node.properties.has(colour));
    if (colours.length > 1) throw new RecordError(`game ${number}: one node holds both a black and a white move`);
    if (colours.length === 1) {
      const moveNumber = game.moves.length + 1;
      const expected = game.moves.length % 2 === 0 ? 'B' : 'W';
      if (colours[0] !== expected) {
        throw new RecordError(`game ${number}, move ${moveNumber}: ${colours[0]} plays where ${expected} is to move`);
      }
      const point = pointOf(node.properties.get(colours[0])[0], number, moveNumber);
      const reason = illegalReason(game, point.x, point.y);
      if (reason) throw new RecordError(`game ${number}, move ${moveNumber}: ${reason}`);
      game.moves.push(point);
      game.comments.push(node.properties.has('C') ? node.properties.get('C')[0] : '');
    }
  }
  return game;
}

// Every game of an SGF collection, in order.
export function parseSgf(text) {
  return parseSgfTrees(text).map((root, i) => gameOf(root, i + 1));
}

function escapeSgf(value) {
  return String(value).replace(/[\\\]]/g, (c) => `\\${c}`);
}

// One game as SGF; info properties and move comments are written if given.
export function writeSgf(game) {
  const size = game.width === game.height ? `${game.width}` : `${game.width}:${game.height}`;
  let text = `(;FF[4]GM[4]CA[UTF-8]SZ[${size}]`;
  for (const [name, value] of Object.entries(game.info || {})) text += `${name}[${escapeSgf(value)}]`;
  game.moves.forEach((move, i) => {
    text += `;${i % 2 === 0 ? 'B' : 'W'}[${LETTERS[move.x]}${LETTERS[move.y]}]`;
    const comment = game.comments && game.comments[i];
    if (comment) text += `C[${escapeSgf(comment)}]`;
  });
  return `${text})\n`;
}

// ---- Move lists -----------------------------------------------------------

// "7,7 8,8 7,8" (any white space between moves), after an optional label
// that ends with a colon, as in "moves of game 3: 7,7 8,8". The board size
// is the caller's.
export function parseMoveList(text, width = DEFAULT_SIDE, height = DEFAULT_SIDE) {
  const colon = text.indexOf(':');
  const body = colon >= 0 && !/\d,\d/.test(text.slice(0, colon)) ? text.slice(colon + 1) : text;
  const game = { width, height, moves: [], info: {}, comments: [], warnings: [] };
  body.split(/\s+/).filter((token) => token !== '').forEach((token, i) => {
    const match = /^(\d+),(\d+)$/.exec(token);
    if (!match) throw new RecordError(`move ${i + 1}: "${token}" is not x,y`);
    const x = Number(match[1]);
    const y = Number(match[2]);
    const reason = illegalReason(game, x, y);
    if (reason) throw new RecordError(`move ${i + 1}: ${reason}`);
    game.moves.push({ x, y });
    game.comments.push('');
  });
  return game;
}

export function writeMoveList(game) {
  return game.moves.map((move) => `${move.x},${move.y}`).join(' ');
}

// Either kind of record: SGF when it starts with "(", else a move list.
export function parseRecord(text, width = DEFAULT_SIDE, height = DEFAULT_SIDE) {
  return text.trimStart().startsWith('(') ? parseSgf(text) : [parseMoveList(text, width, height)];
}
