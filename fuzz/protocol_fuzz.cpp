// Coverage-guided fuzzing of the command loop on arbitrary bytes. The clock
// stands still and the search runs a small fixed schedule, so every move
// request ends in milliseconds. After every command the harness checks what
// must always hold, against its own record of the game that it keeps from the
// commands and replies alone:
// - every reply line has one of the engine's reply forms, and the search's
//   detail lines (INFO show_detail) come only when asked for, only before a
//   move, and each of its own form; an INFO rule with a value Morvel does not
//   play gets one line that names it and the rule last accepted, and nothing
//   else does; the INFO block of the search follows only a summary;
// - analysis boards' words: YXBOARD sets the position it lists and answers
//   nothing unless it refuses it, TAKEBACK takes one stone off with OK, the
//   others answer their fixed lines or nothing;
// - a move lands on an empty cell of the board of the current game;
// - a refused command leaves the stones as they were;
// - the game model equals a recount from the stones played.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/command_loop.h"
#include "protocol/input.h"
#include "support/model_check.h"
#include "support/renju_reference.h"
#include "support/session_match.h"
#include "think/think.h"
#include "think/think_report.h"

namespace {

using namespace morvel;

// The harness's board, row by row, printed with a fault: the position is
// what a fault in the searches needs to be reproduced.
std::string boardPicture;

[[noreturn]] void fault(const std::string& what, const std::string& command, const std::string& output) {
  std::fprintf(stderr, "FAULT: %s\ncommand: [%s]\noutput: [%s]\nboard before the command:\n%s", what.c_str(),
               command.c_str(), output.c_str(), boardPicture.c_str());
  std::abort();
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (isBlank(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// x,y or x,y,owner with nothing else; only used on words the engine accepted.
bool parseNumbers(const std::string& word, int count, int* out) {
  std::size_t at = 0;
  for (int i = 0; i < count; ++i) {
    std::size_t used = 0;
    try {
      out[i] = std::stoi(word.substr(at), &used);
    } catch (...) {
      return false;
    }
    at += used;
    if (i + 1 < count) {
      if (at >= word.size() || word[at] != ',') return false;
      ++at;
    }
  }
  return at == word.size();
}

bool isMessageLine(const std::string& line) {
  int n = 0;
  char tail[8] = {};
  return std::sscanf(line.c_str(), "MESSAGE %d%7s", &n, tail) == 2 && std::string(tail) == "..." &&
         line == "MESSAGE " + std::to_string(n) + "...";
}

bool hasPrefix(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// A live line of the root search: REFRESH, or POS, DONE, BEST or LOST with
// a cell of the board.
bool isLiveLine(const std::string& line, int width, int height) {
  if (line == "MESSAGE REALTIME REFRESH") return true;
  for (const char* what : {"POS ", "DONE ", "BEST ", "LOST "}) {
    const std::string prefix = std::string("MESSAGE REALTIME ") + what;
    if (hasPrefix(line, prefix.c_str())) return testing::isMoveLine(line.substr(prefix.size()), width, height);
  }
  return false;
}

// "MESSAGE depth <d>[*] ev <v> n <nodes> tm <ms> pv <cells>", every cell on
// the board.
bool isSummaryLine(const std::string& line, int width, int height) {
  std::istringstream in(line);
  std::string message, depth, d, ev, v, n, nodes, tm, ms, pv;
  if (!(in >> message >> depth >> d >> ev >> v >> n >> nodes >> tm >> ms >> pv)) return false;
  if (message != "MESSAGE" || depth != "depth" || ev != "ev" || n != "n" || tm != "tm" || pv != "pv") return false;
  int cells = 0;
  for (std::string cell; in >> cell; ++cells) {
    if (!testing::isMoveLine(cell, width, height)) return false;
  }
  return cells > 0;
}

// The value of an INFO rule word as the engine reads a number (a sign, then
// digits): 0, 1, 2 or 4, or -1 for any other value or for no number.
int ruleValue(std::string word) {
  if (!word.empty() && word[0] == '+') word.erase(0, 1);
  const bool negative = !word.empty() && word[0] == '-';
  if (negative) word.erase(0, 1);
  if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  const std::size_t first = word.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  const std::string digits = word.substr(first);
  if (negative || (digits != "1" && digits != "2" && digits != "4")) return -1;
  return digits[0] - '0';
}

// The harness's own record of the game: board size and stones by letter,
// and the rule last accepted.
struct Game {
  bool started = false;
  std::string rule = "free style";
  int width = 0, height = 0;
  std::vector<char> stones;

  void clear(int w, int h) {
    started = true;
    width = w;
    height = h;
    stones.assign(static_cast<std::size_t>(w * h), '.');
  }
  bool emptyCell(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && stones[static_cast<std::size_t>(x + y * width)] == '.';
  }
};

// The harness's board for the plain renju reference, the engine's stones
// as black when the model makes it black.
testing::RenjuBoard renjuBoard(const Game& game, char black) {
  testing::RenjuBoard board(static_cast<std::size_t>(game.height), std::string(static_cast<std::size_t>(game.width), '.'));
  for (int c = 0; c < game.width * game.height; ++c) {
    const char s = game.stones[static_cast<std::size_t>(c)];
    if (s != '.') board[c / game.width][c % game.width] = s == black ? 'B' : 'W';
  }
  return board;
}

// The forbidden points that the reference finds, as YXSHOWFORBID lists them.
std::string referenceForbidReply(const Game& game) {
  std::string reply = "FORBID ";
  const char black = sideX.hasForbiddenPoints ? 'X' : sideO.hasForbiddenPoints ? 'O' : 0;
  testing::RenjuBoard board = renjuBoard(game, black);
  for (int c = 0; black != 0 && c < game.width * game.height; ++c) {
    const int x = c % game.width, y = c / game.width;
    if (board[y][x] != '.' || testing::referenceForbidden(board, x, y).empty()) continue;
    char digits[5];
    std::snprintf(digits, sizeof digits, "%02d%02d", x, y);
    reply += digits;
  }
  return reply + ".";
}

// Under renju Morvel as black plays a forbidden point only when every free
// cell is one.
void checkAllowedMove(const Game& game, int move, const std::string& command, const std::string& output) {
  if (!sideX.hasForbiddenPoints) return;
  testing::RenjuBoard board = renjuBoard(game, 'X');
  if (testing::referenceForbidden(board, move % game.width, move / game.width).empty()) return;
  for (int c = 0; c < game.width * game.height; ++c) {
    const int x = c % game.width, y = c / game.width;
    if (board[y][x] == '.' && testing::referenceForbidden(board, x, y).empty()) {
      fault("a forbidden point played beside allowed ones", command, output);
    }
  }
}

// Applies the effect that the replies say the command had; aborts on any
// reply or effect that must never happen.
void followCommand(Game& game, const std::string& command, const std::string& output) {
  const auto words = wordsOf(command);
  const std::string name = words.empty() ? "" : upper(words[0]);
  const auto lines = testing::splitLines(output);
  if (!output.empty() && output.back() != '\n') fault("unterminated reply", command, output);
  int move = -1;
  bool ok = false, noFreeCell = false, refused = false;
  // The search's block: after a summary line, its twelve lines in order.
  static const char* const kBlock[] = {"INFO PV ",    "INFO NUMPV ",     "INFO DEPTH ",   "INFO SELDEPTH ",
                                       "INFO NODES ", "INFO TOTALNODES ", "INFO TOTALTIME ", "INFO SPEED ",
                                       "INFO EVAL ",  "INFO WINRATE ",    "INFO BESTLINE ", "INFO PV DONE"};
  std::size_t blockLine = 12;
  const bool ruleCommand = name == "INFO" && words.size() >= 3 && upper(words[1]) == "RULE";
  if (ruleCommand) {
    const int value = ruleValue(words[2]);
    if (value == 0) game.rule = "free style";
    if (value == 1) game.rule = "exact five";
    if (value == 2 || value == 4) game.rule = "renju";
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.find('\r') != std::string::npos) fault("carriage return in a reply", command, output);
    // Several lines (YXNBEST): blocks follow one another.
    if (blockLine == 12 && i > 0 && lines[i - 1] == "INFO PV DONE" && line.rfind("INFO PV ", 0) == 0) blockLine = 0;
    if (blockLine < 12) {
      const std::string expected = kBlock[blockLine++];
      if (line.rfind(expected, 0) != 0 || (expected.back() != ' ' && line != expected) || i + 1 >= lines.size()) {
        fault("a line of the search's block out of form or order", command, output);
      }
    } else if (line == "OK" || line == "UNKNOWN") {
      ok = ok || line == "OK";
    } else if (line.rfind("ERROR ", 0) == 0 && line.size() > 6) {
      noFreeCell = noFreeCell || line == "ERROR no free cell left";
      refused = true;
    } else if (ruleCommand && lines.size() == 1 && line == "MESSAGE rule " + words[2] + " is not supported; playing " + game.rule) {
    } else if (isMessageLine(line) && i + 1 < lines.size()) {
    } else if ((thinkDetail & kLiveLines) != 0 && i + 1 < lines.size() && game.started &&
               isLiveLine(line, game.width, game.height)) {
    } else if ((thinkDetail & kSummaryLines) != 0 && i + 1 < lines.size() && game.started &&
               isSummaryLine(line, game.width, game.height)) {
      blockLine = 0;
    } else if (name == "YXSHOWINFO" && lines.size() == 2 &&
               line == (i == 0 ? "MESSAGE INFO MAX_THREAD_NUM 1" : "MESSAGE INFO MAX_HASH_SIZE 0")) {
    } else if (name == "ABOUT" && lines.size() == 4) {
    } else if (name == "YXSHOWFORBID" && game.started && lines.size() == 1) {
      if (line != referenceForbidReply(game)) fault("forbidden points differ from the reference", command, output);
    } else if (game.started && testing::isMoveLine(line, game.width, game.height)) {
      if (move != -1) fault("two moves for one command", command, output);
      int xy[2];
      parseNumbers(line, 2, xy);
      move = xy[0] + xy[1] * game.width;
    } else {
      fault("reply of no known form: " + line, command, output);
    }
  }
  if (blockLine < 12) fault("the search's block cut short", command, output);
  if (ok && name == "TAKEBACK") {
    int xy[2];
    if (words.size() < 2 || !parseNumbers(words[1], 2, xy) || !game.started || game.emptyCell(xy[0], xy[1]) ||
        xy[0] < 0 || xy[1] < 0 || xy[0] >= game.width || xy[1] >= game.height) {
      fault("TAKEBACK of no stone accepted", command, output);
    }
    game.stones[static_cast<std::size_t>(xy[0] + xy[1] * game.width)] = '.';
    return;
  }
  if (ok) {
    if (name != "START" && name != "RECTSTART" && name != "RESTART") fault("OK to " + name, command, output);
    game.clear(protocol.boardWidth, protocol.boardHeight);
  }
  if (name == "YXBOARD" && !refused && !lines.empty()) fault("YXBOARD answered", command, output);
  if (name == "YXBOARD" && !refused && words.size() >= 2 && upper(words.back()) == "DONE") {
    if (!game.started) fault("YXBOARD accepted before START", command, output);
    game.clear(game.width, game.height);
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
      int v[3];
      if (!parseNumbers(words[i], 3, v) || !game.emptyCell(v[0], v[1])) fault("bad YXBOARD accepted", command, output);
      game.stones[static_cast<std::size_t>(v[0] + v[1] * game.width)] = v[2] == 1 ? 'X' : 'O';
    }
  }
  const bool playsStone = move != -1 || noFreeCell;
  if (!playsStone) return;
  if (name == "TURN") {
    int xy[2];
    if (words.size() < 2 || !parseNumbers(words[1], 2, xy)) fault("move after a malformed TURN", command, output);
    if (!game.emptyCell(xy[0], xy[1])) fault("TURN on a taken or outside cell accepted", command, output);
    game.stones[static_cast<std::size_t>(xy[0] + xy[1] * game.width)] = 'O';
  } else if (name == "BOARD") {
    game.clear(game.width, game.height);
    for (std::size_t i = 1; i < words.size() && upper(words[i]) != "DONE"; ++i) {
      int v[3];
      if (!parseNumbers(words[i], 3, v) || !game.emptyCell(v[0], v[1])) fault("bad BOARD accepted", command, output);
      game.stones[static_cast<std::size_t>(v[0] + v[1] * game.width)] = v[2] == 1 ? 'X' : 'O';
    }
  } else if (name != "BEGIN" && name != "YXNBEST") {
    fault("a move answers " + name, command, output);
  }
  if (move == -1) return;
  if (game.stones[static_cast<std::size_t>(move)] != '.') fault("move on an occupied cell", command, output);
  checkAllowedMove(game, move, command, output);
  game.stones[static_cast<std::size_t>(move)] = 'X';
}

void checkModel(const Game& game, const std::string& command, const std::string& output) {
  if (!game.started || !protocol.gameStarted) return;
  if (game.width != protocol.boardWidth || game.height != protocol.boardHeight) fault("board size", command, output);
  for (int c = 0; c < game.width * game.height; ++c) {
    if ((game.stones[static_cast<std::size_t>(c)] != '.') != protocol.stoneAt[c]) {
      fault("stones differ from the replies at cell " + std::to_string(c), command, output);
    }
  }
  const std::string difference = testing::checkModelAgainstStones(game.width, game.height, game.stones);
  if (!difference.empty()) fault("model: " + difference, command, output);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FixedSchedule schedule{100, 20, 6};
  installClock({[] { return Ticks{1'000'000}; }, 1'000'000'000});
  fixedSchedule = &schedule;
  thinkDetail = 0;
  std::ostringstream out;
  CommandLoop loop(out);
  Game game;
  // Fed in pieces whose sizes come from the data, so that commands arrive
  // split anywhere, as they do from a pipe.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t consumed = 0, fed = 0, pieceEnd = 0;
  while (loop.status() == LoopStatus::Continue) {
    out.str("");
    if (fed < size) {
      if (fed >= pieceEnd) pieceEnd = std::min(size, fed + 1 + data[fed] % 64);
      fed += loop.feedOne(input.substr(fed, pieceEnd - fed));
    } else {
      loop.endInput();
    }
    if (!loop.ranCommand()) continue;
    const std::string command(input.substr(consumed, fed - consumed));
    consumed = fed;
    if (loop.status() == LoopStatus::End) {
      // END and the end of input are answered by nothing.
      if (!out.str().empty()) fault("reply to END or at the end of input", command, out.str());
      break;
    }
    boardPicture.clear();
    for (int c = 0; c < game.width * game.height; ++c) {
      boardPicture += game.stones[static_cast<std::size_t>(c)];
      if (c % game.width == game.width - 1) boardPicture += '\n';
    }
    followCommand(game, command, out.str());
    checkModel(game, command, out.str());
  }
  releaseBoard();
  return 0;
}
