// Input that arrives in pieces: every split of a session must be answered
// exactly as the session sent at once, and no command may run before all of
// it has arrived.
#include "protocol/command_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/random.h"
#include "protocol/command_loop.h"
#include "think/think.h"

namespace morvel {
namespace {

// The replies to script fed in pieces of the given size (0: all at once),
// with the end of input told at the end.
std::string repliesInPieces(const std::string& script, std::size_t piece) {
  std::ostringstream out;
  CommandLoop loop(out);
  seedRandom(20261213);  // BEGIN draws from the generator as it stands
  const std::size_t step = piece == 0 ? script.size() + 1 : piece;
  for (std::size_t at = 0; at < script.size() && loop.status() == LoopStatus::Continue; at += step) {
    loop.feed(std::string_view(script).substr(at, step));
  }
  while (loop.endInput() == LoopStatus::Continue) {
  }
  return out.str();
}

class CommandReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installClock({[] { return Ticks{1'000'000}; }, 1'000'000'000});
    fixedSchedule = &schedule_;
  }
  void TearDown() override {
    fixedSchedule = nullptr;
    installClock(systemClock());
  }
  static constexpr FixedSchedule schedule_{200, 50, 6};
};

TEST_F(CommandReaderTest, EverySplitIsAnsweredAsTheWholeInput) {
  const std::string longWord(300, 'A');
  const std::vector<std::string> scripts = {
      "START 15\nINFO timeout_turn 1000\nTURN 7,7\nTURN 8,8\nABOUT\nEND\n",
      "start\n15\r\nRECTSTART 9,7\r\nBOARD\r\n3,3,2\r\n4,4,1\r\nDONE\r\nTURN 5,5\r\n",
      "PLAY 7,7\nHELLO\n" + longWord + "\nSTART " + longWord + "\nINFO " + longWord + " 5\nSTART 5\nBEGIN\n",
      "START 15\nBOARD\n7,7,1\n99,1,2\nx\nDONE\nBOARD\n1,1,1\n1,1,2\nDONE\nTURN 7,7",
      "START 15\nTURN 7,7\nBOARD\n7,7,1\n",
      "INFO\ntimeout_turn 900\nSTART 6\nTURN",
  };
  for (const std::string& script : scripts) {
    const std::string whole = repliesInPieces(script, 0);
    for (const std::size_t piece : {1u, 2u, 3u, 7u, 64u}) {
      EXPECT_EQ(repliesInPieces(script, piece), whole) << "pieces of " << piece << ": " << script;
    }
  }
}

// Each command is answered when its last byte arrives, not before.
TEST_F(CommandReaderTest, ACommandRunsOnlyOnceAllOfItHasArrived) {
  const struct {
    std::vector<const char*> pieces;  // all but the last leave the reply waiting
    const char* reply;
  } cases[] = {
      {{"STA", "RT", " 1", "5", "\n"}, "OK\n"},
      {{"START\n", "\n", "5 "}, "OK\n"},
      {{"ABOUT"}, nullptr},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    CommandLoop loop(out);
    for (std::size_t i = 0; i + 1 < c.pieces.size(); ++i) {
      loop.feed(c.pieces[i]);
      EXPECT_EQ(out.str(), "") << c.pieces[i];
    }
    loop.feed(c.pieces.back());
    if (c.reply == nullptr) {
      // A word is whole only at the blank after it, or at the end of input.
      EXPECT_EQ(out.str(), "");
      loop.endInput();
      EXPECT_EQ(out.str().substr(0, 20), "         Morvel v1.2");
    } else {
      EXPECT_EQ(out.str(), c.reply);
    }
  }
}

TEST_F(CommandReaderTest, AnInfoLineCountsOnlyOnceItEnds) {
  std::ostringstream out;
  CommandLoop loop(out);
  loop.feed("INFO time_left 9000");
  EXPECT_EQ(protocol.leftBudget, 0);
  loop.feed("0\n");
  EXPECT_EQ(protocol.leftBudget, counterFrequency() * (90000 - 500) / 1000);
}

TEST_F(CommandReaderTest, ABoardBlockWaitsForDone) {
  std::ostringstream out;
  CommandLoop loop(out);
  loop.feed("START 15\n");
  out.str("");
  for (const char* piece : {"BOA", "RD\n7,7,", "2\n8,8,1\n", "DON"}) {
    loop.feed(piece);
    EXPECT_EQ(out.str(), "") << piece;
  }
  loop.feed("E\n");
  EXPECT_NE(out.str(), "");
  EXPECT_EQ(loop.status(), LoopStatus::Continue);
  EXPECT_TRUE(protocol.stoneAt[7 + 7 * 15]);
}

// A word of four megabytes in pieces of a kilobyte: read and refused whole,
// kept only up to its limit.
TEST_F(CommandReaderTest, AnOverlongWordIsKeptOnlyUpToItsLimit) {
  CommandReader reader;
  const std::string piece(1024, 'x');
  for (int i = 0; i < 4096; ++i) {
    EXPECT_EQ(reader.take(piece), piece.size());
    EXPECT_FALSE(reader.hasCommand());
  }
  EXPECT_EQ(reader.take("\n"), 1u);
  ASSERT_TRUE(reader.hasCommand());
  EXPECT_EQ(reader.command().kind, CommandKind::Unknown);
  reader.clearCommand();
  reader.take("TURN ");
  reader.take(piece);
  reader.take(" ");
  ASSERT_TRUE(reader.hasCommand());
  EXPECT_TRUE(reader.command().argument.overlong);
  EXPECT_EQ(reader.command().argument.text.size(), 123u);
}

}  // namespace
}  // namespace morvel
