// Reads arbitrary text by the integer-text rule at both widths and checks each answer against
// the rule as reading_reference.h writes it: the value when the text is a number that fits,
// else the caller's fallback. Two fallbacks tell a fallback from a value that equals it.
#include <cstdint>
#include <limits>
#include <string_view>

#include "group/int_text.h"
#include "reading_reference.h"

using reference::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const auto as32 = reference::SignedText(text, 32);
  for (int32_t fallback : {int32_t{0}, std::numeric_limits<int32_t>::min()}) {
    const int64_t want = as32 ? *as32 : fallback;
    Check(Int32OfText(text, fallback) == want, "Int32OfText differs from the rule");
  }

  const auto as64 = reference::SignedText(text, 64);
  for (int64_t fallback : {int64_t{0}, std::numeric_limits<int64_t>::max()}) {
    const int64_t want = as64 ? *as64 : fallback;
    Check(Int64OfText(text, fallback) == want, "Int64OfText differs from the rule");
  }
  return 0;
}
