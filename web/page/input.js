// Turns clicks, taps and keys on the board into points. A mouse click plays
// at once; on a touch screen, where a point of a large board is a finger's
// width or less, the first tap shows where the stone would go and a second
// tap there confirms it. A tap where no stone may go is passed on at once,
// so that the person hears why instead of seeing a preview first. The arrow
// keys move a cursor, Enter or Space plays.

import { nearestPoint, spacing } from './render.js';

const SMALL_POINT_PX = 28;

export function attachInput(svg, { size, canPlay, onPlay, onPreview, onCursor }) {
  let preview = null;
  let cursor = null;

  const pointOf = (event) => {
    const matrix = svg.getScreenCTM();
    if (!matrix) return null;
    const p = new DOMPoint(event.clientX, event.clientY).matrixTransform(matrix.inverse());
    const { width, height } = size();
    return nearestPoint(p.x, p.y, width, height);
  };

  svg.addEventListener('pointerup', (event) => {
    if (event.button !== undefined && event.button > 0) return;
    const point = pointOf(event);
    if (!point) return;
    const pointPx = spacing * svg.getScreenCTM().a;
    if (event.pointerType === 'touch' && pointPx < SMALL_POINT_PX && canPlay(point)) {
      const same = preview && preview.x === point.x && preview.y === point.y;
      preview = same ? null : point;
      onPreview(preview);
      if (same) onPlay(point);
      return;
    }
    preview = null;
    onPreview(null);
    onPlay(point);
  });

  svg.addEventListener('keydown', (event) => {
    const { width, height } = size();
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (steps[event.key]) {
      const [dx, dy] = steps[event.key];
      const from = cursor || { x: Math.floor(width / 2), y: Math.floor(height / 2) };
      cursor = { x: Math.min(width - 1, Math.max(0, from.x + dx)), y: Math.min(height - 1, Math.max(0, from.y + dy)) };
      onCursor(cursor);
      event.preventDefault();
    } else if ((event.key === 'Enter' || event.key === ' ') && cursor) {
      onPlay(cursor);
      event.preventDefault();
    }
  });

  svg.addEventListener('blur', () => {
    cursor = null;
    onCursor(null);
  });

  return {
    // The position changed under the finger (a move played or taken back,
    // a step through the game): a preview of the old one means nothing.
    clearPreview() {
      if (!preview) return;
      preview = null;
      onPreview(null);
    },
  };
}
