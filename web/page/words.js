// What the page says: the status of a session, its notices and the reasons
// a record was refused, in words. The session and the records return points
// and reasons as data; only this module turns them into sentences, so that
// the page's notation and wording live in one place. Pure functions.

import { MAX_FAULTS } from './session.js';
import { pointName } from './notation.js';
import { EXACT_FIVE, FREE_STYLE, MAX_SIDE, MIN_SIDE, RENJU } from './rules.js';

// Every function that names a point takes `name`, a function from a point
// to its name in the notation the person chose (see `namer`); without it
// points are written as the protocol writes them.
const protocolName = (point) => pointName(point, 'protocol');

export function namer(session) {
  return (point) => pointName(point, session.notation, session.height);
}

const capital = (text) => text.charAt(0).toUpperCase() + text.slice(1);
const plural = (count, word) => `${count} ${word}${count === 1 ? '' : 's'}`;

// Renju's forbidden shapes (rules.js), as players name them.
export const SHAPE_NAMES = { overline: 'overline', doubleFour: 'double four', doubleThree: 'double three' };

// How black lost by a forbidden move, from the black move itself.
function forbiddenText(result, name) {
  return `black played a forbidden point (${SHAPE_NAMES[result.forbidden]}) at ${name(result.point)}, move ${result.atMove + 1}`;
}

function resultText(result, name) {
  if (result.forbidden) return `white wins: ${forbiddenText(result, name)}`;
  if (result.resigned) return `${result.winner} wins: ${result.resigned} resigned after move ${result.atMove + 1}`;
  if (result.lostOnTime) return `${result.winner} wins: ${result.lostOnTime} ran out of time after move ${result.atMove + 1}`;
  if (result.winner) {
    const line = result.line;
    return `${result.winner} wins with five in a row (${name(line[0])} to ${name(line[line.length - 1])}) at move ${result.atMove + 1}`;
  }
  return 'a draw: the board is full';
}

function faultText(cause, name) {
  switch (cause.kind) {
    case 'silent': return `did not answer in ${cause.seconds} s`;
    case 'crashed': return 'stopped';
    case 'refused': return `refused a command ("${cause.line}")`;
    case 'illegalMove': return `answered ${name(cause.point)}, which cannot be played there`;
    default: return 'failed';
  }
}

// The status line: what the session is doing. `now` in milliseconds, on
// the clock the session's events carry.
export function statusText(phase, now, name = protocolName) {
  const seconds = (started) => `${(Math.max(0, now - started) / 1000).toFixed(1)} s`;
  switch (phase.kind) {
    case 'unavailable': {
      const { cause, detail } = phase.failure;
      if (cause === 'unsupported') return `This browser cannot run Morvel: it needs ${detail}.`;
      if (cause === 'faults') {
        return `The engine failed ${MAX_FAULTS} times in a row (it ${faultText(detail, name)}): New game or a reload starts it again.`;
      }
      return 'The engine could not be loaded: reload the page to try again.';
    }
    case 'thinking': {
      const looking = phase.viewAt === null ? '' : ` You are looking at move ${phase.viewAt} of ${phase.total}.`;
      const pausing = phase.pausing ? ' The game pauses after this move.' : '';
      return `Morvel is thinking… ${seconds(phase.started)}.${pausing}${looking}`;
    }
    case 'hinting':
      return `Morvel looks for a hint… ${seconds(phase.started)}.`;
    case 'analysing':
      return `Morvel analyses the position… ${seconds(phase.started)}.`;
    case 'waiting':
      if (phase.loadedBefore) {
        return { hint: 'Morvel looks for a hint…', analyse: 'Morvel analyses the position…', move: 'Morvel is thinking…' }[phase.request];
      }
      return { hint: 'Loading the engine… the hint follows.', analyse: 'Loading the engine… the analysis follows.',
        move: 'Loading the engine… Morvel moves once it is ready.' }[phase.request];
    case 'onView': {
      const record = phase.review ? 'Record: ' : '';
      if (phase.at === phase.total && phase.review) {
        const end = phase.result.over ? resultText(phase.result, name) : `${phase.toMove} to move`;
        return `Record of ${plural(phase.total, 'move')}: ${end}. ${playOnAdvice(phase)}`.trim();
      }
      const where = `${record}move ${phase.at} of ${phase.total}`;
      const end = phase.result.over ? `: ${resultText(phase.result, name)}.` : '.';
      return `${capital(where)}${end} ${playOnAdvice(phase)}`.trim();
    }
    case 'over': {
      const { result, by } = phase;
      if (!result.winner) return 'The board is full: a draw.';
      const who = by === 'you' ? 'You win' : by === 'morvel' ? 'Morvel wins' : `${capital(result.winner)} wins`;
      if (result.forbidden) return `${who}: ${forbiddenText(result, name)}.`;
      if (result.resigned) return `${who}: ${by === 'morvel' ? 'you' : result.resigned} resigned after move ${result.atMove + 1}.`;
      if (result.lostOnTime) return `${who}: ${by === 'morvel' ? 'your' : `${result.lostOnTime}'s`} time ran out after move ${result.atMove + 1}.`;
      return `${who}: five in a row at move ${result.atMove + 1}.`;
    }
    case 'paused':
      return `Paused at move ${phase.at}: Go on lets Morvel continue.`;
    case 'yourMove':
      if (phase.analysing) {
        const where = phase.at === phase.total ? '' : ` (move ${phase.at} of ${phase.total})`;
        return `Analysis: ${phase.colour} to move${where}; place a stone for either side.`;
      }
      return `Your move (${phase.colour}).${phase.loading ? ' The engine is loading.' : ''}`;
    default:
      return '';
  }
}

// The end of a game as it stands out above the board: { title, detail },
// or null while the game on view goes on.
export function resultBanner(phase, name = protocolName) {
  const result = phase.kind === 'over' || (phase.kind === 'onView' && phase.at === phase.total) ? phase.result : null;
  if (!result || !result.over) return null;
  const line = result.line;
  const detail = result.forbidden
    ? `${capital(forbiddenText(result, name))}.`
    : result.resigned
      ? `${capital(result.resigned)} resigned after move ${result.atMove + 1}.`
    : result.lostOnTime
      ? `${capital(result.lostOnTime)}'s time ran out after move ${result.atMove + 1}.`
    : result.winner
      ? `Five in a row from ${name(line[0])} to ${name(line[line.length - 1])}, at move ${result.atMove + 1}.`
      : 'The board is full.';
  let title = result.winner ? `${capital(result.winner)} wins` : 'A draw';
  if (phase.kind === 'over' && phase.by === 'you') title = 'You win!';
  if (phase.kind === 'over' && phase.by === 'morvel') title = 'Morvel wins';
  return { title, detail: phase.kind === 'onView' ? `Record: ${detail.charAt(0).toLowerCase()}${detail.slice(1)}` : detail };
}

function playOnAdvice(phase) {
  if (phase.result.over) return '';
  if (phase.watching) return 'Play on from here lets Morvel go on.';
  return phase.yours ? 'Click a point to play on from here.' : 'Play on from here lets Morvel move.';
}

function illegalText(reason, where, width, height) {
  if (reason === 'offBoard') return `${where} is off the ${width}x${height} board`;
  if (reason === 'taken') return `${where} is already taken`;
  return 'the game is already over';
}

// A piece of a refused record as the notice quotes it: printable, and short,
// whatever was pasted (a binary file holds thousands of odd characters).
const QUOTE_LIMIT = 24;
export function quoted(text) {
  const printable = [...String(text)].map((c) => (/[\p{L}\p{N}\p{P}\p{S} ]/u.test(c) ? c : '\uFFFD'));
  return printable.length > QUOTE_LIMIT ? `${printable.slice(0, QUOTE_LIMIT).join('')}…` : printable.join('');
}

// A refused record's reason: where in the record, then what.
export function recordErrorText(reason, name = protocolName) {
  // Records read line by line name the line; SGF's syntax names the column too.
  const lineOnly = reason.line && !reason.column ? `line ${reason.line}` : '';
  const place = [reason.game ? `game ${reason.game}` : '', lineOnly, reason.move ? `move ${reason.move}` : '']
    .filter(Boolean).join(', ');
  const at = reason.line && reason.column ? ` at line ${reason.line}, column ${reason.column}` : '';
  const sgfMove = reason.value !== undefined ? `${reason.colour}[${quoted(reason.value)}]` : null;
  const what = (() => {
    switch (reason.kind) {
      case 'empty': return 'there is nothing in the box';
      case 'badLink': return `the link's ${reason.field} cannot be read`;
      case 'tooLarge': return `a file of ${Math.round(reason.bytes / 1024)} KB is no game record`;
      case 'psqHeader': return 'no Piskvorky header ("Piskvorky 15x15, ...") on the first line';
      case 'moveNumber': return `move number ${reason.number} out of order`;
      case 'noMoves': return reason.games > 1 ? 'none of its games has a move' : 'it holds no moves';
      case 'noGame': return 'it holds no game';
      case 'emptyGame': return `a game with no node${at}`;
      case 'unclosedValue': return `a value without its closing ]${at}`;
      case 'unclosedGame': return `a game that never closes${at}`;
      case 'unexpected': return `an unexpected "${quoted(reason.char)}"${at}`;
      case 'lowerCaseProperty': return `"${quoted(reason.name)}" is no property: SGF properties are upper case${at}`;
      case 'noValue': return `property ${quoted(reason.name)} without a value${at}`;
      case 'rule': return `game ${reason.game} was played under the rule "${quoted(reason.rule)}", which Morvel does not play`;
      case 'notGomoku': return `GM[${quoted(reason.value)}] is ${reason.value.trim() === '1' ? 'a game of Go' : 'another game'}, not five in a row`;
      case 'badSize': return `SZ[${quoted(reason.value)}] is no board size`;
      case 'sizeRange': return `a ${reason.width}x${reason.height} board is outside ${MIN_SIDE}..${MAX_SIDE}`;
      case 'setup': return `${reason.property} sets stones up without an order of moves, which cannot be played on`;
      case 'bothColours': return 'one node holds both a black and a white move';
      case 'wrongColour': return `${reason.colour} plays where ${reason.expected} is to move`;
      case 'notAPoint': return `${sgfMove} is no point (a pass has no place here)`;
      case 'notAMove': return `"${quoted(reason.token)}" is no move (write h8 or 7,7)`;
      case 'mixedNotation':
        return `"${quoted(reason.token)}" is written otherwise than the moves before it (${reason.notation === 'board' ? 'as h8' : 'as x,y'}): one form throughout`;
      case 'offBoard':
        return sgfMove
          ? `${sgfMove} lies off the ${reason.width}x${reason.height} board`
          : illegalText('offBoard', reason.token !== undefined ? quoted(reason.token) : name(reason.point), reason.width, reason.height);
      case 'taken':
      case 'over':
        return illegalText(reason.kind, reason.token !== undefined ? quoted(reason.token) : name(reason.point));
      default: return 'it cannot be read';
    }
  })();
  return place ? `${place}: ${what}` : what;
}

// A notice: { text, alert } for what the last event did, or null.
export function noticeText(notice, name = protocolName) {
  if (!notice) return null;
  switch (notice.kind) {
    case 'refused':
      if (notice.reason === 'over') return { text: 'The game is over: New game starts another, Undo takes moves back.', alert: true };
      if (notice.reason === 'forbidden') return { text: `Forbidden for black: ${SHAPE_NAMES[notice.shape]}.`, alert: true };
      if (notice.reason === 'renjuOpening') return { text: `Under renju black opens at the centre point, ${name(notice.centre)}.`, alert: true };
      return { text: `Not there: ${illegalText(notice.reason, name(notice.point))}.`, alert: true };
    case 'watching':
      return { text: 'Morvel plays both sides: choose a side to play.', alert: true };
    case 'notYourTurn':
      return {
        // Stepped back, the status already says how to go on from here.
        text: notice.stepped ? 'Morvel is to move here, not you.' : 'It is Morvel\'s move.',
        alert: true,
      };
    case 'cannotResign':
      return { text: 'There is no game of yours in play to resign.', alert: true };
    case 'tooManyLines':
      return { text: 'This game has as many variations as the page keeps: delete one to start another.', alert: true };
    case 'nothingToUndo':
      return { text: 'There is no move to undo.', alert: true };
    case 'hint': {
      const win = notice.forcedWin === null ? '' : ` You have a forced win: five in ${notice.forcedWin + 1} of your moves.`;
      const line = notice.line && notice.line.length > 1 ? `, line ${lineText(notice.line, name)}` : '';
      return { text: `Hint: ${name(notice.point)}${line}.${win}`, alert: false };
    }
    case 'hintLost':
      return {
        text: `The game is lost: Morvel sees a win for your opponent in ${notice.moves} of its moves whatever you play. The best try: block at ${name(notice.point)}.`,
        alert: true,
      };
    case 'morvelSeesLoss':
      return { text: `Morvel sees that it has lost: you can win in ${notice.moves} of your moves.`, alert: false };
    case 'morvelSeesWin':
      return { text: `Morvel sees a win: five in ${notice.moves + 1} of its moves.`, alert: false };
    case 'engineReplaced':
      return { text: `The engine ${faultText(notice.cause, name)}: a fresh engine takes over.`, alert: true };
    case 'loaded': {
      const which = notice.games > 1 ? ` Game ${notice.game} of ${notice.games}: choose another below.` : '';
      const read = { board: ' (moves read as h8)', protocol: ' (moves read as x,y from 0 at the top left)' }[notice.notation] ?? '';
      const rule = { [EXACT_FIVE]: ', exactly five to win', [RENJU]: ', renju' }[notice.rule] ?? '';
      return { text: `Loaded ${plural(notice.count, 'move')} on ${notice.width}x${notice.height}${rule}${read}.${which}`, alert: false };
    }
    case 'recordRefused':
      return { text: `The record was not loaded: ${recordErrorText(notice.reason, name)}. The game is as it was.`, alert: true };
    default:
      return null;
  }
}

// The rules as the rule setting names them.
export const RULE_LABELS = new Map([[FREE_STYLE, 'Free style'], [EXACT_FIVE, 'Standard \u2014 exactly five'], [RENJU, 'Renju']]);

export function lineText(line, name = protocolName) {
  return line.map(name).join(' ');
}

// A score in words, from the person's side when playing (Morvel's scores
// are turned round), or from the side to move when analysing. `thinker` is
// the colour the engine thought for; `person` the person's colour, or null
// when analysing.
export function scoreText(score, thinker, person) {
  if (!score) return '';
  const other = thinker === 'black' ? 'white' : 'black';
  const who = (colour) => {
    if (person === null) return { subject: capital(colour), its: 'its' };
    return colour === person ? { subject: 'you', its: 'your', can: true } : { subject: 'Morvel', its: 'its' };
  };
  if (score.mate !== undefined) {
    const winner = score.mate > 0 ? thinker : other;
    const moves = score.mate > 0 ? (score.mate + 1) / 2 : -score.mate / 2;
    const w = who(winner);
    return `${w.subject} ${w.can ? 'can win' : 'wins'} in ${Math.ceil(moves)} of ${w.its} moves`;
  }
  const seenBy = person === null ? thinker : person;
  const value = seenBy === thinker ? score.value : -score.value;
  const side = person === null ? ` for ${thinker}` : ' for you';
  return `score ${value > 0 ? '+' : ''}${value}${side}`;
}

// A clock's time as minutes and seconds, "4:05".
export function clockText(ms) {
  const seconds = Math.ceil(Math.max(0, ms) / 1000);
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, '0')}`;
}
