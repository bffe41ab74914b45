/*
 * Strict integer parsing over std::from_chars: parseNumber sorts text as malformed, in range or
 * out of range, and each public parser chooses which outcomes to accept; also comma-separated
 * lists and ASCII case-insensitive equality.
 */
#include "protocol/parse.h"

#include <charconv>
#include <limits>

namespace morvel {

namespace {

enum class Parsed { kMalformed, kInRange, kOutOfRange };

Parsed parseNumber(std::string_view text, int& value) {
  // from_chars refuses a '+', so it is dropped first; a lone "+" then becomes empty and so
  // malformed.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return Parsed::kMalformed;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Trailing text such as "12x" makes the whole text malformed, not a partial 12.
  if (ptr != end) return Parsed::kMalformed;
  if (ec == std::errc::result_out_of_range) {
    // Clamped by sign: "-99999999999" yields INT_MIN.
    value = text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return Parsed::kOutOfRange;
  }
  return ec == std::errc() ? Parsed::kInRange : Parsed::kMalformed;
}

}  // namespace

bool parseInt(std::string_view text, int& value) { return parseNumber(text, value) == Parsed::kInRange; }

bool parseSaturatedInt(std::string_view text, int& value) { return parseNumber(text, value) != Parsed::kMalformed; }

bool parseIntList(std::string_view text, int count, int* values) {
  for (int i = 0; i < count; ++i) {
    // The last number takes the rest of the text, so "7,8,1" with count 2 fails at parsing "8,1".
    const auto comma = i + 1 < count ? text.find(',') : std::string_view::npos;
    if (i + 1 < count && comma == std::string_view::npos) return false;
    if (!parseInt(text.substr(0, comma), values[i])) return false;
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  return true;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace morvel
