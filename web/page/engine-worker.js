// The engine in a web worker: protocol lines in, replies out, as a manager
// talks to a brain. The page sends { input: text }; the worker answers
// { ready: true } once the engine has loaded, { output: text } for every
// reply (flushed whole), and { ended: true } after END. A search blocks
// only this worker, never the page.
/* global importScripts, Module, HEAPU8 */
'use strict';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

self.Module = {
  morvelWrite(bytes) {
    self.postMessage({ output: decoder.decode(bytes) });
    return 0;
  },
  onRuntimeInitialized() {
    Module._startSession();
    self.postMessage({ ready: true });
  },
};

self.onmessage = (event) => {
  const bytes = encoder.encode(event.data.input);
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
};

importScripts('morvel-engine.js');
