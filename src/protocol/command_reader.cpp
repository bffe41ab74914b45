#include "protocol/command_reader.h"

#include "protocol/parse.h"

namespace morvel {

CommandKind commandKindOf(const Word& word) {
  if (word.overlong) return CommandKind::Unknown;
  // In the order in which a word is matched; the first equal entry wins.
  static constexpr struct {
    const char* name;
    CommandKind kind;
  } kCommands[] = {
      {"START", CommandKind::Start},     {"INFO", CommandKind::Info},       {"TURN", CommandKind::Turn},
      {"BEGIN", CommandKind::Begin},     {"PLAY", CommandKind::Play},       {"BOARD", CommandKind::Board},
      {"RESTART", CommandKind::Restart}, {"END", CommandKind::End},         {"RECTSTART", CommandKind::RectStart},
      {"ABOUT", CommandKind::About},     {"YXSHOWFORBID", CommandKind::ShowForbidden},
      {"YXBOARD", CommandKind::SetPosition},
      {"YXSHOWINFO", CommandKind::ShowInfo},
      {"YXHASHCLEAR", CommandKind::HashClear},
      {"YXSTOP", CommandKind::Stop},
      {"STOP", CommandKind::Stop},
      {"TAKEBACK", CommandKind::Takeback},
      {"YXQUERYDATABASEALLT", CommandKind::DatabaseQuery},
      {"YXNBEST", CommandKind::BestLines},
  };
  for (const auto& c : kCommands) {
    if (equalsIgnoringCase(word.text, c.name)) return c.kind;
  }
  return CommandKind::Unknown;
}

bool takesBlock(CommandKind kind) {
  return kind == CommandKind::Board || kind == CommandKind::SetPosition || kind == CommandKind::DatabaseQuery;
}

std::size_t CommandReader::take(std::string_view bytes) {
  std::size_t read = 0;
  while (read < bytes.size() && !complete_) takeByte(bytes[read++]);
  return read;
}

void CommandReader::endInput() {
  if (complete_) return;
  if (inWord_) finishWord();
  if (complete_) return;
  switch (expect_) {
    case Expect::CommandWord:
      return;  // nothing begun: the input simply ends
    case Expect::Argument:
      completeWord(Word{});  // the argument never came: an empty one
      return;
    case Expect::InfoLine:
      complete_ = true;
      return;
    case Expect::BoardWord:
      command_.board.done = false;
      complete_ = true;
      return;
  }
}

void CommandReader::clearCommand() {
  command_.kind = CommandKind::Unknown;
  command_.argument = Word{};
  command_.infoLine.clear();
  command_.board.count = 0;
  command_.board.malformedAt = -1;
  command_.board.done = false;
  complete_ = false;
  expect_ = Expect::CommandWord;
}

std::size_t CommandReader::wordLimit() const {
  return expect_ == Expect::CommandWord ? kCommandWordLimit : kBoardWordLimit;
}

void CommandReader::takeByte(char c) {
  if (expect_ == Expect::InfoLine) {
    // The rest of the line, from the character that ended the word INFO.
    if (c == '\n') {
      complete_ = true;
    } else if (command_.infoLine.size() < kInfoLineLimit) {
      command_.infoLine.push_back(c);
    }
    return;
  }
  if (!isBlank(static_cast<unsigned char>(c))) {
    inWord_ = true;
    if (word_.text.size() < wordLimit()) {
      word_.text.push_back(c);
    } else {
      word_.overlong = true;
    }
    return;
  }
  if (!inWord_) return;
  finishWord();
  // The character that ends the word INFO starts the line INFO reads.
  if (expect_ == Expect::InfoLine) takeByte(c);
}

void CommandReader::finishWord() {
  const Word word = word_;
  word_ = Word{};
  inWord_ = false;
  completeWord(word);
}

void CommandReader::completeWord(const Word& word) {
  switch (expect_) {
    case Expect::CommandWord:
      command_.kind = commandKindOf(word);
      switch (command_.kind) {
        case CommandKind::Start:
        case CommandKind::RectStart:
        case CommandKind::Turn:
        case CommandKind::Takeback:
        case CommandKind::BestLines:
          expect_ = Expect::Argument;
          return;
        case CommandKind::Info:
          expect_ = Expect::InfoLine;
          return;
        default:
          if (takesBlock(command_.kind)) {
            expect_ = Expect::BoardWord;
          } else {
            complete_ = true;
          }
          return;
      }
    case Expect::Argument:
      command_.argument = word;
      complete_ = true;
      return;
    case Expect::BoardWord:
      // Managers write DONE, board programs done: a block that waited for
      // the capitals would never end.
      if (!word.overlong && equalsIgnoringCase(word.text, "DONE")) {
        command_.board.done = true;
        complete_ = true;
        return;
      }
      addBoardLine(word);
      return;
    case Expect::InfoLine:
      return;  // lines are read by the byte
  }
}

void CommandReader::addBoardLine(const Word& word) {
  BoardLines& board = command_.board;
  // Past a malformed line, or past more lines than a board has cells, the
  // first faulty line is already among those kept.
  if (board.malformedAt >= 0 || board.count > kMaxCells) return;
  int* v = board.values[board.count];
  if (word.overlong || !parseIntList(word.text, 3, v)) {
    board.malformedAt = board.count;
    return;
  }
  ++board.count;
}

}  // namespace morvel
