// Keeps the game across reloads in the browser's local storage: the board,
// the settings and the moves. A move Morvel owed is asked for again once the
// page has its engine back.

const KEY = 'morvel-game-v1';

export function saveGame(saved) {
  try {
    localStorage.setItem(KEY, JSON.stringify(saved));
  } catch {
    // Private modes may refuse storage: the game then lasts as long as the page.
  }
}

export function loadGame() {
  try {
    const saved = JSON.parse(localStorage.getItem(KEY));
    return saved && Array.isArray(saved.moves) ? saved : null;
  } catch {
    return null;
  }
}
