#include <iostream>

#include "platform/console.h"
#include "protocol/command_loop.h"
#include "protocol/input_poll.h"

int main() {
  morvel::prepareConsole();
  std::ios::sync_with_stdio(false);
  // A stop (or END) sent while Morvel thinks is read at once, not after the move.
  morvel::installInputPoll(std::cin);
  return morvel::runCommandLoop(std::cin, std::cout);
}
