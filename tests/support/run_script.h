#pragma once
// A whole script through a fresh command loop, in-process: its output.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "protocol/command_loop.h"
#include "think/think_report.h"

namespace morvel::testing {

// The search's detail asked for in the script ends with it.
inline std::string runScript(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  EXPECT_EQ(runCommandLoop(in, out), 0);
  thinkDetail = 0;
  return out.str();
}

}  // namespace morvel::testing
