#include "protocol/input_poll.h"

#include <cstring>
#include <string_view>

#include "platform/clock.h"
#include "platform/input_peek.h"
#include "protocol/input.h"
#include "protocol/parse.h"
#include "search/kernel/stop_signal.h"

namespace morvel {

namespace {

// Room for many commands; should more come during one think, the rest
// waits in the stream, still in order.
constexpr std::size_t kHeldCapacity = 1 << 16;
char held[kHeldCapacity];
std::size_t heldSize = 0;
std::size_t scannedTo = 0;  // the held lines before this were looked at
std::streambuf* input = nullptr;
bool inputEnded = false;
bool endSeen = false;
bool commandWaits = false;  // a held line with a command comes before any END
// Its own clock: a bench that fixes the search's clock still polls in time.
ClockSource pollClock{};
Ticks lastLook = 0;
Ticks lookInterval = 0;

std::string_view firstWord(std::string_view line) {
  std::size_t begin = 0;
  while (begin < line.size() && isBlank(static_cast<unsigned char>(line[begin]))) ++begin;
  std::size_t end = begin;
  while (end < line.size() && !isBlank(static_cast<unsigned char>(line[end]))) ++end;
  return line.substr(begin, end - begin);
}

// Bytes the stream has buffered come before those still in the descriptor.
void readWaitingBytes() {
  const std::streamsize buffered = input->in_avail();
  if (buffered > 0) {
    const std::size_t room = kHeldCapacity - heldSize;
    const std::size_t wanted = static_cast<std::size_t>(buffered) < room ? static_cast<std::size_t>(buffered) : room;
    heldSize += static_cast<std::size_t>(input->sgetn(held + heldSize, static_cast<std::streamsize>(wanted)));
    if (wanted < static_cast<std::size_t>(buffered)) return;
  }
  if (inputEnded || heldSize == kHeldCapacity) return;
  const long read = readInputNow(held + heldSize, kHeldCapacity - heldSize);
  if (read < 0) inputEnded = true;
  else heldSize += static_cast<std::size_t>(read);
}

bool newLineAsksToStop() {
  bool stop = false;
  for (std::size_t i = scannedTo; i < heldSize; ++i) {
    if (held[i] != '\n') continue;
    const std::string_view word = firstWord(std::string_view(held + scannedTo, i - scannedTo));
    scannedTo = i + 1;
    if (word.empty()) continue;
    // An END behind other commands waits its turn: those want the move
    // first, and their replies.
    if (equalsIgnoringCase(word, "END") && !commandWaits) endSeen = stop = true;
    if (equalsIgnoringCase(word, "STOP") || equalsIgnoringCase(word, "YXSTOP")) stop = true;
    commandWaits = true;
  }
  return stop;
}

// Reads what is waiting; whether a new line asks to stop (STOP, YXSTOP,
// END).
bool pollAtMostEveryMillisecond() {
  const Ticks now = pollClock.now();
  if (now - lastLook < lookInterval) return false;
  lastLook = now;
  readWaitingBytes();
  return newLineAsksToStop();
}

}  // namespace

void installInputPoll(std::istream& in, ClockSource clock) {
  if (!inputIsLive()) return;
  input = in.rdbuf();
  pollClock = clock;
  lookInterval = clock.ticksPerSecond / 1000;
  lastLook = clock.now() - lookInterval;
  stopRequestPoll = pollAtMostEveryMillisecond;
}

std::size_t takeHeldInput(char* buffer, std::size_t capacity) {
  const std::size_t taken = heldSize < capacity ? heldSize : capacity;
  std::memcpy(buffer, held, taken);
  std::memmove(held, held + taken, heldSize - taken);
  heldSize -= taken;
  scannedTo = scannedTo > taken ? scannedTo - taken : 0;
  if (heldSize == 0) commandWaits = false;
  return taken;
}

bool inputEndedDuringThink() { return inputEnded; }

bool endCameDuringThink() { return endSeen; }

}  // namespace morvel
