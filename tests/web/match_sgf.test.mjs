// tools/match.py --sgf writes the whole run as one SGF collection, which the
// page's reader must open: brains as PB/PW, SZ[w:h] for a rectangle, the
// result and any fault named.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { parseSgf } from '../../web/page/records.js';

const root = new URL('../..', import.meta.url).pathname;
const brain = process.env.MORVEL_BRAIN || join(root, 'build/pbrain-morvel');

function match(brains, extra) {
  const file = join(mkdtempSync(join(tmpdir(), 'morvel-sgf-')), 'run.sgf');
  const args = [join(root, 'tools/match.py'), ...brains.flatMap((b) => ['--brain', b]), '--turn-ms', '1000',
    '--match-ms', '20000', '--sgf', file, ...extra];
  const run = spawnSync('python3', args, { encoding: 'utf8', timeout: 120000 });
  assert.equal(run.status, 0, run.stdout + run.stderr);
  return parseSgf(readFileSync(file, 'utf8'));
}

test('a run on a rectangle, read back game by game', () => {
  const games = match([brain, brain], ['--width', '12', '--height', '7', '--max-moves', '9']);
  assert.equal(games.length, 2);
  for (const game of games) {
    assert.deepEqual([game.width, game.height], [12, 7]);
    assert.equal(game.info.PB, brain);
    assert.equal(game.info.PW, brain);
    assert.equal(game.info.RE, '0', 'drawn at the move limit');
    assert.equal(game.moves.length, 9);
  }
});

test('a fault is named in the result', () => {
  const games = match([brain, '/bin/false'], ['--size', '9']);
  assert.equal(games.length, 2);
  // Colours swap: the brain that cannot start loses as white, then as black.
  assert.deepEqual(games.map((g) => g.info.PB), [brain, '/bin/false']);
  assert.deepEqual(games.map((g) => g.info.RE), ['B+F', 'W+F']);
  for (const game of games) assert.match(game.info.C, /crash of \/bin\/false/);
});
