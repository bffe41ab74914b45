// How a point is written for a person. Players write a point as a column
// letter from the left and a row number from the bottom ('H8' is the middle
// of 15x15, 'A1' the bottom-left corner, columns 'A'..'U' on a 21-wide
// board, no letter skipped); people who work with engines may prefer the
// protocol's 'x,y' from 0 at the top left. Pure functions.

export const NOTATIONS = ['board', 'protocol'];
const COLUMNS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';

export function columnName(x) {
  return COLUMNS[x] ?? `?${x}`;
}

export function rowName(y, height) {
  return String(height - y);
}

// The name of a point on a board `height` rows tall.
export function pointName(point, notation = 'protocol', height = 15) {
  if (notation === 'board') return `${columnName(point.x)}${rowName(point.y, height)}`;
  return `${point.x},${point.y}`;
}

// A point read from either form, with the form it was in, or null when the
// text is neither. Not checked against the board: letters give any column,
// numbers any row, so that the caller can say the point is off the board.
export function readPoint(text, height) {
  const board = /^([a-z])(\d{1,3})$/i.exec(text);
  if (board) return { point: { x: COLUMNS.indexOf(board[1].toUpperCase()), y: height - Number(board[2]) }, notation: 'board' };
  const protocol = /^(\d{1,3}),(\d{1,3})$/.exec(text);
  if (protocol) return { point: { x: Number(protocol[1]), y: Number(protocol[2]) }, notation: 'protocol' };
  return null;
}
