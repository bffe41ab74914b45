#pragma once
// Standard input and output as a manager's pipes: bytes in, bytes out, the
// same on every platform.

namespace morvel {

// Windows: binary mode on both streams, so that no CR LF translation changes
// what the brain reads or writes and a stray Ctrl-Z is no end of input.
// POSIX: a write to a closed pipe fails instead of killing the process, so
// that the command loop can end cleanly.
void prepareConsole();

}  // namespace morvel
