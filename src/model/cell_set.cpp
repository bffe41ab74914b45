/*
 * Builds arrays of sets that share one zeroed block of words, each set a fixed stride past the
 * previous one, and later narrows their word counts.
 */
#include "model/cell_set.h"

#include <cstddef>

namespace morvel {

namespace {

SetArray makeSets(int count, int n, int spareWords) {
  SetArray array;
  // The counted words are all that operations use; spare words sit after them inside the stride.
  // For example, 441 cells with one spare word give 7 counted words and a stride of 8.
  const int counted = wordCountFor(n);
  const int stride = counted + spareWords;
  array.words.assign(static_cast<std::size_t>(count) * stride, SetWord{0});
  array.stride = stride;
  array.sets.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    array.sets[i].wordCount = counted;
    array.sets[i].words = array.words.data() + static_cast<std::size_t>(i) * stride;
  }
  return array;
}

}  // namespace

SetArray createSets(int count, int n) { return makeSets(count, n, 0); }

SetArray createWindowSets(int count, int n) { return makeSets(count, n, 1); }

void narrowSets(SetArray& array, int slotCount) {
  // A slot count of zero or less still keeps one word.
  const int words = wordCountFor(slotCount > 0 ? slotCount : 1);
  for (CellSet& set : array.sets) {
    if (words < set.wordCount) set.wordCount = words;
  }
}

}  // namespace morvel
