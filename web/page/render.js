// Draws the board as SVG from a plain view of the game; knows nothing of
// the engine or of input. The edges are labelled in the person's notation:
// letters along the top and bottom and numbers up the sides, or the
// protocol's x and y from 0 at the top left.

import { columnName, rowName } from './notation.js';

const SPACING = 32;
// Room for a label beyond the half of a stone that overhangs the edge line.
const MARGIN = 44;
const LABEL_OFFSET = 29;
const SVG = 'http://www.w3.org/2000/svg';

export function boardSize(width, height) {
  return { w: (width - 1) * SPACING + 2 * MARGIN, h: (height - 1) * SPACING + 2 * MARGIN };
}

// Board point to SVG user units.
export function pointAt(x, y) {
  return { cx: MARGIN + x * SPACING, cy: MARGIN + y * SPACING };
}

// SVG user units to the nearest board point, or null off the board.
export function nearestPoint(ux, uy, width, height) {
  const x = Math.round((ux - MARGIN) / SPACING);
  const y = Math.round((uy - MARGIN) / SPACING);
  return x >= 0 && y >= 0 && x < width && y < height ? { x, y } : null;
}

export const spacing = SPACING;

function element(name, attributes, text) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

// Where printed boards put their star points: three lines in from each
// edge on large boards, two on middling ones, and the middle point when
// there is one.
function starPoints(width, height) {
  const inset = (n) => (n >= 13 ? 3 : n >= 9 ? 2 : null);
  const points = [];
  const [ix, iy] = [inset(width), inset(height)];
  if (ix !== null && iy !== null) {
    for (const x of [ix, width - 1 - ix]) for (const y of [iy, height - 1 - iy]) points.push({ x, y });
  }
  if (width % 2 === 1 && height % 2 === 1) points.push({ x: (width - 1) / 2, y: (height - 1) / 2 });
  return points;
}

function drawGrid(group, width, height, notation, labelSize) {
  const first = pointAt(0, 0);
  const last = pointAt(width - 1, height - 1);
  const board = notation === 'board';
  for (let x = 0; x < width; ++x) {
    const { cx } = pointAt(x, 0);
    const name = board ? columnName(x) : String(x);
    group.append(element('line', { x1: cx, y1: first.cy, x2: cx, y2: last.cy, class: 'grid' }));
    group.append(element('text', { x: cx, y: first.cy - LABEL_OFFSET, class: 'label', 'font-size': labelSize }, name));
    group.append(element('text', { x: cx, y: last.cy + LABEL_OFFSET, class: 'label', 'font-size': labelSize }, name));
  }
  for (let y = 0; y < height; ++y) {
    const { cy } = pointAt(0, y);
    const name = board ? rowName(y, height) : String(y);
    group.append(element('line', { x1: first.cx, y1: cy, x2: last.cx, y2: cy, class: 'grid' }));
    group.append(element('text', { x: first.cx - LABEL_OFFSET, y: cy, class: 'label', 'font-size': labelSize }, name));
    group.append(element('text', { x: last.cx + LABEL_OFFSET, y: cy, class: 'label', 'font-size': labelSize }, name));
  }
  for (const star of starPoints(width, height)) {
    const { cx, cy } = pointAt(star.x, star.y);
    group.append(element('circle', { cx, cy, r: 4, class: 'star' }));
  }
}

function drawStones(group, view) {
  const winning = new Set((view.winLine || []).map((p) => `${p.x},${p.y}`));
  view.moves.forEach((move, i) => {
    const { cx, cy } = pointAt(move.x, move.y);
    const colour = i % 2 === 0 ? 'black' : 'white';
    const classes = ['stone', colour];
    if (winning.has(`${move.x},${move.y}`)) classes.push('win');
    group.append(element('circle', {
      cx, cy, r: 14.5, class: classes.join(' '), 'data-x': move.x, 'data-y': move.y, 'data-move': i + 1,
    }));
    if (view.showNumbers) {
      const isLast = i === view.moves.length - 1;
      group.append(element('text', { x: cx, y: cy, class: `number on-${colour}${isLast ? ' last' : ''}` }, String(i + 1)));
    }
  });
  const last = view.moves[view.moves.length - 1];
  if (last) {
    const { cx, cy } = pointAt(last.x, last.y);
    // With numbers on, a ring round the last stone instead of a dot on it.
    group.append(view.showNumbers
      ? element('circle', { cx, cy, r: 11.5, class: 'last-move ring' })
      : element('circle', { cx, cy, r: 4.5, class: 'last-move' }));
  }
  if (view.winLine) {
    const a = pointAt(view.winLine[0].x, view.winLine[0].y);
    const b = pointAt(view.winLine[view.winLine.length - 1].x, view.winLine[view.winLine.length - 1].y);
    group.append(element('line', { x1: a.cx, y1: a.cy, x2: b.cx, y2: b.cy, class: 'win-line' }));
  }
}

// The search's line as small numbered stones, the root move it is
// searching, and the root moves it found lost.
function drawAnalysis(group, view) {
  for (const ghost of view.ghosts || []) {
    const { cx, cy } = pointAt(ghost.x, ghost.y);
    group.append(element('circle', { cx, cy, r: 10, class: `ghost ${ghost.colour}` }));
    group.append(element('text', { x: cx, y: cy, class: `ghost-number on-${ghost.colour}` }, String(ghost.number)));
  }
  if (view.searching) {
    const { cx, cy } = pointAt(view.searching.x, view.searching.y);
    group.append(element('circle', { cx, cy, r: 13, class: 'searching' }));
  }
  for (const lost of view.lost || []) {
    const { cx, cy } = pointAt(lost.x, lost.y);
    group.append(element('path', { d: `M${cx - 7} ${cy - 7}L${cx + 7} ${cy + 7}M${cx + 7} ${cy - 7}L${cx - 7} ${cy + 7}`, class: 'lost' }));
  }
}

// Renju: black's forbidden points, named in a tooltip.
function drawForbidden(group, view) {
  for (const point of view.forbidden || []) {
    const { cx, cy } = pointAt(point.x, point.y);
    const mark = element('path', {
      d: `M${cx - 5} ${cy - 5}L${cx + 5} ${cy + 5}M${cx + 5} ${cy - 5}L${cx - 5} ${cy + 5}`,
      class: 'forbidden', 'data-x': point.x, 'data-y': point.y,
    });
    mark.append(element('title', {}, point.title));
    group.append(mark);
  }
}

function drawMarks(group, view) {
  if (view.hint) {
    const { cx, cy } = pointAt(view.hint.x, view.hint.y);
    group.append(element('circle', { cx, cy, r: 12, class: 'hint' }));
  }
  if (view.preview) {
    const { cx, cy } = pointAt(view.preview.x, view.preview.y);
    group.append(element('circle', { cx, cy, r: 14.5, class: `preview ${view.toMove}` }));
  }
  if (view.cursor) {
    const { cx, cy } = pointAt(view.cursor.x, view.cursor.y);
    group.append(element('rect', { x: cx - 16, y: cy - 16, width: 32, height: 32, rx: 4, class: 'cursor' }));
  }
}

// The labels' size in board units for a board drawn at `scale` screen
// pixels a unit: large enough to read on a small screen, no larger than
// the margin holds.
export function labelSizeFor(scale) {
  return Math.min(20, Math.max(14, 9.5 / (scale || 1)));
}

// view: { width, height, notation, moves (as shown), showNumbers, winLine,
// hint, preview, cursor, toMove, labelSize, ghosts: [{ x, y, colour,
// number }], searching, lost, forbidden: [{ x, y, title }] }.
export function renderBoard(svg, view) {
  const { w, h } = boardSize(view.width, view.height);
  svg.setAttribute('viewBox', `0 0 ${w} ${h}`);
  svg.replaceChildren();
  svg.append(element('rect', { x: 0, y: 0, width: w, height: h, rx: 10, class: 'wood' }));
  const group = element('g', {});
  drawGrid(group, view.width, view.height, view.notation, view.labelSize ?? 15);
  drawStones(group, view);
  drawForbidden(group, view);
  drawAnalysis(group, view);
  drawMarks(group, view);
  svg.append(group);
}
