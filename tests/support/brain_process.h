#pragma once
// Runs the real brain binary on a scripted input, the way a manager does.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace morvel::testing {

// The brain under test: MORVEL_BRAIN when set (another build of it, such as
// the node brain of the web build), else the one this build made.
inline std::string brainPath() {
  const char* chosen = std::getenv("MORVEL_BRAIN");
  return chosen != nullptr && *chosen != '\0' ? chosen : MORVEL_BRAIN_PATH;
}

struct BrainRun {
  std::string output;
  int exitStatus = -1;
};

// The output and exit status of a shell command line.
inline BrainRun runCommand(const std::string& command) {
  BrainRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// outputTail goes after the brain's command line, e.g. "| head -c 0" for a
// manager that closes the pipe at once; the exit status is the brain's own.
inline BrainRun runBrain(const std::string& input, const std::string& args = "", const std::string& outputTail = "") {
  char path[] = "/tmp/morvel-script-XXXXXX";
  const int fd = mkstemp(path);
  BrainRun run;
  if (fd < 0) return run;
  close(fd);
  { std::ofstream(path, std::ios::binary) << input; }
  const std::string brain = "timeout 60 " + brainPath() + " " + args + " < " + path;
  const std::string command =
      outputTail.empty() ? brain : "bash -c 'set -o pipefail; " + brain + " " + outputTail + "'";
  run = runCommand(command);
  unlink(path);
  return run;
}

// Runs the brain with its input through a pipe, written in parts: each
// part is written whole, then the writer waits pauseMs before the next, as
// a board program does between a request and its user's next click.
struct PacedPart {
  std::string text;
  int pauseMs = 0;
};
inline BrainRun runBrainPaced(const std::vector<PacedPart>& parts) {
  std::vector<std::string> paths;
  std::string writer = "{ ";
  for (const PacedPart& part : parts) {
    char path[] = "/tmp/morvel-part-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    close(fd);
    { std::ofstream(path, std::ios::binary) << part.text; }
    paths.push_back(path);
    writer += "cat " + std::string(path) + "; sleep " + std::to_string(part.pauseMs / 1000.0) + "; ";
  }
  writer += "}";
  BrainRun run;
  const std::string command = "bash -c '" + writer + " | timeout 60 " + brainPath() + "'";
  run = runCommand(command);
  for (const auto& path : paths) unlink(path.c_str());
  return run;
}

}  // namespace morvel::testing
