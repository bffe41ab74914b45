// The page: renders the game session and forwards what happens to it. Every
// decision about the game and the engine is the session's (session.js);
// this module only turns clicks, the engine's reports and the clock into
// events, carries out the effects a transition returns (start, feed or end
// the engine's worker), saves the game, and draws.

import { EngineClient, missingForEngine } from './engine.js';
import { attachInput } from './input.js';
import { writeMoveList, writeSgf } from './records.js';
import { boardSize, renderBoard } from './render.js';
import { MAX_SIDE, MIN_SIDE, colourToMove, resultOf } from './rules.js';
import { newSession, persisted, phaseOf, placeRefusal, replacesGameInProgress, update, viewedMoves } from './session.js';
import { loadGame, saveGame } from './store.js';
import { noticeText, pointName, statusText } from './words.js';

const TICK_MS = 100;
const $ = (id) => document.getElementById(id);

let session = newSession();
// The input's own marks, which are not part of the game.
const marks = { preview: null, cursor: null };
const transcript = [];
let listedGames = null;
const engine = new EngineClient({ onEvent: dispatch, onSend: (text) => note('>', text) });

function note(direction, text) {
  for (const line of text.replace(/\n$/, '').split('\n')) transcript.push(`${direction} ${line}`);
  $('transcript').textContent = transcript.join('\n');
}

function dispatch(event) {
  if (event.type === 'engineLine') note('<', event.line);
  // What went wrong inside the worker is for the transcript, not the status.
  if (event.type === 'engineError') note('!', event.detail);
  adopt(update(session, { ...event, now: performance.now() }));
}

function adopt({ state, effects }) {
  const changed = state !== session;
  session = state;
  for (const effect of effects) {
    if (effect.type === 'startWorker') {
      note('#', `a fresh engine (${effect.generation})`);
      engine.start(effect.generation);
    }
    else if (effect.type === 'endWorker') engine.end();
    else if (effect.type === 'send') engine.send(effect.generation, effect.text);
  }
  if (changed) {
    saveGame(persisted(session));
    render();
  } else {
    renderStatus();
  }
}

// A transition that would replace a game in progress is tried first, and
// carried out only if the person agrees; a refused one is shown as it is.
function dispatchReplacing(event, question) {
  const trial = update(session, { ...event, now: performance.now() });
  const replaces = trial.state.moves !== session.moves || trial.state.width !== session.width;
  if (replaces && replacesGameInProgress(session) && !window.confirm(question)) {
    render();
    return;
  }
  adopt(trial);
}

// ---- Drawing ----------------------------------------------------------------

function renderStatus() {
  const phase = phaseOf(session);
  $('status').textContent = statusText(phase, performance.now());
  $('status').classList.toggle('alert', phase.kind === 'unavailable');
}

function renderNotice() {
  const notice = marks.preview
    ? { text: `Tap ${pointName(marks.preview)} again to play there.`, alert: false }
    : noticeText(session.notice);
  $('notice').textContent = notice ? notice.text : '';
  $('notice').classList.toggle('alert', Boolean(notice && notice.alert));
  const aboutRecord = session.notice && ['recordRefused', 'loaded'].includes(session.notice.kind);
  $('record-status').textContent = aboutRecord ? notice.text : '';
  $('record-status').classList.toggle('alert', Boolean(aboutRecord && notice.alert));
}

function renderControls() {
  const s = session;
  const shown = viewedMoves(s).length;
  $('move-count').textContent = `${shown} / ${s.moves.length}`;
  $('first').disabled = $('previous').disabled = shown === 0;
  $('next').disabled = $('last').disabled = shown === s.moves.length;
  const phase = phaseOf(s);
  $('play-on').hidden = phase.kind !== 'onView' || phase.result.over;
  $('pause').hidden = s.side !== 'watch';
  $('hint').disabled = s.side === 'watch';
  $('undo').disabled = s.moves.length === 0;
  $('pause').textContent = s.paused ? 'Go on' : 'Pause';
  $('width').value = String(s.width);
  $('height').value = String(s.height);
  $('turn-time').value = String(s.turnSeconds);
  $('side').value = s.side;
  $('numbers').checked = s.showNumbers;
  const list = $('game-list');
  list.hidden = !s.collection;
  if (s.collection && listedGames !== s.collection.games) {
    list.replaceChildren(...s.collection.games.map((g, i) => new Option(
      `${i + 1}. ${g.info.PB || 'black'} - ${g.info.PW || 'white'}${g.info.RE ? `, ${g.info.RE}` : ''} (${g.moves.length} moves)`,
      String(i))));
  }
  listedGames = s.collection ? s.collection.games : null;
  if (s.collection) list.value = String(s.collection.chosen);
}

function render() {
  const s = session;
  const moves = viewedMoves(s);
  const game = { width: s.width, height: s.height, moves };
  const { w, h } = boardSize(s.width, s.height);
  $('board').style.setProperty('--board-aspect', String(w / h));
  renderBoard($('board'), {
    width: s.width, height: s.height, moves, showNumbers: s.showNumbers, winLine: resultOf(game).line,
    hint: s.hint && s.hint.at === moves.length ? s.hint.point : null,
    preview: marks.preview, cursor: marks.cursor, toMove: colourToMove(game),
  });
  renderControls();
  renderNotice();
  renderStatus();
}

// ---- Controls ----------------------------------------------------------------

function fillSizes() {
  for (const id of ['width', 'height']) {
    for (let n = MIN_SIDE; n <= MAX_SIDE; ++n) $(id).append(new Option(String(n), String(n)));
  }
}

function showRecord(text) {
  $('record-text').value = text;
  $('records').open = true;
  navigator.clipboard?.writeText(text).catch(() => {});
}

function bindControls() {
  const click = (id, type, fields = () => ({})) => $(id).addEventListener('click', () => dispatch({ type, ...fields() }));
  const change = (id, type, fields) => $(id).addEventListener('change', () => dispatch({ type, ...fields() }));
  click('new-game', 'newGame');
  click('undo', 'undo');
  click('hint', 'hint');
  click('pause', 'pause');
  click('play-on', 'playOn');
  click('first', 'step', () => ({ to: 0 }));
  click('previous', 'step', () => ({ to: viewedMoves(session).length - 1 }));
  click('next', 'step', () => ({ to: viewedMoves(session).length + 1 }));
  click('last', 'step', () => ({ to: session.moves.length }));
  change('numbers', 'setNumbers', () => ({ on: $('numbers').checked }));
  change('turn-time', 'setTime', () => ({ seconds: Number($('turn-time').value) }));
  change('side', 'setSide', () => ({ side: $('side').value }));
  const resize = () => dispatchReplacing(
    { type: 'setSize', width: Number($('width').value), height: Number($('height').value) },
    'A new board size starts a new game. Replace the game in progress?');
  $('width').addEventListener('change', resize);
  $('height').addEventListener('change', resize);
  $('game-list').addEventListener('change', () => dispatchReplacing(
    { type: 'chooseGame', index: Number($('game-list').value) },
    'Replace the game in progress with this game of the record?'));
  $('load').addEventListener('click', () => dispatchReplacing(
    { type: 'loadRecord', text: $('record-text').value },
    'Replace the game in progress with the record?'));
  $('copy-sgf').addEventListener('click', () => showRecord(writeSgf({ ...session, info: { PB: 'black', PW: 'white' }, comments: [] })));
  $('copy-moves').addEventListener('click', () => showRecord(writeMoveList(session)));
}

// ---- Start ----------------------------------------------------------------

function start() {
  fillSizes();
  bindControls();
  attachInput($('board'), {
    size: () => session,
    canPlay: (point) => placeRefusal(session, point) === null,
    onPlay: (point) => dispatch({ type: 'place', point }),
    onPreview: (point) => {
      marks.preview = point;
      render();
    },
    onCursor: (cursor) => {
      marks.cursor = cursor;
      render();
    },
  });
  dispatch({ type: 'boot', saved: loadGame(), missing: missingForEngine() });
  render();
  setInterval(() => dispatch({ type: 'tick' }), TICK_MS);
}

start();
