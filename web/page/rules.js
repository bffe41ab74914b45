// The rules of five in a row, as the page judges a game: the protocol has
// no word for a win, so the page decides it itself. Pure functions over a
// game record; nothing here touches the page.
//
// A game is { width, height, rule, moves: [{ x, y }, ...] }: black plays the
// even moves (0, 2, ...), white the odd ones. Coordinates are the
// protocol's: x the column and y the row, both from 0 at the top left. The
// rule is a number as managers send it (INFO rule) and records carry it
// (RU): 0 free style, where five or more in a row win, 1 exact five
// ("standard"), where only exactly five win and a longer row wins nothing,
// and 4 renju, where black wins with exactly five and loses by a move on a
// forbidden point (an overline, a double four or a double three), and white
// wins with five or more. A game without one is free style.

export const MIN_SIDE = 5;
export const MAX_SIDE = 21;

export const FREE_STYLE = 0;
export const EXACT_FIVE = 1;
export const RENJU = 4;
export const RULES = [FREE_STYLE, EXACT_FIVE, RENJU];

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

// Whether a colour wins only with exactly five.
function needsExactFive(game, parity) {
  const rule = game.rule ?? FREE_STYLE;
  return rule === EXACT_FIVE || (rule === RENJU && parity === 0);
}

// The cells of the line of one colour through the move at index that wins:
// five or more under free style, exactly five under exact five and for
// black under renju; else null.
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
    if (line.length === 5 || (line.length > 5 && !needsExactFive(game, parity))) return line;
  }
  return null;
}

// ---- Renju's forbidden points ----------------------------------------------
// A black stone that completes exactly five is always allowed. Otherwise it
// is forbidden when it makes six or more in a row, two fours at once or two
// threes at once. A four: four black stones in a window of five whose empty
// point would complete exactly five (the two windows of an unbroken _XXXX_
// hold the same stones and are one four). A three: a line where one more
// black stone makes a straight four (four in an unbroken row whose both ends
// complete exactly five), at a point where that stone makes no five in any
// line (a five is a win, not a four) and is itself allowed.

export const FORBIDDEN_SHAPES = ['overline', 'doubleFour', 'doubleThree'];

// The stones of the first count moves: 'b' or 'w' per cell, null if empty.
function stoneGrid(game, count = game.moves.length) {
  const grid = new Array(game.width * game.height).fill(null);
  for (let i = 0; i < count; ++i) grid[game.moves[i].x + game.moves[i].y * game.width] = i % 2 === 0 ? 'b' : 'w';
  return grid;
}

// The line through (x, y) five points each way: 'B' black (the centre
// counts as black), '.' empty, 'x' white or off the board.
function lineThrough(game, grid, x, y, dx, dy) {
  let text = '';
  for (let k = -5; k <= 5; ++k) {
    const cx = x + k * dx, cy = y + k * dy;
    if (k === 0) text += 'B';
    else if (!onBoard(game, cx, cy)) text += 'x';
    else text += { b: 'B', w: 'x' }[grid[cx + cy * game.width]] ?? '.';
  }
  return text;
}

function blackRun(text) {
  let begin = 5, end = 5;
  while (begin > 0 && text[begin - 1] === 'B') --begin;
  while (end < 10 && text[end + 1] === 'B') ++end;
  return end - begin + 1;
}

// How many fours through the centre, counted by their four stones.
function foursIn(text) {
  const stoneSets = new Set();
  for (let start = 1; start <= 5; ++start) {
    const window = text.slice(start, start + 5);
    const blacks = [...window].filter((c) => c === 'B').length;
    const empties = [...window].filter((c) => c === '.').length;
    if (blacks !== 4 || empties !== 1 || text[start - 1] === 'B' || text[start + 5] === 'B') continue;
    stoneSets.add([...window].flatMap((c, i) => (c === 'B' ? [start + i] : [])).join());
  }
  return stoneSets.size;
}

function straightFourThrough(text, k) {
  for (let start = 2; start <= 5; ++start) {
    if (k < start || k > start + 3 || text.slice(start, start + 4) !== 'BBBB') continue;
    if (text[start - 1] === '.' && text[start + 4] === '.' && text[start - 2] !== 'B' && text[start + 5] !== 'B') return true;
  }
  return false;
}

// Whether a black stone on the empty point would make exactly five in some line.
function makesFive(game, grid, x, y) {
  const cell = x + y * game.width;
  grid[cell] = 'b';
  try {
    return DIRECTIONS.some(([dx, dy]) => blackRun(lineThrough(game, grid, x, y, dx, dy)) === 5);
  } finally {
    grid[cell] = null;
  }
}

function shapeOn(game, grid, x, y) {
  const cell = x + y * game.width;
  grid[cell] = 'b';
  try {
    const lines = DIRECTIONS.map(([dx, dy]) => lineThrough(game, grid, x, y, dx, dy));
    // Two threes or fours need two lines with two more black stones within
    // four points, or one line with four more: most points have neither.
    const near = lines.map((text) => [...text.slice(1, 10)].filter((c) => c === 'B').length - 1);
    if (near.filter((n) => n >= 2).length < 2 && Math.max(...near) < 4) return null;
    const runs = lines.map(blackRun);
    if (runs.includes(5)) return null;
    if (runs.some((run) => run > 5)) return 'overline';
    const fours = lines.map(foursIn);
    if (fours.reduce((a, b) => a + b, 0) >= 2) return 'doubleFour';
    let threes = 0;
    DIRECTIONS.forEach(([dx, dy], d) => {
      if (fours[d] > 0) return;
      for (let k = 2; k <= 8; ++k) {
        if (lines[d][k] !== '.') continue;
        const filled = lines[d].slice(0, k) + 'B' + lines[d].slice(k + 1);
        const px = x + (k - 5) * dx, py = y + (k - 5) * dy;
        if (straightFourThrough(filled, k) && !makesFive(game, grid, px, py) && !shapeOn(game, grid, px, py)) {
          ++threes;
          return;
        }
      }
    });
    return threes >= 2 ? 'doubleThree' : null;
  } finally {
    grid[cell] = null;
  }
}

// The same test on any stones, not only those of a game's moves: grid holds
// 'b', 'w' or null per cell of a board { width, height }.
export function forbiddenShapeOnGrid(board, grid, x, y) {
  return shapeOn(board, grid, x, y);
}

// What a black stone on the empty point (x, y) would make after the game's
// moves, as far as renju forbids it: one of FORBIDDEN_SHAPES, or null.
export function forbiddenShape(game, x, y) {
  return shapeOn(game, stoneGrid(game), x, y);
}

// Black's forbidden points while black is to move in a renju game that is
// not over: [{ x, y, shape }].
export function forbiddenPoints(game) {
  if (game.rule !== RENJU || colourToMove(game) !== 'black' || resultOf(game).over) return [];
  return forbiddenPointsOnGrid(game, stoneGrid(game));
}

// Every forbidden point of black on any stones (grid as forbiddenShapeOnGrid
// takes it), in reading order: { x, y, shape }.
export function forbiddenPointsOnGrid(board, grid) {
  const points = [];
  for (let y = 0; y < board.height; ++y) {
    for (let x = 0; x < board.width; ++x) {
      if (grid[x + y * board.width]) continue;
      const shape = shapeOn(board, grid, x, y);
      if (shape) points.push({ x, y, shape });
    }
  }
  return points;
}

// { over, winner: 'black' | 'white' | null, line: cells | null, draw, atMove,
// forbidden, point, resigned, lostOnTime }. A game may carry `resigned`,
// the colour that gave up after its moves, or `timeLost`, the colour whose
// clock ran out. Judged move by move, so a game that goes on past a
// five ends at the five. Under renju a black move on a forbidden point loses
// there: white wins, forbidden names the shape and point the move.
export function resultOf(game) {
  const cells = occupancy(game);
  const grid = game.rule === RENJU ? stoneGrid(game, 0) : null;
  for (let index = 0; index < game.moves.length; ++index) {
    if (grid) {
      const { x, y } = game.moves[index];
      const forbidden = index % 2 === 0 ? shapeOn(game, grid, x, y) : null;
      if (forbidden) return { over: true, winner: 'white', line: null, draw: false, atMove: index, forbidden, point: { x, y } };
      grid[x + y * game.width] = index % 2 === 0 ? 'b' : 'w';
    }
    const line = winningLineThrough(game, index, cells);
    if (line) return { over: true, winner: colourOf(index), line, draw: false, atMove: index };
  }
  // A side that resigned, or whose clock ran out, after the game's last
  // move loses there.
  const loser = game.resigned || game.timeLost;
  if (loser) {
    const winner = loser === 'black' ? 'white' : 'black';
    return {
      over: true, winner, line: null, draw: false, atMove: game.moves.length - 1,
      resigned: game.resigned || null, lostOnTime: game.resigned ? null : game.timeLost,
    };
  }
  const full = game.moves.length >= game.width * game.height;
  return { over: full, winner: null, line: null, draw: full, atMove: full ? game.moves.length - 1 : -1 };
}
