// The page: a game against Morvel, its settings and records, wired to the
// board, the input and the engine client. The engine is a brain like any
// other: it hears START, INFO, TURN, BEGIN and BOARD and answers with moves;
// the page judges the game itself.

import { EngineClient, boardCommand, missingForEngine, parseMoveLine, parseWinMessage, startCommand, timeCommands } from './engine.js';
import { attachInput } from './input.js';
import { RecordError, parseRecord, writeMoveList, writeSgf } from './records.js';
import { renderBoard } from './render.js';
import { MAX_SIDE, MIN_SIDE, colourOf, colourToMove, illegalReason, resultOf } from './rules.js';
import { loadGame, saveGame } from './store.js';

const GRACE_SECONDS = 5;
const $ = (id) => document.getElementById(id);

const state = {
  width: 15,
  height: 15,
  turnSeconds: 2,
  side: 'black',        // the person's colour, or 'watch' when Morvel plays both
  moves: [],
  shown: null,          // moves shown while stepping; null: all
  showNumbers: false,
  paused: false,
  hint: null,
  preview: null,
  cursor: null,
  synced: false,        // the engine's model holds exactly these moves
  pending: null,        // { kind: 'move' | 'hint', started, message }
  loadedGames: [],
};

const transcript = [];
const engine = new EngineClient({ onLine: receive, onFault: engineFault, onSend: (text) => note('>', text) });
let ticker = null;

// ---- What the page shows --------------------------------------------------

function setStatus(text, alert = false) {
  $('status').textContent = text;
  $('status').classList.toggle('alert', alert);
}

function note(direction, text) {
  for (const line of text.replace(/\n$/, '').split('\n')) transcript.push(`${direction} ${line}`);
  $('transcript').textContent = transcript.join('\n');
}

function shownMoves() {
  return state.shown === null ? state.moves : state.moves.slice(0, state.shown);
}

function morvelPlays(colour) {
  return state.side === 'watch' || state.side !== colour;
}

function draw() {
  const moves = shownMoves();
  const game = { width: state.width, height: state.height, moves };
  const result = resultOf(game);
  renderBoard($('board'), {
    width: state.width, height: state.height, moves, showNumbers: state.showNumbers,
    winLine: result.line, hint: state.hint, preview: state.preview, cursor: state.cursor,
    toMove: colourToMove(game),
  });
  $('move-count').textContent = `${moves.length} / ${state.moves.length}`;
  $('first').disabled = $('previous').disabled = moves.length === 0;
  $('next').disabled = $('last').disabled = moves.length === state.moves.length;
  $('pause').hidden = state.side !== 'watch';
  $('pause').textContent = state.paused ? 'Go on' : 'Pause';
}

function describe() {
  if (state.pending) return;
  const game = { width: state.width, height: state.height, moves: state.moves };
  const result = resultOf(game);
  if (result.winner) {
    const who = state.side === 'watch' ? `${result.winner} wins` : morvelPlays(result.winner) ? 'Morvel wins' : 'You win';
    setStatus(`${who}: five in a row at move ${result.atMove + 1}.`);
  } else if (result.draw) {
    setStatus('The board is full: a draw.');
  } else if (state.shown !== null) {
    setStatus(`Move ${state.shown} of ${state.moves.length}: play a stone to go on from here.`);
  } else if (!morvelPlays(colourToMove(game))) {
    setStatus(`Your move (${colourToMove(game)}).`);
  }
}

function save() {
  const { width, height, turnSeconds, side, moves, showNumbers } = state;
  saveGame({ width, height, turnSeconds, side, moves, showNumbers });
}

function refresh() {
  draw();
  describe();
  save();
}

// ---- The engine -----------------------------------------------------------

async function freshEngine() {
  stopThinking();
  state.synced = false;
  await engine.start();
  engine.send(startCommand(state.width, state.height));
}

function stopThinking() {
  clearInterval(ticker);
  ticker = null;
  if (state.pending) {
    state.pending = null;
    engine.stop();
  }
}

async function ask(kind) {
  if (!engine.running) await freshEngine();
  const moves = state.moves;
  let command;
  if (kind === 'move' && moves.length === 0) {
    command = 'BEGIN\n';
  } else if (kind === 'move' && state.synced && !morvelPlays(colourOf(moves.length - 1))) {
    const last = moves[moves.length - 1];
    command = `TURN ${last.x},${last.y}\n`;
  } else {
    command = boardCommand(moves, moves.length % 2);
  }
  state.pending = { kind, started: performance.now(), message: null };
  engine.send(timeCommands(state.turnSeconds) + command);
  ticker = setInterval(tick, 100);
  tick();
}

function tick() {
  if (!state.pending) return;
  const seconds = (performance.now() - state.pending.started) / 1000;
  const what = state.pending.kind === 'hint' ? 'Morvel looks for a hint' : 'Morvel is thinking';
  setStatus(`${what}… ${seconds.toFixed(1)} s`);
  if (seconds > state.turnSeconds + GRACE_SECONDS) engineFault(`no answer in ${Math.round(seconds)} s`);
}

// Plays on from the shown position: the moves after it are dropped.
function cutToShown() {
  if (state.shown === null) return;
  state.moves = state.moves.slice(0, state.shown);
  state.shown = null;
  state.synced = false;
}

function receive(line) {
  note('<', line);
  if (line === 'OK' || line === '') return;
  const pending = state.pending;
  const forcedWin = parseWinMessage(line);
  if (forcedWin !== null) {
    if (pending) pending.message = forcedWin;
    return;
  }
  const move = parseMoveLine(line);
  if (!move) {
    if (/^(ERROR|UNKNOWN)/.test(line)) setStatus(`The engine said: ${line}`, true);
    if (pending) finish();
    state.synced = false;
    return;
  }
  if (!pending) return;
  finish();
  if (pending.kind === 'hint') {
    state.hint = move;
    state.synced = false;  // the engine played the hint as its own stone
    refresh();
    setStatus(pending.message !== null
      ? `Hint: ${move.x},${move.y}. You have a forced win: five in ${pending.message + 1} of your moves.`
      : `Hint: ${move.x},${move.y}.`);
    return;
  }
  const reason = illegalReason({ width: state.width, height: state.height, moves: state.moves }, move.x, move.y);
  if (reason) {
    engineFault(`Morvel answered ${move.x},${move.y}, which is illegal: ${reason}`);
    return;
  }
  state.moves.push(move);
  state.synced = state.side !== 'watch';
  refresh();
  if (pending.message !== null && !resultOf({ ...state, moves: state.moves }).over) {
    setStatus(`Morvel sees a win: five in ${pending.message + 1} of its moves.`);
  }
  continueGame();
}

function finish() {
  clearInterval(ticker);
  ticker = null;
  state.pending = null;
}

function engineFault(reason) {
  finish();
  engine.stop();
  setStatus(`${reason}. A fresh engine takes over.`, true);
  freshEngine().then(() => continueGame(), (error) => setStatus(`The engine cannot start: ${error.message}`, true));
}

// Asks Morvel for a move when it is to move and the game goes on.
function continueGame() {
  const game = { width: state.width, height: state.height, moves: state.moves };
  if (state.pending || state.shown !== null || resultOf(game).over) return;
  if (state.side === 'watch' && state.paused) return;
  if (morvelPlays(colourToMove(game))) ask('move');
}

// ---- What the person does -------------------------------------------------

function play(point) {
  if (state.pending || state.side === 'watch') return;
  cutToShown();
  const game = { width: state.width, height: state.height, moves: state.moves };
  if (morvelPlays(colourToMove(game))) return;
  const reason = illegalReason(game, point.x, point.y);
  if (reason) {
    setStatus(`Not there: ${reason}.`, true);
    return;
  }
  state.moves.push(point);
  state.hint = null;
  state.preview = null;
  refresh();
  continueGame();
}

async function newGame() {
  state.moves = [];
  state.shown = null;
  state.hint = null;
  state.paused = false;
  await freshEngine();
  refresh();
  continueGame();
}

async function undo() {
  stopThinking();
  state.shown = null;
  state.hint = null;
  // Back to the person's last turn: Morvel's reply and the person's move.
  do {
    state.moves.pop();
  } while (state.moves.length > 0 && state.side !== 'watch' && morvelPlays(colourToMove(state)));
  state.synced = false;
  refresh();
}

async function hint() {
  if (state.pending || state.side === 'watch') return;
  cutToShown();
  if (resultOf(state).over) return;
  await ask('hint');
}

function step(to) {
  state.shown = to >= state.moves.length ? null : Math.max(0, to);
  state.hint = null;
  draw();
  describe();
}

// ---- Settings and records -------------------------------------------------

function fillSizes() {
  for (const id of ['width', 'height']) {
    for (let n = MIN_SIDE; n <= MAX_SIDE; ++n) $(id).append(new Option(String(n), String(n)));
  }
}

function showSettings() {
  $('width').value = String(state.width);
  $('height').value = String(state.height);
  $('turn-time').value = String(state.turnSeconds);
  $('side').value = state.side;
  $('numbers').checked = state.showNumbers;
}

function openGame(game) {
  stopThinking();
  state.width = game.width;
  state.height = game.height;
  state.moves = game.moves.slice();
  state.shown = null;
  state.hint = null;
  if (state.side !== 'watch') state.side = colourToMove(game);
  showSettings();
  engine.stop();
  state.synced = false;
  refresh();
  const warnings = game.warnings.length ? ` Note: ${game.warnings.join('; ')}.` : '';
  const count = game.moves.length;
  setStatus(`Loaded ${count} ${count === 1 ? 'move' : 'moves'} on ${game.width}x${game.height}.${warnings}`);
  freshEngine().then(continueGame);
}

function loadRecord() {
  let games;
  try {
    games = parseRecord($('record-text').value, state.width, state.height);
  } catch (error) {
    if (!(error instanceof RecordError)) throw error;
    const message = `The record was not loaded: ${error.message}. The game is as it was.`;
    setStatus(message, true);
    $('record-status').textContent = message;
    return;
  }
  state.loadedGames = games;
  $('record-status').textContent = games.length > 1 ? `${games.length} games: choose one below.` : '';
  const list = $('game-list');
  list.hidden = games.length < 2;
  list.replaceChildren(...games.map((g, i) => new Option(
    `${i + 1}. ${g.info.PB || 'black'} - ${g.info.PW || 'white'}${g.info.RE ? `, ${g.info.RE}` : ''} (${g.moves.length} moves)`,
    String(i))));
  if (games.length === 1) openGame(games[0]);
  else setStatus(`${games.length} games in the record: choose one.`);
}

function bindControls() {
  $('new-game').onclick = newGame;
  $('undo').onclick = undo;
  $('hint').onclick = hint;
  $('pause').onclick = () => {
    state.paused = !state.paused;
    draw();
    continueGame();
  };
  $('first').onclick = () => step(0);
  $('previous').onclick = () => step((state.shown ?? state.moves.length) - 1);
  $('next').onclick = () => step((state.shown ?? state.moves.length) + 1);
  $('last').onclick = () => step(state.moves.length);
  $('numbers').onchange = () => {
    state.showNumbers = $('numbers').checked;
    refresh();
  };
  $('turn-time').onchange = () => {
    state.turnSeconds = Number($('turn-time').value);
    save();
  };
  $('side').onchange = () => {
    state.side = $('side').value;
    state.paused = false;
    if (state.pending) stopThinking();
    // The engine's stones are its own colour's: the next request lists them anew.
    state.synced = false;
    refresh();
    continueGame();
  };
  const resize = () => {
    state.width = Number($('width').value);
    state.height = Number($('height').value);
    newGame();
  };
  $('width').onchange = resize;
  $('height').onchange = resize;
  $('load').onclick = loadRecord;
  $('game-list').onchange = () => openGame(state.loadedGames[Number($('game-list').value)]);
  $('copy-sgf').onclick = () => showRecord(writeSgf({ ...state, info: { PB: 'black', PW: 'white' }, comments: [] }));
  $('copy-moves').onclick = () => showRecord(writeMoveList(state));
}

function showRecord(text) {
  $('record-text').value = text;
  $('records').open = true;
  navigator.clipboard?.writeText(text).catch(() => {});
}

// ---- Start ----------------------------------------------------------------

function start() {
  const missing = missingForEngine();
  if (missing) {
    setStatus(`This browser cannot run Morvel: it needs ${missing}.`, true);
    return;
  }
  fillSizes();
  const saved = loadGame();
  if (saved) Object.assign(state, saved, { shown: null });
  showSettings();
  bindControls();
  attachInput($('board'), {
    size: () => state,
    onPlay: play,
    onPreview: (p) => {
      state.preview = p;
      draw();
      if (p) setStatus(`Tap ${p.x},${p.y} again to play there.`);
      else describe();
    },
    onCursor: (c) => { state.cursor = c; draw(); },
  });
  draw();
  freshEngine().then(() => {
    refresh();
    continueGame();
  }, (error) => setStatus(`The engine cannot start: ${error.message}`, true));
}

start();
