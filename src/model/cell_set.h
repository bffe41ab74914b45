#pragma once
// Fixed-width bit sets over slot numbers, in 64-bit words. Every set of one
// model has the same word count, so two-set operations never compare sizes and
// the searches can combine sets in tight word loops. The word count covers the
// slots in use, not the whole board: it is narrowed as the slot space shrinks
// (see narrowSets), which is what keeps the loops short in the middle game.
// Nothing here allocates except the creation of a set array, which happens
// only when a game is set up.
#include <bit>
#include <cstdint>
#include <vector>

namespace morvel {

using SetWord = std::uint64_t;
constexpr int kSetWordBits = 64;

struct CellSet {
  int wordCount = 0;  // words in use; no operation looks past them
  SetWord* words = nullptr;
};

// Words needed for a set over n cells.
constexpr int wordCountFor(int n) { return ((n - 1) >> 6) + 1; }

// No set covers more cells than the largest board has, 21 x 21.
constexpr int kMaxSetCells = 21 * 21;
// Room for every member that listMembers may write for any set: whole words.
constexpr int kMaxSetMembers = kSetWordBits * wordCountFor(kMaxSetCells);

inline SetWord memberBit(int m) { return SetWord{1} << (m & 63); }
inline int memberWord(int m) { return m >> 6; }

// An array of sets whose words live in one zeroed block.
struct SetArray {
  std::vector<CellSet> sets;
  std::vector<SetWord> words;
  int stride = 0;  // words from one set to the next
};

// count sets over n cells without a spare word (scratch sets).
SetArray createSets(int count, int n);
// count sets over n cells, each followed by one spare zero word (window sets).
SetArray createWindowSets(int count, int n);
// Lets every set of the array use only the words that slots below slotCount
// need. Only ever narrows: the caller guarantees that no set holds a member
// that still matters at or above slotCount. The words given up keep what they
// held (zero in window sets, old scratch in the others) and are never read.
void narrowSets(SetArray& array, int slotCount);

inline void insertMember(CellSet& s, int m) { s.words[memberWord(m)] |= memberBit(m); }
inline void removeMember(CellSet& s, int m) { s.words[memberWord(m)] &= ~memberBit(m); }
inline bool hasMember(const CellSet& s, int m) { return (s.words[memberWord(m)] >> (m & 63)) & 1u; }

inline void removeFromEach(int count, CellSet* sets, int m) {
  const SetWord mask = ~memberBit(m);
  const int word = memberWord(m);
  for (int i = 0; i < count; ++i) sets[i].words[word] &= mask;
}

inline void copySet(CellSet& dst, const CellSet& src) {
  for (int i = 0; i < dst.wordCount; ++i) dst.words[i] = src.words[i];
}
inline void unionInto(CellSet& dst, const CellSet& src) {
  for (int i = 0; i < dst.wordCount; ++i) dst.words[i] |= src.words[i];
}
inline void intersectInto(CellSet& dst, const CellSet& src) {
  for (int i = 0; i < dst.wordCount; ++i) dst.words[i] &= src.words[i];
}
inline void subtractFrom(CellSet& dst, const CellSet& src) {
  for (int i = 0; i < dst.wordCount; ++i) dst.words[i] &= ~src.words[i];
}
inline void clearSet(CellSet& s) {
  for (int i = 0; i < s.wordCount; ++i) s.words[i] = 0;
}
// Every number below 64 x wordCount becomes a member, including numbers past
// the last free slot; callers bound their scans by the slot count.
inline void fillSet(CellSet& s) {
  for (int i = 0; i < s.wordCount; ++i) s.words[i] = ~SetWord{0};
}

inline int countMembers(const CellSet& s) {
  int n = 0;
  for (int i = 0; i < s.wordCount; ++i) n += std::popcount(s.words[i]);
  return n;
}

// Lowest member; -1 for an empty set (callers only ask sets that have one).
inline int firstMember(const CellSet& s) {
  for (int i = 0; i < s.wordCount; ++i) {
    if (s.words[i] != 0) return (i << 6) + std::countr_zero(s.words[i]);
  }
  return -1;
}

// Writes the members in increasing order; out needs room for 64 x wordCount.
inline int listMembers(int* out, const CellSet& s) {
  int n = 0;
  for (int i = 0; i < s.wordCount; ++i) {
    SetWord w = s.words[i];
    while (w != 0) {
      out[n++] = (i << 6) + std::countr_zero(w);
      w &= w - 1;
    }
  }
  return n;
}

}  // namespace morvel
