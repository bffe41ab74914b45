// Coverage-guided fuzzing of the game model and every kind of trial stone,
// driven by structured bytes: a board size, the rule (free style or exact
// five for both sides, or renju with either side black), real stones, an
// optional cut of
// the slot space to a reordered candidate list, then one line of play of
// either search, each step compared with the plain stones of tests/support:
//   - an alpha-beta line: placements of either side at any limit, both
//     undo paths, and leaf stones; each step runs on a copy of the model's
//     state of the moment with the plain stones and must leave every bucket
//     in their order (a quick undo the buckets of need 2 and less);
//   - a forced-win search line: attacker stones of limit 5 and 6, defender
//     replies of limit 4 and 6, counter-four pairs of limit 4 and 6, the
//     attacker's leaf stone, and the two moves answered without a stone,
//     with the plain stones moving a copy beside it; what the search reads
//     must agree at every step, and the whole ranking once settled.
// Under renju black's stones of a line go only where black may play, as in
// the searches (the stones themselves check that in this build), and the
// grid of stones must hold every real and trial stone after every step.
// After the real stones the model must equal a recount from the stones. The
// stones' own ranking check (on in this build) looks at the windows each
// stone touched, the comparisons work on the arrays in place, the whole
// ranking is checked once a line, and each input plays at most kMaxSteps
// steps, so that the fuzzer runs over a thousand inputs a second.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/apply_move.h"
#include "model/board.h"
#include "model/game_rule.h"
#include "model/stone_grid.h"
#include "search/kernel/leaf_stone.h"
#include "search/kernel/ranking_check.h"
#include "search/kernel/stone.h"
#include "search/kernel/threat_stone.h"
#include "support/model_check.h"
#include "support/plain_stone.h"
#include "support/side_copy.h"
#include "think/search_state.h"

namespace {

using namespace morvel;
using testing::ShadowSide;

constexpr int kMaxSteps = 48;
constexpr std::size_t kMaxStack = 24;

struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool empty() const { return at >= size; }
  int next() { return at < size ? data[at++] : 0; }
  int next16() { return next() | next() << 8; }
};

[[noreturn]] void fault(const std::string& what, int step) {
  std::fprintf(stderr, "FAULT at step %d: %s\n", step, what.c_str());
  std::abort();
}

// Plain copies of both sides; `of` maps a model side to its copy.
struct Plain {
  ShadowSide x{sideX}, o{sideO};
  SideState& of(const SideState& model) { return &model == &sideX ? x.side : o.side; }
};

std::size_t wordsOf(const SideState& side) {
  return static_cast<std::size_t>(side.windowCount) * static_cast<std::size_t>(side.windowStride);
}

// Compares what both hold: every need and set, the bucket starts up to
// startsUpTo, and the order below start[orderedBelow] (kBucketCount: the
// whole order). Which windows stand in the other buckets follows from the
// needs once the ranking check has passed on both.
const char* difference(const SideState& model, const SideState& plain, int orderedBelow, int startsUpTo) {
  const int n = model.windowCount;
  if (!std::equal(model.need, model.need + n, plain.need)) return "needs differ";
  if (!std::equal(model.windowWords, model.windowWords + wordsOf(model), plain.windowWords)) return "sets differ";
  if (!std::equal(model.bucketStart, model.bucketStart + startsUpTo + 1, plain.bucketStart)) return "starts differ";
  const int ordered = orderedBelow >= kBucketCount ? n : plain.bucketStart[orderedBelow];
  if (!std::equal(model.rankOrder, model.rankOrder + ordered, plain.rankOrder)) return "order differs";
  return nullptr;
}

// What a leaf reads of one side: the windows of need 2 and less, in order,
// with their sets, and the starts up to need 3.
const char* leafDifference(const SideState& model, const SideState& plain) {
  if (!std::equal(model.bucketStart, model.bucketStart + 4, plain.bucketStart)) return "leaf starts differ";
  const int low = plain.bucketStart[3];
  if (!std::equal(model.rankOrder, model.rankOrder + low, plain.rankOrder)) return "leaf order differs";
  const auto stride = static_cast<std::size_t>(model.windowStride);
  for (int p = 0; p < low; ++p) {
    const std::size_t first = static_cast<std::size_t>(plain.rankOrder[p]) * stride;
    if (!std::equal(model.windowWords + first, model.windowWords + first + stride, plain.windowWords + first)) {
      return "leaf sets differ";
    }
  }
  return nullptr;
}

void expectSame(const char* x, const char* o, const char* what, int step) {
  if (x != nullptr) fault(std::string("side X ") + what + ": " + x, step);
  if (o != nullptr) fault(std::string("side O ") + what + ": " + o, step);
}

// Every slot of a live window, in an order taken from the bytes, as a think
// step would hand its ordered candidates to the compaction.
void cutSlotSpace(Bytes& bytes) {
  std::vector<int> candidates;
  for (int s = 0; s < freeSlotCount; ++s) {
    if (sideX.cellWindowCount[s] + sideO.cellWindowCount[s] > 0) candidates.push_back(s);
  }
  for (std::size_t i = candidates.size(); i > 1; --i) {
    std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(bytes.next()) % i]);
  }
  compactSlots(candidates.data(), static_cast<int>(candidates.size()));
}

int pickSlot(Bytes& bytes, const std::vector<bool>& taken) {
  const int slot = bytes.next16() % freeSlotCount;
  return taken[static_cast<std::size_t>(slot)] ? -1 : slot;
}

// The stones that the grid must hold: the real ones, and the trial stones of
// a line as they come and go.
struct ExpectedGrid {
  std::vector<unsigned char> at;
  void put(int slot, unsigned char code) { at[static_cast<std::size_t>(slotToCell[slot])] = code; }
  void check(int step) const {
    for (std::size_t c = 0; c < at.size(); ++c) {
      if (stoneGrid.at(static_cast<int>(c)) != at[c]) fault("grid of stones at cell " + std::to_string(c), step);
    }
  }
};
ExpectedGrid expectedGrid;

// The grid follows the trial stones only under renju.
template <SearchRule rule>
void putExpected(int slot, unsigned char code) {
  if constexpr (rule == SearchRule::renju) expectedGrid.put(slot, code);
}
template <SearchRule rule>
void checkGrid(int step) {
  if constexpr (rule == SearchRule::renju) expectedGrid.check(step);
}

// The alpha-beta search's stones: each placement and undo from the model's
// state of the moment, beside the plain stones from the same state.
template <SearchRule rule>
void alphaBetaLine(Bytes& bytes, Plain& plain) {
  // Stones at the search's limit keep the slot gains, as the alpha-beta
  // nodes' stones do, as long as every stone under them kept them too (a
  // stone of a lower limit leaves them stale until it is taken back); the
  // checking build recounts them after each such stone and undo.
  struct Trial {
    SideState* mover;
    SideState* other;
    UndoRecordFor<rule> record;
    bool keepsGains;
  };
  std::vector<Trial> stack;
  std::vector<bool> taken(static_cast<std::size_t>(freeSlotCount), false);
  for (int step = 0; step < kMaxSteps && !bytes.empty(); ++step) {
    const int op = bytes.next();
    testing::copyRanking(plain.x.side, sideX);
    testing::copyRanking(plain.o.side, sideO);
    int orderedBelow = kBucketCount;
    if (op % 3 == 0 && !stack.empty()) {
      const Trial& t = stack.back();
      orderedBelow = t.record.reachedLowBuckets ? kBucketCount : 3;
      if (t.keepsGains) {
        undoStone<rule, true>(*t.mover, *t.other, t.record);
      } else {
        undoStone<rule>(*t.mover, *t.other, t.record);
      }
      testing::plainUndoStone(plain.of(*t.mover), plain.of(*t.other), t.record);
      putExpected<rule>(t.record.slot, kNoStone);
      taken[static_cast<std::size_t>(t.record.slot)] = false;
      stack.pop_back();
    } else {
      const int slot = pickSlot(bytes, taken);
      if (slot < 0) continue;
      SideState& mover = (op & 0x10) != 0 ? sideX : sideO;
      SideState& other = &mover == &sideX ? sideO : sideX;
      if (forbiddenMove<rule>(mover, slot)) continue;
      if (op % 3 == 1) {
        // A leaf stone, read and taken back at once.
        LeafStoneFor<rule> leaf;
        if (!placeLeafStone<rule>(mover, other, slot, leaf)) continue;
        ExactFiveUndoRecord record;
        testing::plainPlaceStone(plain.of(mover), plain.of(other), slot, 6, record);
        expectSame(leafDifference(sideX, plain.x.side), leafDifference(sideO, plain.o.side), "leaf stone", step);
        undoLeafStone<rule>(mover, other, leaf);
        testing::plainUndoStone(plain.of(mover), plain.of(other), record);
        orderedBelow = 3;
      } else {
        if (stack.size() >= kMaxStack) continue;
        const int limitByte = bytes.next();
        const int limit = (limitByte & 1) != 0 ? 6 : 3 + limitByte % 172;
        const bool gainsKeptBelow = stack.empty() || stack.back().keepsGains;
        Trial t{&mover, &other, {}, gainsKeptBelow && limit == kGainLimit};
        ExactFiveUndoRecord record;
        if (t.keepsGains) {
          placeStone<rule, true>(mover, other, slot, limit, t.record);
        } else {
          placeStone<rule>(mover, other, slot, limit, t.record);
        }
        testing::plainPlaceStone(plain.of(mover), plain.of(other), slot, limit, record);
        putExpected<rule>(slot, mover.stoneCode);
        if (record.reachedLowBuckets != t.record.reachedLowBuckets) fault("reachedLowBuckets differs", step);
        taken[static_cast<std::size_t>(slot)] = true;
        stack.push_back(t);
      }
    }
    expectSame(difference(sideX, plain.x.side, orderedBelow, kBucketCount - 1),
               difference(sideO, plain.o.side, orderedBelow, kBucketCount - 1), "alpha-beta step", step);
    checkGrid<rule>(step);
  }
  checkWholeRanking(sideX, kWholeRanking, "an alpha-beta line");
  checkWholeRanking(sideO, kWholeRanking, "an alpha-beta line");
}

// The side has a window of need 2 or less through slot: a stone there is
// never answered without it.
bool hasLowWindowThrough(const SideState& side, int slot) {
  for (int i = 0; i < side.cellWindowCount[slot]; ++i) {
    if (side.need[side.cellWindows[slot][i]] <= 2) return true;
  }
  return false;
}

// The forced-win search's stones, in one line of play, with the plain stones
// moving a copy beside them.
template <SearchRule rule>
void threatLine(Bytes& bytes, Plain& plain, bool engineAttacks) {
  SideState& attacker = engineAttacks ? sideX : sideO;
  SideState& defender = engineAttacks ? sideO : sideX;
  SideState& plainAttacker = plain.of(attacker);
  SideState& plainDefender = plain.of(defender);
  struct Trial {
    bool attacking;
    ThreatStoneRecordFor<rule> record;
    ExactFiveUndoRecord plainRecord;
  };
  std::vector<Trial> stack;
  std::vector<bool> taken(static_cast<std::size_t>(freeSlotCount), false);
  // Whether the side may play slot; under renju black may not everywhere.
  const auto allowed = [&](bool attacking, int slot) { return !forbiddenMove<rule>(attacking ? attacker : defender, slot); };
  const auto place = [&](bool attacking, int slot, int limit) {
    Trial t{attacking, {}, {}};
    putExpected<rule>(slot, (attacking ? attacker : defender).stoneCode);
    if (attacking) {
      placeAttackerStone<rule>(attacker, defender, slot, limit, t.record);
      testing::plainPlaceStone(plainAttacker, plainDefender, slot, limit, t.plainRecord);
    } else {
      placeDefenderStone<rule>(defender, attacker, slot, limit, t.record);
      testing::plainPlaceStone(plainDefender, plainAttacker, slot, limit, t.plainRecord);
    }
    taken[static_cast<std::size_t>(slot)] = true;
    stack.push_back(t);
  };
  const auto undoTop = [&] {
    const Trial& t = stack.back();
    if (t.attacking) {
      undoAttackerStone<rule>(attacker, defender, t.record);
      testing::plainUndoStone(plainAttacker, plainDefender, t.plainRecord);
    } else {
      undoDefenderStone<rule>(defender, attacker, t.record);
      testing::plainUndoStone(plainDefender, plainAttacker, t.plainRecord);
    }
    putExpected<rule>(t.record.slot, kNoStone);
    taken[static_cast<std::size_t>(t.record.slot)] = false;
    stack.pop_back();
  };
  const auto expectSameForTheSearch = [&](const char* what, int step) {
    expectSame(difference(attacker, plainAttacker, 3, kAttackerLooseNeed),
               difference(defender, plainDefender, 3, kDefenderLooseNeed), what, step);
    checkGrid<rule>(step);
  };
  for (int step = 0; step < kMaxSteps && !bytes.empty(); ++step) {
    const int op = bytes.next();
    const int kind = op % 8;
    if (kind >= 6 || stack.size() + 2 > kMaxStack) {
      if (!stack.empty()) undoTop();
      expectSameForTheSearch("an undo", step);
      continue;
    }
    const int slot = pickSlot(bytes, taken);
    if (slot < 0) continue;
    const bool high = (op & 0x80) != 0;
    if (!allowed(kind == 0 || kind == 3 || kind == 4, slot)) continue;
    switch (kind) {
      case 0:  // an attack move
        place(true, slot, high ? 6 : 5);
        break;
      case 1:  // a defender reply
        place(false, slot, high ? 6 : 4);
        break;
      case 2: {  // a counter-four and its forced block
        const int answer = pickSlot(bytes, taken);
        if (answer < 0 || answer == slot) continue;
        place(false, slot, high ? 6 : 4);
        // Black cannot block where it may not play: the search ends there.
        if (!allowed(true, answer)) {
          undoTop();
          continue;
        }
        place(true, answer, high ? 6 : 4);
        break;
      }
      case 3: {  // the attacker's stone before a leaf, read and taken back
        ThreatStoneRecordFor<rule> record;
        ExactFiveUndoRecord plainRecord;
        placeAttackerLeafStone<rule>(attacker, defender, slot, record);
        testing::plainPlaceStone(plainAttacker, plainDefender, slot, 4, plainRecord);
        expectSame(leafDifference(sideX, plain.x.side), leafDifference(sideO, plain.o.side), "attacker leaf stone",
                   step);
        undoAttackerStone<rule>(attacker, defender, record);
        testing::plainUndoStone(plainAttacker, plainDefender, plainRecord);
        break;
      }
      case 4:    // a quiet attack move, answered without its stone
      case 5: {  // a lost reply, answered without its stone
        const bool attacking = kind == 4;
        SideState& mover = attacking ? attacker : defender;
        SideState& other = attacking ? defender : attacker;
        // The searches place a stone that kills a window of its own side.
        if (hasLowWindowThrough(mover, slot) || stoneKillsOwnWindow<rule>(mover, slot, attacking ? 6 : 4)) continue;
        // Nor is a lost reply answered so while black's double four may be forbidden.
        if (!attacking && doubleFourMayBeForbidden<rule>(attacker)) continue;
        reorderAsAStoneWould(other, slot, attacking ? kDefenderReads : kAttackerReads);
        ExactFiveUndoRecord plainRecord;
        testing::plainPlaceStone(plain.of(mover), plain.of(other), slot, attacking ? 6 : 4, plainRecord);
        testing::plainUndoStone(plain.of(mover), plain.of(other), plainRecord);
        break;
      }
    }
    expectSameForTheSearch("a threat step", step);
  }
  checkWholeRanking(attacker, kAttackerReads, "a forced-win search line");
  checkWholeRanking(defender, kDefenderReads, "a forced-win search line");
  while (!stack.empty()) undoTop();
  settleLooseWindows(attacker, kAttackerLooseNeed);
  settleLooseWindows(defender, kDefenderLooseNeed);
  expectSame(difference(sideX, plain.x.side, 3, kBucketCount - 1), difference(sideO, plain.o.side, 3, kBucketCount - 1),
             "settled", kMaxSteps);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes{data, size};
  const int width = 5 + bytes.next() % 17, height = 5 + bytes.next() % 17;
  const int cells = width * height;
  setupBoard(width, height);
  // The rule comes first, so that the same bytes after it make the same
  // position under any rule.
  const int ruleByte = bytes.next();
  const GameRule rule = (ruleByte & 2) != 0   ? GameRule::renju
                        : (ruleByte & 1) != 0 ? GameRule::exactFive
                                              : GameRule::freeStyle;
  applyGameRule(rule, (ruleByte & 4) != 0 ? 'X' : 'O');
  const bool renju = rule == GameRule::renju, exactFive = rule == GameRule::exactFive;
  std::vector<char> stones(static_cast<std::size_t>(cells), '.');
  const int realStones = bytes.next() % (cells / 2 + 1);
  for (int i = 0; i < realStones && !bytes.empty(); ++i) {
    const int cell = bytes.next16() % cells;
    if (stones[static_cast<std::size_t>(cell)] != '.') continue;
    const char letter = i % 2 == 0 ? 'X' : 'O';
    applyMove(cell, letter);
    stones[static_cast<std::size_t>(cell)] = letter;
  }
  expectedGrid.at.assign(static_cast<std::size_t>(cells), kNoStone);
  for (int c = 0; c < cells; ++c) {
    if (stones[static_cast<std::size_t>(c)] != '.') expectedGrid.at[static_cast<std::size_t>(c)] = stoneCodeOf(stones[static_cast<std::size_t>(c)]);
  }
  const std::string recount = testing::checkModelAgainstStones(width, height, stones);
  if (!recount.empty()) fault("model after real stones: " + recount, 0);
  rebuildSearchState();
  const int shape = bytes.next();
  if ((shape & 1) != 0) {
    cutSlotSpace(bytes);
    const std::string cut = testing::checkModelAgainstStones(width, height, stones);
    if (!cut.empty()) fault("model after the cut: " + cut, 0);
  }
  if (freeSlotCount > 0) {
    Plain plain;
    if ((shape & 2) != 0) {
      if (renju) {
        threatLine<SearchRule::renju>(bytes, plain, (shape & 4) != 0);
      } else if (exactFive) {
        threatLine<SearchRule::exactFive>(bytes, plain, (shape & 4) != 0);
      } else {
        threatLine<SearchRule::freeStyle>(bytes, plain, (shape & 4) != 0);
      }
    } else if (renju) {
      alphaBetaLine<SearchRule::renju>(bytes, plain);
    } else if (exactFive) {
      alphaBetaLine<SearchRule::exactFive>(bytes, plain);
    } else {
      alphaBetaLine<SearchRule::freeStyle>(bytes, plain);
    }
  }
  releaseBoard();
  return 0;
}
