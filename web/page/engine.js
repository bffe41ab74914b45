// The page's side of the engine: one web worker at a time running the
// brain, spoken to in protocol lines. Every worker has a generation, and
// everything it reports carries it, so that the session can tell a late
// report of an ended worker from the current one's. What the lines mean for
// the game is the session's business.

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
  // onEvent({ type: 'engineReady' | 'engineLine' | 'engineError', generation, line?, detail? });
  // onSend(text) and onLine(line) for the page's transcript.
  constructor({ onEvent, onSend = () => {} }) {
    this.onEvent = onEvent;
    this.onSend = onSend;
    this.worker = null;
    this.generation = 0;
    this.partial = '';
  }

  // A fresh worker of the given generation in place of any other, for a game
  // under the rule (rules.js), whose code it warms up before it is ready.
  start(generation, rule = 0) {
    this.end();
    this.generation = generation;
    this.partial = '';
    let worker;
    try {
      worker = new Worker(rule ? `engine-worker.js?rule=${rule}` : 'engine-worker.js');
    } catch (error) {
      // A page opened from a file, or a host that forbids workers: reported
      // as a failed start, after the transition that asked for it.
      queueMicrotask(() => this.onEvent({ type: 'engineError', generation, detail: String(error) }));
      return;
    }
    this.worker = worker;
    const report = (event) => {
      if (worker === this.worker) this.onEvent({ ...event, generation });
    };
    worker.onmessage = ({ data }) => {
      if (data.ready) report({ type: 'engineReady' });
      if (data.failed !== undefined) report({ type: 'engineError', detail: String(data.failed) });
      if (data.output !== undefined) this.receive(data.output, report);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      report({ type: 'engineError', detail: event.message || 'an error in the engine\'s worker' });
    };
  }

  // Ends the worker at once, whatever it is doing.
  end() {
    if (this.worker) this.worker.terminate();
    this.worker = null;
  }

  send(generation, text) {
    if (!this.worker || generation !== this.generation) return;
    this.onSend(text);
    this.worker.postMessage({ input: text });
  }

  receive(text, report) {
    const lines = (this.partial + text).split('\n');
    this.partial = lines.pop();
    for (const line of lines) report({ type: 'engineLine', line: line.replace(/\r$/, '') });
  }
}
