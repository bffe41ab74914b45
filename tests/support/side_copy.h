#pragma once
// A copy of one side's ranking and window sets, to put the model back into
// a state or to compare two ways of reaching one.
#include <algorithm>
#include <string>
#include <vector>

#include "model/board.h"

namespace morvel::testing {

struct SideCopy {
  std::vector<int> need, order, pos, start;
  std::vector<SetWord> words;
};

inline SideCopy copyOf(const SideState& side) {
  const auto n = static_cast<std::size_t>(side.windowCount);
  SideCopy c;
  c.need.assign(side.need, side.need + n);
  c.order.assign(side.rankOrder, side.rankOrder + n);
  c.pos.assign(side.rankPos, side.rankPos + n);
  c.start.assign(side.bucketStart, side.bucketStart + kBucketCount);
  c.words.assign(side.windowWords, side.windowWords + n * static_cast<std::size_t>(side.windowStride));
  return c;
}

inline void restore(SideState& side, const SideCopy& c) {
  std::copy(c.need.begin(), c.need.end(), side.need);
  std::copy(c.order.begin(), c.order.end(), side.rankOrder);
  std::copy(c.pos.begin(), c.pos.end(), side.rankPos);
  std::copy(c.start.begin(), c.start.end(), side.bucketStart);
  std::copy(c.words.begin(), c.words.end(), side.windowWords);
}

// Empty when a and b have the same needs, sets and bucket starts, the same
// order below position start[orderedNeed], the same windows in every bucket
// from orderedNeed up to looseNeed, and the same windows from start[looseNeed]
// on (a stretch kept unsorted by need); with rankPos the inverse order in a.
inline std::string differenceOutsideOrderFrom(const SideCopy& a, const SideCopy& b, int orderedNeed,
                                              int looseNeed = kBucketCount) {
  if (a.need != b.need) return "needs differ";
  if (a.words != b.words) return "window sets differ";
  if (a.start != b.start) return "bucket starts differ";
  const int low = b.start[orderedNeed];
  if (!std::equal(a.order.begin(), a.order.begin() + low, b.order.begin())) return "order differs below the high buckets";
  const auto sameWindows = [&](int begin, int end) {
    std::vector<int> x(a.order.begin() + begin, a.order.begin() + end);
    std::vector<int> y(b.order.begin() + begin, b.order.begin() + end);
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
  };
  const int windows = static_cast<int>(b.order.size());
  for (int k = orderedNeed; k < looseNeed; ++k) {
    const int end = k + 1 < kBucketCount ? b.start[k + 1] : windows;
    if (!sameWindows(b.start[k], end)) return "bucket " + std::to_string(k) + " holds other windows";
  }
  if (looseNeed < kBucketCount && !sameWindows(b.start[looseNeed], windows)) return "the loose stretch holds other windows";
  for (std::size_t p = 0; p < a.order.size(); ++p) {
    if (a.pos[a.order[p]] != static_cast<int>(p)) return "rankPos is not the inverse order";
  }
  return {};
}

// Empty when a and b are the same ranking: needs, sets, starts and the order
// in every bucket.
inline std::string differenceAnywhere(const SideCopy& a, const SideCopy& b) {
  if (a.need != b.need) return "needs differ";
  if (a.words != b.words) return "window sets differ";
  if (a.start != b.start) return "bucket starts differ";
  if (a.order != b.order) return "order differs";
  if (a.pos != b.pos) return "rankPos differs";
  return {};
}

// Puts from's needs, order, starts and set words into to, which has room for
// them (a ShadowSide of the same model): a copy without allocating.
inline void copyRanking(SideState& to, const SideState& from) {
  const auto n = static_cast<std::size_t>(from.windowCount);
  std::copy(from.need, from.need + n, to.need);
  std::copy(from.rankOrder, from.rankOrder + n, to.rankOrder);
  std::copy(from.rankPos, from.rankPos + n, to.rankPos);
  std::copy(from.bucketStart, from.bucketStart + kBucketCount, to.bucketStart);
  std::copy(from.windowWords, from.windowWords + n * static_cast<std::size_t>(from.windowStride), to.windowWords);
}

// A second ranking of one side that moves on its own: the model's window
// lists, its own needs, order, starts and set words.
struct ShadowSide {
  std::vector<int> need, order, pos, start;
  std::vector<SetWord> words;
  SideState side;

  explicit ShadowSide(const SideState& model) : side(model) {
    const SideCopy c = copyOf(model);
    need = c.need;
    order = c.order;
    pos = c.pos;
    start = c.start;
    words = c.words;
    side.need = need.data();
    side.rankOrder = order.data();
    side.rankPos = pos.data();
    side.bucketStart = start.data();
    side.windowWords = words.data();
  }
  ShadowSide(const ShadowSide&) = delete;  // side points into this object
  ShadowSide& operator=(const ShadowSide&) = delete;
};

}  // namespace morvel::testing
