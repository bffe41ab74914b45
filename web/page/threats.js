// The opponent's threats as a person reads them: stretches of five points
// that hold the opponent's stones and none of the side to move's. The page
// uses them where Morvel's own answer means little to a person: in a lost
// position, where any move loses, a person still blocks the most urgent
// threat (a four before an open three), and so does the hint.

import { RENJU, colourOf, colourToMove, forbiddenShape, occupancy } from './rules.js';

const DIRECTIONS = [[1, 0], [0, 1], [1, 1], [1, -1]];
// By the stones the opponent still needs in a stretch: one is a four.
const WEIGHT = [0, 10000, 300, 10, 1, 0];

// The free point in the most of the opponent's stretches nearest
// completion, one the side to move may play; null on a full board.
export function urgentBlock(game) {
  const cells = occupancy(game);
  const mover = colourToMove(game);
  const colourAt = (x, y) => {
    const index = cells.get(x + y * game.width);
    return index === undefined ? null : colourOf(index);
  };
  const inside = (x, y) => x >= 0 && y >= 0 && x < game.width && y < game.height;
  let best = null;
  let bestWeight = -1;
  for (let y = 0; y < game.height; ++y) {
    for (let x = 0; x < game.width; ++x) {
      if (colourAt(x, y) !== null) continue;
      if (game.rule === RENJU && mover === 'black' && forbiddenShape(game, x, y)) continue;
      let weight = 0;
      for (const [dx, dy] of DIRECTIONS) {
        for (let start = -4; start <= 0; ++start) {
          let theirs = 0;
          let open = true;
          for (let k = start; k < start + 5 && open; ++k) {
            const px = x + k * dx;
            const py = y + k * dy;
            if (!inside(px, py) || colourAt(px, py) === mover) open = false;
            else if (colourAt(px, py) !== null) ++theirs;
          }
          if (open) weight += WEIGHT[5 - theirs];
        }
      }
      if (weight > bestWeight) {
        best = { x, y };
        bestWeight = weight;
      }
    }
  }
  return best;
}
