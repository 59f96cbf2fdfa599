/*
 * Reads integers through one routine, ParseIntText, which gives nullopt for text it refuses; the
 * two public functions turn that into the caller's fallback. Each passes its own width's bounds,
 * so the narrowing to 32 bits loses nothing.
 */
#include "group/int_text.h"

#include <limits>
#include <optional>

namespace {

// A digit too large for the base gives -1 like any other character: 'a' is 10, refused in base 10
// and taken in base 16.
int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// Strips the hexadecimal prefix, if any, and tells the base of what remains.
int TakeBase(std::string_view& text) {
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    return 16;
  }
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    text.remove_prefix(1);
    return 16;
  }
  return 10;
}

std::optional<int64_t> ParseIntText(std::string_view text, int64_t min, int64_t max) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const int base = TakeBase(text);
  // Empty text, or only spaces, a sign or a prefix, ends here; the loop below would give 0 for it.
  if (text.empty()) return std::nullopt;

  // The magnitude is gathered unsigned so that the most negative value fits too.
  const uint64_t limit = negative ? 0 - static_cast<uint64_t>(min) : static_cast<uint64_t>(max);
  uint64_t magnitude = 0;
  for (char c : text) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    // Tested before multiplying, so magnitude cannot wrap. With limit 2147483647 and magnitude
    // 214748364, digit 7 passes, while 8 lowers the quotient to 214748363 and is refused.
    if (magnitude > (limit - digit) / base) return std::nullopt;
    magnitude = magnitude * base + digit;
  }
  return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

}  // namespace

int32_t Int32OfRuleText(std::string_view text, int32_t fallback) {
  const auto value =
      ParseIntText(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  return value ? static_cast<int32_t>(*value) : fallback;
}

int64_t Int64OfText(std::string_view text, int64_t fallback) {
  return ParseIntText(text, std::numeric_limits<int64_t>::min(),
                      std::numeric_limits<int64_t>::max())
      .value_or(fallback);
}
