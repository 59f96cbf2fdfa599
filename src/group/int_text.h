// The rule by which the program reads every number from text: optional leading spaces, an
// optional sign, then decimal digits or a hexadecimal prefix ("$", "x", "X", "0x", "0X")
// followed by hexadecimal digits, and nothing after them. The signed value must fit the
// target width; text that breaks any of this gives the caller's fallback.
#pragma once

#include <cstdint>
#include <string_view>

int64_t Int64OfText(std::string_view text, int64_t fallback);

// Int32OfText by the whole rule.
int32_t Int32OfRuleText(std::string_view text, int32_t fallback);

// A group holds such numbers by the hundred thousand, nearly all empty or a few plain decimal
// digits: those are read here, inline, and every other text by the whole rule. Nine digits
// always fit.
inline int32_t Int32OfText(std::string_view text, int32_t fallback) {
  if (text.empty()) return fallback;
  if (text.size() > 9) return Int32OfRuleText(text, fallback);
  int32_t value = 0;
  for (const char c : text) {
    const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
    if (digit > 9) return Int32OfRuleText(text, fallback);
    value = value * 10 + static_cast<int32_t>(digit);
  }
  return value;
}
