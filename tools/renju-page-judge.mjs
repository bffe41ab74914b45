// The page's judge of renju's forbidden points (web/page/rules.js) for
// tools/renju-agreement: reads one position a line on standard input (rows
// of B, W and . joined by "/"), writes its forbidden points a line: each as
// x,y and o, f or t, in reading order.
import { createInterface } from 'node:readline';

import { forbiddenPointsOnGrid } from '../web/page/rules.js';

const LETTERS = { overline: 'o', doubleFour: 'f', doubleThree: 't' };
const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
  const rows = line.trim().split('/');
  const board = { width: rows[0].length, height: rows.length };
  const grid = rows.flatMap((row) => [...row].map((c) => ({ B: 'b', W: 'w' })[c] ?? null));
  const points = forbiddenPointsOnGrid(board, grid).map(({ x, y, shape }) => `${x},${y}${LETTERS[shape]}`);
  process.stdout.write(points.join(' ') + '\n');
}
