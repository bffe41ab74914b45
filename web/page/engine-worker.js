// The engine in a web worker: protocol lines in, replies out, as a manager
// talks to a brain. The page sends { input: text }; the worker answers
// { ready: true } once the engine's runtime has started, { output: text }
// for every reply (flushed whole), { failed: reason } when the runtime
// cannot start or aborts, and { ended: true } after END. A search blocks
// only this worker, never the page.
/* global importScripts, Module, HEAPU8 */
'use strict';

const encoder = new TextEncoder();
const decoder = new TextDecoder();
// Input that arrives before the runtime is ready waits for it: the runtime's
// exports do not exist until then.
let ready = false;
const waiting = [];

function feed(text) {
  const bytes = encoder.encode(text);
  const buffer = Module._inputBuffer();
  const room = Module._inputBufferSize();
  for (let at = 0; at < bytes.length; at += room) {
    const piece = bytes.subarray(at, Math.min(bytes.length, at + room));
    HEAPU8.set(piece, buffer);
    if (Module._feedInput(piece.length)) {
      self.postMessage({ ended: true });
      return;
    }
  }
}

self.Module = {
  morvelWrite(bytes) {
    self.postMessage({ output: decoder.decode(bytes) });
    return 0;
  },
  onRuntimeInitialized() {
    // The page starts each worker for one rule (engine-worker.js?rule=1):
    // the warm-up runs that rule's code.
    Module._startSession(Number(new URL(self.location.href).searchParams.get('rule')) || 0);
    ready = true;
    self.postMessage({ ready: true });
    while (waiting.length) feed(waiting.shift());
  },
  // A missing, refused or corrupt .wasm ends here, as does a trap later on.
  onAbort(reason) {
    self.postMessage({ failed: String(reason) });
  },
};

self.onmessage = (event) => {
  if (ready) feed(event.data.input);
  else waiting.push(event.data.input);
};

importScripts('morvel-engine.js');
