// Players' notation: columns A.. from the left, rows 1.. from the bottom,
// on every board size, and read back in either form.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { pointName, readPoint } from '../../web/page/notation.js';
import { MAX_SIDE, MIN_SIDE } from '../../web/page/rules.js';

test('corners and middles', () => {
  const cases = [
    [15, 15, { x: 7, y: 7 }, 'H8', '7,7'],
    [15, 15, { x: 0, y: 14 }, 'A1', '0,14'],
    [15, 15, { x: 14, y: 0 }, 'O15', '14,0'],
    [21, 21, { x: 20, y: 20 }, 'U1', '20,20'],
    [21, 21, { x: 0, y: 0 }, 'A21', '0,0'],
    [21, 21, { x: 10, y: 10 }, 'K11', '10,10'],
    [5, 5, { x: 2, y: 2 }, 'C3', '2,2'],
    [21, 7, { x: 20, y: 0 }, 'U7', '20,0'],
    [7, 21, { x: 6, y: 20 }, 'G1', '6,20'],
  ];
  for (const [, height, point, board, protocol] of cases) {
    assert.equal(pointName(point, 'board', height), board);
    assert.equal(pointName(point, 'protocol', height), protocol);
  }
});

test('every point of every board is read back as written, in both notations', () => {
  for (let width = MIN_SIDE; width <= MAX_SIDE; ++width) {
    for (let height = MIN_SIDE; height <= MAX_SIDE; ++height) {
      const names = new Set();
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          for (const notation of ['board', 'protocol']) {
            const name = pointName({ x, y }, notation, height);
            names.add(name);
            assert.deepEqual(readPoint(name.toLowerCase(), height), { point: { x, y }, notation }, `${name} on ${width}x${height}`);
          }
        }
      }
      assert.equal(names.size, 2 * width * height, `no two points share a name on ${width}x${height}`);
    }
  }
});

test('what is no point in either form', () => {
  for (const text of ['', 'h', '8', 'hh8', '7,', ',7', '7;7', 'h8,', '7,7,1', 'h-1', 'é8']) {
    assert.equal(readPoint(text, 15), null, text);
  }
});
