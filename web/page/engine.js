// The page's side of the engine: one web worker running the brain, spoken
// to in protocol lines. The client knows the protocol's replies by shape
// only; what they mean for the game is the app's business.

// The smallest module with an instruction of the final SIMD set
// (i8x16.popcnt): a browser that validates it runs the engine, which is built
// with SIMD.
const SIMD_PROBE = new Uint8Array([
  0, 97, 115, 109, 1, 0, 0, 0, // magic and version
  1, 5, 1, 96, 0, 1, 123, // one type: () -> v128
  3, 2, 1, 0, // one function of that type
  10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11, // i32.const 0, i8x16.splat, i8x16.popcnt
]);

// Why this browser cannot run the engine, or null when it can.
export function missingForEngine() {
  if (typeof WebAssembly !== 'object' || typeof Worker !== 'function') return 'WebAssembly and web workers';
  if (!WebAssembly.validate(SIMD_PROBE)) return 'WebAssembly SIMD (Safari 16.4, Chrome 91, Firefox 89 or later)';
  return null;
}

export class EngineClient {
  // onLine(line) for every line the engine writes; onFault(reason) when the
  // worker dies or never loads.
  constructor({ onLine, onFault, onSend }) {
    this.onLine = onLine;
    this.onFault = onFault;
    this.onSend = onSend || (() => {});
    this.worker = null;
    this.partial = '';
  }

  // A fresh worker; resolves once its engine has loaded.
  start() {
    this.stop();
    const worker = new Worker('engine-worker.js');
    this.worker = worker;
    this.partial = '';
    return new Promise((resolve, reject) => {
      worker.onmessage = (event) => {
        if (worker !== this.worker) return;
        const { data } = event;
        if (data.ready) resolve();
        if (data.output !== undefined) this.receive(data.output);
      };
      worker.onerror = (event) => {
        event.preventDefault();
        if (worker !== this.worker) return;
        reject(new Error(event.message || 'the engine failed'));
        this.onFault(`the engine stopped (${event.message || 'an error in its worker'})`);
      };
    });
  }

  // Ends the worker at once, whatever it is doing.
  stop() {
    if (this.worker) this.worker.terminate();
    this.worker = null;
  }

  get running() {
    return this.worker !== null;
  }

  send(text) {
    this.onSend(text);
    this.worker.postMessage({ input: text });
  }

  receive(text) {
    const lines = (this.partial + text).split('\n');
    this.partial = lines.pop();
    for (const line of lines) this.onLine(line.replace(/\r$/, ''));
  }
}

// The lines that ask for a move after the given moves, with the engine's
// stones as owner 1: BOARD lists every stone in the order played.
export function boardCommand(moves, engineColourIndex) {
  const lines = moves.map((m, i) => `${m.x},${m.y},${i % 2 === engineColourIndex ? 1 : 2}`);
  return ['BOARD', ...lines, 'DONE'].join('\n') + '\n';
}

export function startCommand(width, height) {
  return width === height ? `START ${width}\n` : `RECTSTART ${width},${height}\n`;
}

// The time limits sent before every request: the turn time, and a match
// time that never binds before it.
export function timeCommands(turnSeconds) {
  return `INFO timeout_turn ${turnSeconds * 1000}\nINFO time_left 2147483647\n`;
}

// A move line "x,y", or null for any other line.
export function parseMoveLine(line) {
  const match = /^(\d+),(\d+)$/.exec(line.trim());
  return match ? { x: Number(match[1]), y: Number(match[2]) } : null;
}

// "MESSAGE n..." of a forced win: n moves of the opponent before the five.
export function parseWinMessage(line) {
  const match = /^MESSAGE (\d+)\.\.\./.exec(line.trim());
  return match ? Number(match[1]) : null;
}
