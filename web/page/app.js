// The page: renders the game session and forwards what happens to it. Every
// decision about the game and the engine is the session's (session.js);
// this module only turns clicks, the engine's reports and the clock into
// events, carries out the effects a transition returns (start, feed or end
// the engine's worker), saves the game, and draws.

import { EngineClient, missingForEngine } from './engine.js';
import { attachInput } from './input.js';
import { sharedLength } from './lines.js';
import { writeLink } from './link.js';
import { writeMoveList, writeSgf } from './records.js';
import { boardSize, labelSizeFor, renderBoard } from './render.js';
import { MAX_SIDE, MIN_SIDE, RENJU, colourToMove, forbiddenPoints, resultOf } from './rules.js';
import { clockLeft, gameRecord, morvelTime, newSession, persisted, phaseOf, placeRefusal, replacesGameInProgress, shownAnalysis, update, viewedMoves } from './session.js';
import { loadGame, saveGame } from './store.js';
import { STRENGTH_NAMES } from './strengths.js';
import { RULE_LABELS, SHAPE_NAMES, clockText, lineText, namer, noticeText, resultBanner, scoreText, statusText } from './words.js';

const TICK_MS = 100;
const $ = (id) => document.getElementById(id);

let session = newSession();
// The input's own marks, which are not part of the game.
const marks = { preview: null, cursor: null };
let listedGames = null;
let boardInput = null;
const engine = new EngineClient({ onEvent: dispatch, onSend: (text) => note('>', text) });

// The transcript grows by a text node a line: a long game with the
// search's detail has tens of thousands of lines.
function note(direction, text) {
  const lines = text.replace(/\n$/, '').split('\n').map((line) => `${direction} ${line}\n`);
  $('transcript').append(document.createTextNode(lines.join('')));
}

function dispatch(event) {
  if (event.type === 'engineLine') note('<', event.line);
  // What went wrong inside the worker is for the transcript, not the status.
  if (event.type === 'engineError') note('!', event.detail);
  adopt(update(session, { ...event, now: performance.now() }));
}

function adopt({ state, effects }) {
  const changed = state !== session;
  const moved = state.moves !== session.moves || state.viewAt !== session.viewAt;
  session = state;
  if (moved) boardInput?.clearPreview();
  for (const effect of effects) {
    if (effect.type === 'startWorker') {
      note('#', `a fresh engine (${effect.generation})`);
      engine.start(effect.generation, effect.rule);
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
// The question is the page's own: a phone may suppress the browser's.
let asked = null;
function dispatchReplacing(event, question) {
  const trial = update(session, { ...event, now: performance.now() });
  const replaces = trial.state.moves !== session.moves || trial.state.width !== session.width;
  if (replaces && replacesGameInProgress(session)) {
    askFirst(event, question, event.type === 'newGame' ? 'Yes, a new game' : 'Yes, replace it');
    return;
  }
  adopt(trial);
}

function askFirst(event, question, yes) {
  asked = event;
  $('question-text').textContent = question;
  $('question-yes').textContent = yes;
  $('question').showModal();
  $('question-no').focus();
  render();
}

// The answer: yes carries the event out on the game as it is by then (the
// engine may have moved meanwhile); no, or Escape, keeps every stone.
function answer(yes) {
  const event = asked;
  asked = null;
  if ($('question').open) $('question').close();
  if (!event) return;
  if (yes) adopt(update(session, { ...event, now: performance.now() }));
  else dispatch({ type: 'dismissNotice' });
}

// ---- Drawing ----------------------------------------------------------------

function renderStatus() {
  const left = clockLeft(session, performance.now());
  $('clocks').hidden = left === null;
  if (left !== null) $('clocks').textContent = `Your clock ${clockText(left)} · Morvel has used ${clockText(morvelTime(session))}`;
  const phase = phaseOf(session);
  $('status').textContent = statusText(phase, performance.now(), namer(session));
  $('status').classList.toggle('alert', phase.kind === 'unavailable');
}

function renderNotice() {
  const name = namer(session);
  const notice = marks.preview
    ? { text: `Tap ${name(marks.preview)} again to play there.`, alert: false }
    : noticeText(session.notice, name);
  $('notice').textContent = notice ? notice.text : '';
  $('notice').title = notice ? notice.text : '';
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
  $('undo').disabled = s.moves.length === 0;
  $('pause').textContent = s.paused ? 'Go on' : 'Pause';
  $('rule').value = String(s.rule);
  $('width').value = String(s.width);
  $('height').value = String(s.height);
  $('turn-time').value = String(s.turnSeconds);
  $('strength').value = String(s.strength);
  $('clock-minutes').value = String(s.clockMinutes);
  $('side').value = s.side;
  $('numbers').checked = s.showNumbers;
  $('forbidden-marks').checked = s.showForbidden;
  $('forbidden-marks-choice').hidden = s.rule !== RENJU;
  $('notation').value = s.notation;
  $('show-detail').checked = s.showDetail;
  $('show-line').checked = s.showLine;
  $('hint').disabled = s.side === 'watch' || s.side === 'analyse';
  $('resign').disabled = !replacesGameInProgress(s) || s.side === 'watch' || s.side === 'analyse';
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

// The numbered moves, black and white side by side, with Morvel's time for
// each of its moves; a move steps there when clicked.
// Rebuilt only when what it shows has changed: a rebuild between the press
// and the release of a button would swallow its click.
let listed = {};
function renderMoveList() {
  const s = session;
  const name = namer(s);
  const shown = viewedMoves(s).length;
  if (listed.moves === s.moves && listed.shown === shown && listed.notation === s.notation && listed.height === s.height) return;
  listed = { moves: s.moves, shown, notation: s.notation, height: s.height };
  const rows = [];
  for (let i = 0; i < s.moves.length; i += 2) {
    const row = document.createElement('tr');
    const number = document.createElement('th');
    number.scope = 'row';
    number.textContent = String(i / 2 + 1);
    row.append(number);
    for (const index of [i, i + 1]) {
      const cell = document.createElement('td');
      const move = s.moves[index];
      if (move) {
        const button = document.createElement('button');
        button.className = 'move';
        button.dataset.at = String(index + 1);
        button.textContent = name(move);
        if (Number.isFinite(move.ms)) {
          const time = document.createElement('small');
          time.textContent = ` ${(move.ms / 1000).toFixed(1)} s`;
          button.append(time);
        }
        if (index + 1 === shown) {
          button.setAttribute('aria-current', 'step');
          button.classList.add('current');
        }
        cell.append(button);
      }
      row.append(cell);
    }
    rows.push(row);
  }
  $('move-list').tBodies[0].replaceChildren(...rows);
  // The move on view kept in sight inside the list, without scrolling the page.
  const current = $('move-list').querySelector('.current');
  const area = $('move-list').parentElement;
  if (current) {
    const row = current.closest('tr');
    if (row.offsetTop < area.scrollTop || row.offsetTop + row.offsetHeight > area.scrollTop + area.clientHeight) {
      area.scrollTop = row.offsetTop - area.clientHeight / 2;
    }
  }
}

// The lines of the game when it has variations: each a button that shows
// it, the current one marked; the current variation can become the main
// line or go. Rebuilt only when the lines change, so that a click is not
// swallowed.
let listedVariations = null;
function renderVariations() {
  const s = session;
  $('variations').hidden = s.lines.length < 2;
  $('promote-line').disabled = $('delete-line').disabled = s.line === 0;
  const key = s.lines.length < 2 ? null : [s.lines, s.line, s.notation];
  if (listedVariations && key && key.every((part, i) => part === listedVariations[i])) return;
  listedVariations = key;
  if (!key) return;
  const name = namer(s);
  const items = s.lines.map((moves, index) => {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.className = 'line-choice';
    button.dataset.line = String(index);
    const from = index === 0 ? 0 : sharedLength(s.lines[0], moves);
    const first = moves.slice(from, from + 3).map(name).join(' ');
    button.textContent = index === 0
      ? `Main line, ${moves.length} moves`
      : `From move ${from + 1}: ${first}${moves.length > from + 3 ? ' …' : ''} (${moves.length} moves)`;
    if (index === s.line) button.setAttribute('aria-current', 'true');
    item.append(button);
    return item;
  });
  $('variation-list').replaceChildren(...items);
}

// Morvel's depth, score and line for the position on view, in the panel
// and as small numbered stones on the board.
function renderAnalysis(shown) {
  $('analysis').hidden = !shown;
  if (!shown) return;
  const name = namer(session);
  const person = session.side === 'black' || session.side === 'white' ? session.side : null;
  const who = shown.kind === 'hint' ? 'Hint' : shown.kind === 'analyse' ? 'Analysis' : 'Morvel';
  const depth = shown.depth === null || shown.depth === undefined ? '' : shown.depth === 0 ? ', decided at once' : `, depth ${shown.depth}`;
  const score = scoreText(shown.score, shown.colour, person);
  $('analysis-head').textContent = `${who}${depth}${score ? `: ${score}` : ''}${shown.live ? ' …' : ''}`;
  const searching = shown.searching ? ` (searching ${name(shown.searching)})` : '';
  $('analysis-line').textContent = shown.line.length ? `Line ${lineText(shown.line, name)}${searching}` : searching.trim();
  $('analysis-lost').textContent = shown.lost && shown.lost.length ? `Lost: ${lineText(shown.lost, name)}` : '';
  renderBestLines(shown, name, person);
}

// Several best lines (analysis mode asks for three): each with its score and
// first moves; in analysis mode a line's first move is a button that plays it.
// Rebuilt only when the lines change, so that a click is not swallowed.
let listedLines = null;
function renderBestLines(shown, name, person) {
  const lines = shown.lines && shown.lines.length > 1 ? shown.lines : null;
  const key = lines ? JSON.stringify([lines, session.notation, session.side]) : null;
  if (key === listedLines) return;
  listedLines = key;
  const items = (lines ?? []).map((line) => {
    const item = document.createElement('li');
    const [first, ...rest] = line.line;
    if (first && session.side === 'analyse') {
      const button = document.createElement('button');
      button.className = 'line-move';
      button.dataset.x = String(first.x);
      button.dataset.y = String(first.y);
      button.textContent = name(first);
      button.title = `Play ${name(first)}`;
      item.append(button);
    } else if (first) {
      item.append(name(first));
    }
    item.append(` ${lineText(rest.slice(0, 4), name)}${rest.length > 4 ? ' …' : ''}`);
    const score = document.createElement('small');
    score.textContent = ` ${scoreText(line.score, shown.colour, person)}`;
    item.append(score);
    return item;
  });
  $('analysis-lines').replaceChildren(...items);
  $('analysis-lines').hidden = !lines;
}

// The line's moves not yet on the board, numbered from the position on
// view, in the colours of the sides that would play them.
function ghostsOf(shown, moves) {
  if (!shown || !session.showLine) return [];
  const taken = new Set(moves.map((m) => `${m.x},${m.y}`));
  const other = shown.colour === 'black' ? 'white' : 'black';
  return shown.line
    .map((p, i) => ({ ...p, colour: i % 2 === 0 ? shown.colour : other, number: shown.from + i + 1 }))
    .filter((g) => !taken.has(`${g.x},${g.y}`));
}

function renderResult() {
  const banner = resultBanner(phaseOf(session), namer(session));
  $('result').hidden = !banner;
  document.body.classList.toggle('has-result', Boolean(banner));
  if (banner) {
    $('result-title').textContent = banner.title;
    $('result-detail').textContent = banner.detail;
  }
}

function render() {
  const s = session;
  const moves = viewedMoves(s);
  const game = { width: s.width, height: s.height, rule: s.rule, moves };
  const { w, h } = boardSize(s.width, s.height);
  $('board').style.setProperty('--board-aspect', String(w / h));
  $('board').style.setProperty('--board-units', String(w));
  renderResult();
  const labelSize = labelSizeFor($('board').getBoundingClientRect().width / w);
  $('board').dataset.labelSize = String(labelSize);
  const shown = shownAnalysis(s);
  renderAnalysis(shown);
  renderBoard($('board'), {
    width: s.width, height: s.height, notation: s.notation, moves, showNumbers: s.showNumbers, winLine: resultOf(game).line,
    hint: s.hint && s.hint.at === moves.length ? s.hint.point : null,
    preview: marks.preview, cursor: marks.cursor, toMove: colourToMove(game), labelSize,
    ghosts: ghostsOf(shown, moves), searching: shown && shown.live ? shown.searching : null, lost: shown ? shown.lost : [],
    forbidden: s.showForbidden
      ? forbiddenPoints(game).map((p) => ({ ...p, title: `Forbidden for black: ${SHAPE_NAMES[p.shape]}` }))
      : [],
  });
  renderControls();
  renderMoveList();
  renderVariations();
  renderNotice();
  renderStatus();
}

// ---- Controls ----------------------------------------------------------------

function fillSizes() {
  for (const id of ['width', 'height']) {
    for (let n = MIN_SIDE; n <= MAX_SIDE; ++n) $(id).append(new Option(String(n), String(n)));
  }
  for (const [rule, label] of RULE_LABELS) $('rule').append(new Option(label, String(rule)));
  for (const [strength, label] of STRENGTH_NAMES) $('strength').append(new Option(label, String(strength)));
}

// The local date as SGF writes dates.
function today() {
  const now = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

function showRecord(text) {
  $('record-text').value = text;
  $('records').open = true;
  navigator.clipboard?.writeText(text).catch(() => {});
}

function bindControls() {
  const click = (id, type, fields = () => ({})) => $(id).addEventListener('click', () => dispatch({ type, ...fields() }));
  const change = (id, type, fields) => $(id).addEventListener('change', () => dispatch({ type, ...fields() }));
  $('new-game').addEventListener('click', () => dispatchReplacing(
    { type: 'newGame' }, 'Start a new game? The game in progress will be lost.'));
  $('resign').addEventListener('click', () => askFirst({ type: 'resign' }, 'Resign this game? Morvel wins it.', 'Yes, resign'));
  $('question-yes').addEventListener('click', () => answer(true));
  $('question-no').addEventListener('click', () => answer(false));
  $('question').addEventListener('close', () => answer(false));
  click('undo', 'undo');
  click('hint', 'hint');
  click('pause', 'pause');
  click('play-on', 'playOn');
  click('first', 'step', () => ({ to: 0 }));
  click('previous', 'step', () => ({ to: viewedMoves(session).length - 1 }));
  click('next', 'step', () => ({ to: viewedMoves(session).length + 1 }));
  click('last', 'step', () => ({ to: session.moves.length }));
  click('result-new-game', 'newGame');
  click('result-review', 'step', () => ({ to: 0 }));
  change('numbers', 'setNumbers', () => ({ on: $('numbers').checked }));
  change('forbidden-marks', 'setForbiddenMarks', () => ({ on: $('forbidden-marks').checked }));
  change('notation', 'setNotation', () => ({ notation: $('notation').value }));
  change('show-detail', 'setDetail', () => ({ on: $('show-detail').checked }));
  change('show-line', 'setLine', () => ({ on: $('show-line').checked }));
  $('move-list').addEventListener('click', (event) => {
    const move = event.target.closest('button.move');
    if (move) dispatch({ type: 'step', to: Number(move.dataset.at) });
  });
  // PageUp and PageDown step through the game, Home and End go to its
  // start and end, wherever the keyboard is but in a form control; the
  // arrow keys step too, except on the board, where they move its cursor.
  document.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const shown = viewedMoves(session).length;
    const to = { PageUp: shown - 1, PageDown: shown + 1, Home: 0, End: session.moves.length }[event.key] ??
      (event.target.closest && event.target.closest('#board') ? undefined : { ArrowLeft: shown - 1, ArrowRight: shown + 1 }[event.key]);
    if (to === undefined || (event.target.closest && event.target.closest('input, select, textarea, dialog'))) return;
    dispatch({ type: 'step', to });
    event.preventDefault();
  });
  $('variation-list').addEventListener('click', (event) => {
    const choice = event.target.closest('button.line-choice');
    if (choice) dispatch({ type: 'chooseLine', index: Number(choice.dataset.line) });
  });
  click('promote-line', 'promoteLine');
  $('delete-line').addEventListener('click', () => askFirst({ type: 'deleteLine' }, 'Delete this line of the game?', 'Yes, delete it'));
  change('turn-time', 'setTime', () => ({ seconds: Number($('turn-time').value) }));
  change('strength', 'setStrength', () => ({ strength: Number($('strength').value) }));
  change('clock-minutes', 'setClock', () => ({ minutes: Number($('clock-minutes').value) }));
  $('analysis-lines').addEventListener('click', (event) => {
    const move = event.target.closest('button.line-move');
    if (move) dispatch({ type: 'place', point: { x: Number(move.dataset.x), y: Number(move.dataset.y) } });
  });
  change('side', 'setSide', () => ({ side: $('side').value }));
  const resize = () => dispatchReplacing(
    { type: 'setSize', width: Number($('width').value), height: Number($('height').value) },
    'A new board size starts a new game. Replace the game in progress?');
  $('rule').addEventListener('change', () => dispatchReplacing(
    { type: 'setRule', rule: Number($('rule').value) },
    'A new rule starts a new game. Replace the game in progress?'));
  $('width').addEventListener('change', resize);
  $('height').addEventListener('change', resize);
  $('game-list').addEventListener('change', () => dispatchReplacing(
    { type: 'chooseGame', index: Number($('game-list').value) },
    'Replace the game in progress with this game of the record?'));
  $('load').addEventListener('click', () => dispatchReplacing(
    { type: 'loadRecord', text: $('record-text').value },
    'Replace the game in progress with the record?'));
  $('copy-sgf').addEventListener('click', () => showRecord(writeSgf(gameRecord(session, today()))));
  $('copy-moves').addEventListener('click', () => showRecord(writeMoveList(session, session.notation)));
  $('copy-link').addEventListener('click', () => {
    const game = { width: session.width, height: session.height, rule: session.rule, moves: session.moves };
    showRecord(`${location.href.split('#')[0]}#${writeLink(game, session.viewAt)}`);
  });
  // Showing the record is an action too: the last action's notice goes.
  for (const id of ['copy-sgf', 'copy-moves', 'copy-link']) $(id).addEventListener('click', () => dispatch({ type: 'dismissNotice' }));
  window.addEventListener('hashchange', openLinkInAddress);
  $('save-sgf').addEventListener('click', () => {
    dispatch({ type: 'dismissNotice' });
    const file = new Blob([writeSgf(gameRecord(session, today()))], { type: 'application/x-go-sgf' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = `morvel-${today()}.sgf`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });
  $('open-file').addEventListener('change', () => {
    const [file] = $('open-file').files;
    $('open-file').value = '';
    if (file) openFile(file);
  });
  const board = $('board');
  board.addEventListener('dragover', (event) => {
    if (![...(event.dataTransfer?.types ?? [])].includes('Files')) return;
    event.preventDefault();
    board.classList.add('dropping');
  });
  board.addEventListener('dragleave', () => board.classList.remove('dropping'));
  board.addEventListener('drop', (event) => {
    board.classList.remove('dropping');
    const file = event.dataTransfer?.files?.[0];
    if (!file) return;
    event.preventDefault();
    openFile(file);
  });
}

// A file opened or dropped is read as a record pasted into the box would
// be. A game record is a few kilobytes: a larger file is no record.
const FILE_LIMIT = 1 << 20;
async function openFile(file) {
  if (file.size > FILE_LIMIT) {
    dispatch({ type: 'loadRecord', text: '', tooLarge: file.size });
    return;
  }
  const text = await file.text();
  dispatchReplacing({ type: 'loadRecord', text }, `Replace the game in progress with the game of ${file.name}?`);
}

// A game in the address (a link someone sent): opened, and then taken out
// of the address, so that a reload shows the game as it went on.
function openLinkInAddress() {
  if (location.hash.length <= 1) return;
  const text = location.hash.slice(1);
  history.replaceState(null, '', location.href.split('#')[0]);
  dispatchReplacing({ type: 'openLink', text }, 'Open the game of the link in place of the game in progress?');
}

// ---- Start ----------------------------------------------------------------

function start() {
  fillSizes();
  bindControls();
  boardInput = attachInput($('board'), {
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
  openLinkInAddress();
  // The labels follow the board's size on the screen.
  new ResizeObserver(() => {
    const { w } = boardSize(session.width, session.height);
    if (String(labelSizeFor($('board').getBoundingClientRect().width / w)) !== $('board').dataset.labelSize) render();
  }).observe($('board'));
  setInterval(() => dispatch({ type: 'tick' }), TICK_MS);
}

start();
