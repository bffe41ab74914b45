#include <iostream>

#include "platform/console.h"
#include "protocol/command_loop.h"

int main() {
  morvel::prepareConsole();
  std::ios::sync_with_stdio(false);
  return morvel::runCommandLoop(std::cin, std::cout);
}
