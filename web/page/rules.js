// The rules of five in a row, as the page judges a game: the protocol has
// no word for a win, so the page decides it itself. Pure functions over a
// game record; nothing here touches the page.
//
// A game is { width, height, rule, moves: [{ x, y }, ...] }: black plays the
// even moves (0, 2, ...), white the odd ones. Coordinates are the
// protocol's: x the column and y the row, both from 0 at the top left. The
// rule is a number as managers send it (INFO rule) and records carry it
// (RU): 0 free style, where five or more in a row win, and 1 exact five
// ("standard"), where only exactly five win and a longer row wins nothing.
// A game without one is free style.

export const MIN_SIDE = 5;
export const MAX_SIDE = 21;

export const FREE_STYLE = 0;
export const EXACT_FIVE = 1;
export const RULES = [FREE_STYLE, EXACT_FIVE];

const DIRECTIONS = [[1, 0], [0, 1], [1, 1], [1, -1]];

export function colourOf(moveIndex) {
  return moveIndex % 2 === 0 ? 'black' : 'white';
}

// The colour to move after the given moves.
export function colourToMove(game) {
  return colourOf(game.moves.length);
}

// A map of cell index (x + y * width) to the index of the move played there.
export function occupancy(game) {
  const cells = new Map();
  game.moves.forEach((move, index) => cells.set(move.x + move.y * game.width, index));
  return cells;
}

export function onBoard(game, x, y) {
  return Number.isInteger(x) && Number.isInteger(y) && x >= 0 && y >= 0 && x < game.width && y < game.height;
}

// Why a stone may not go on (x, y) after the game's moves, or null:
// 'offBoard', 'taken' or 'over'. The page words it.
export function illegalReason(game, x, y) {
  if (!onBoard(game, x, y)) return 'offBoard';
  if (occupancy(game).has(x + y * game.width)) return 'taken';
  if (resultOf(game).over) return 'over';
  return null;
}

// The cells of the line of one colour through the move at index that wins:
// five or more under free style, exactly five under exact five; else null.
export function winningLineThrough(game, index, cells = occupancy(game)) {
  const { x, y } = game.moves[index];
  const parity = index % 2;
  const sameColour = (cx, cy) => {
    if (!onBoard(game, cx, cy)) return false;
    const at = cells.get(cx + cy * game.width);
    return at !== undefined && at <= index && at % 2 === parity;
  };
  for (const [dx, dy] of DIRECTIONS) {
    const line = [{ x, y }];
    for (let step = 1; sameColour(x + step * dx, y + step * dy); ++step) line.push({ x: x + step * dx, y: y + step * dy });
    for (let step = 1; sameColour(x - step * dx, y - step * dy); ++step) line.unshift({ x: x - step * dx, y: y - step * dy });
    if (line.length === 5 || (line.length > 5 && (game.rule ?? FREE_STYLE) === FREE_STYLE)) return line;
  }
  return null;
}

// { over, winner: 'black' | 'white' | null, line: cells | null, draw, atMove }.
// Judged move by move, so a game that goes on past a five ends at the five.
export function resultOf(game) {
  const cells = occupancy(game);
  for (let index = 0; index < game.moves.length; ++index) {
    const line = winningLineThrough(game, index, cells);
    if (line) return { over: true, winner: colourOf(index), line, draw: false, atMove: index };
  }
  const full = game.moves.length >= game.width * game.height;
  return { over: full, winner: null, line: null, draw: full, atMove: full ? game.moves.length - 1 : -1 };
}
