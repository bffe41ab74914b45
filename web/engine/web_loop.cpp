// The engine for hosts that cannot block on input: a node brain and a web
// worker. The host copies the input it receives into inputBuffer() and calls
// feedInput(); each reply is handed back, whole and flushed, through
// hostWrite, which the host defines (web/node/brain.js, the worker glue).
// Nothing here knows which host it runs in.
#include <emscripten/emscripten.h>

#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "protocol/command_loop.h"
#include "think/warm_up.h"

// 0 when the host took the bytes, -1 when its output is gone (a manager
// that closed the pipe).
EM_JS(int, hostWrite, (const char* bytes, int size), { return Module.morvelWrite(HEAPU8.subarray(bytes, bytes + size)); });

namespace {

// Collects a reply and hands it to the host at each flush, which the loop
// does after every command.
class HostBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) pending_.push_back(static_cast<char>(c));
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending_.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    if (pending_.empty()) return 0;
    const int status = hostWrite(pending_.data(), static_cast<int>(pending_.size()));
    pending_.clear();
    return status;
  }

 private:
  std::string pending_;
};

constexpr int kInputBufferSize = 1 << 16;
char input[kInputBufferSize];
HostBuffer hostBuffer;
std::ostream hostOut(&hostBuffer);
std::optional<morvel::CommandLoop> loop;

}  // namespace

extern "C" {

// Where the host puts the next piece of input, and how much fits.
EMSCRIPTEN_KEEPALIVE char* inputBuffer() { return input; }
EMSCRIPTEN_KEEPALIVE int inputBufferSize() { return kInputBufferSize; }

// Starts a fresh protocol session, with the engine's code warmed up first
// so that the first move is thought at the speed of the later ones: the
// code of the rule the host expects (an INFO rule value, 0 when it cannot
// know, as a manager's brain cannot).
EMSCRIPTEN_KEEPALIVE void startSession(int expectedRule) {
  // A browser coarsens its clock, and the think step must time its
  // placements for long enough on such a clock.
  morvel::installClock(morvel::withMeasuredStep(morvel::systemClock()));
  morvel::GameRule rule = morvel::GameRule::freeStyle;
  morvel::gameRuleOf(expectedRule, rule);
  morvel::warmUp(morvel::kWarmUpMilliseconds, rule);
  hostOut.clear();
  loop.emplace(hostOut);
}

// Carries out every command that the size bytes in inputBuffer() complete;
// 1 once the session has ended (END, or the output is gone), else 0.
EMSCRIPTEN_KEEPALIVE int feedInput(int size) {
  return loop->feed(std::string_view(input, static_cast<std::size_t>(size))) == morvel::LoopStatus::End ? 1 : 0;
}

// The input has ended; carries out what is left. Always ends the session.
EMSCRIPTEN_KEEPALIVE void endInput() {
  while (loop->endInput() == morvel::LoopStatus::Continue) {
  }
}
}
