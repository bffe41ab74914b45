#pragma once
// What a native brain reads while it thinks. Morvel thinks on one thread and
// reads no command until its move is out, but a board program's Stop button
// ("move now") must end a think at once, and a board closing Morvel with END
// must not wait for the move. So the native brain's main installs a poll
// that the searches call with their deadline checks, at most once a
// millisecond: it takes whatever input has arrived, looks at each whole line
// for STOP, YXSTOP or END, and holds every byte for the command loop, which
// carries the held commands out, in order, after the move. An END ends the
// program at once, with no move, unless other commands wait before it.
#include <cstddef>
#include <istream>

#include "platform/clock.h"

namespace morvel {

// Installs the poll on in, the brain's standard input; only when that is a
// live stream (a pipe, a terminal), never a file. It keeps its pace by clock.
void installInputPoll(std::istream& in, ClockSource clock = systemClock());

// Bytes read during thinks that the command loop has not taken yet: copies
// at most capacity of them, in order, and returns how many.
std::size_t takeHeldInput(char* buffer, std::size_t capacity);

// Whether the input ended while Morvel thought: once the held bytes are
// taken, nothing more will come.
bool inputEndedDuringThink();

// Whether an END line came while Morvel thought, with no other command
// waiting before it: the program ends without the move.
bool endCameDuringThink();

}  // namespace morvel
