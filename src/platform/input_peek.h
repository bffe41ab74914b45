#pragma once
// Standard input read without blocking, for a brain that looks for a stop
// while it thinks. Only a live stream (a pipe, a socket, a terminal) is
// looked at: a file's bytes are all there from the start, and reading ahead
// in it would only act on commands before their turn.
#include <cstddef>

namespace morvel {

// Whether standard input is a live stream that readInputNow can look at.
bool inputIsLive();

// Reads what standard input holds now, at most capacity bytes, without
// waiting: the number read, 0 when nothing is waiting, -1 once the input
// has ended (or cannot be read).
long readInputNow(char* buffer, std::size_t capacity);

}  // namespace morvel
