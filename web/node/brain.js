// The node host of the engine: a brain that a manager starts by its path,
// reading the protocol on standard input and answering on standard output.
// Input is handed to the engine as it arrives, so the brain answers each
// line at once; replies are written synchronously, so each is out before the
// next piece of input is read. The brain ends with status 0 at END, at the
// end of input, and when the manager closes its output.
/* global Module, HEAPU8 */
Module.morvelWrite = (bytes) => {
  const fs = require('fs');
  let written = 0;
  while (written < bytes.length) {
    try {
      written += fs.writeSync(1, bytes, written, bytes.length - written);
    } catch (error) {
      if (error.code === 'EAGAIN') continue;  // a full pipe: the reader catches up
      return -1;  // EPIPE and the like: nobody reads our replies any more
    }
  }
  return 0;
};

Module.onRuntimeInitialized = () => {
  // A manager tells the rule only after START: free style's code is warmed.
  Module._startSession(0);
  const buffer = Module._inputBuffer();
  const room = Module._inputBufferSize();
  const finish = () => process.exit(0);
  process.stdin.on('data', (chunk) => {
    for (let at = 0; at < chunk.length; at += room) {
      const piece = chunk.subarray(at, Math.min(chunk.length, at + room));
      HEAPU8.set(piece, buffer);
      if (Module._feedInput(piece.length)) finish();
    }
  });
  process.stdin.on('end', () => {
    Module._endInput();
    finish();
  });
  process.stdin.on('error', () => {
    Module._endInput();
    finish();
  });
};
