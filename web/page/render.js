// Draws the board as SVG from a plain view of the game; knows nothing of
// the engine or of input. Coordinates along the edges are the protocol's:
// x from 0 along the top and bottom, y from 0 down the sides.

const SPACING = 32;
const MARGIN = 30;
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

function drawGrid(group, width, height) {
  const first = pointAt(0, 0);
  const last = pointAt(width - 1, height - 1);
  for (let x = 0; x < width; ++x) {
    const { cx } = pointAt(x, 0);
    group.append(element('line', { x1: cx, y1: first.cy, x2: cx, y2: last.cy, class: 'grid' }));
    group.append(element('text', { x: cx, y: first.cy - 16, class: 'label' }, String(x)));
    group.append(element('text', { x: cx, y: last.cy + 22, class: 'label' }, String(x)));
  }
  for (let y = 0; y < height; ++y) {
    const { cy } = pointAt(0, y);
    group.append(element('line', { x1: first.cx, y1: cy, x2: last.cx, y2: cy, class: 'grid' }));
    group.append(element('text', { x: first.cx - 18, y: cy + 4, class: 'label' }, String(y)));
    group.append(element('text', { x: last.cx + 18, y: cy + 4, class: 'label' }, String(y)));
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
    if (view.showNumbers) group.append(element('text', { x: cx, y: cy + 4, class: `number on-${colour}` }, String(i + 1)));
  });
  const last = view.moves[view.moves.length - 1];
  if (last && !view.showNumbers) {
    const { cx, cy } = pointAt(last.x, last.y);
    group.append(element('circle', { cx, cy, r: 4.5, class: 'last-move' }));
  }
  if (view.winLine) {
    const a = pointAt(view.winLine[0].x, view.winLine[0].y);
    const b = pointAt(view.winLine[view.winLine.length - 1].x, view.winLine[view.winLine.length - 1].y);
    group.append(element('line', { x1: a.cx, y1: a.cy, x2: b.cx, y2: b.cy, class: 'win-line' }));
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

// view: { width, height, moves (as shown), showNumbers, winLine, hint,
// preview, cursor, toMove }.
export function renderBoard(svg, view) {
  const { w, h } = boardSize(view.width, view.height);
  svg.setAttribute('viewBox', `0 0 ${w} ${h}`);
  svg.replaceChildren();
  svg.append(element('rect', { x: 0, y: 0, width: w, height: h, rx: 10, class: 'wood' }));
  const group = element('g', {});
  drawGrid(group, view.width, view.height);
  drawStones(group, view);
  drawMarks(group, view);
  svg.append(group);
}
