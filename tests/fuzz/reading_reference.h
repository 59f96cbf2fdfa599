// What the fuzz targets hold the product to: the rules by which cells and fields are read,
// written a second time from their description and apart from src/, so that a fault in the
// product's reading shows as a disagreement. Also a keystroke grid with no screen or keyboard
// behind it, for targets that only fill and compile it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "editor/keystroke_grid.h"

namespace reference {

// Ends the run with a note of what disagreed, so that libFuzzer keeps the input.
inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "disagreement: %s\n", what);
  std::abort();
}

// The integer-text rule at full precision: blanks (spaces only), one optional sign, then
// decimal digits or a hexadecimal prefix and hexadecimal digits, and nothing after them.
// nullopt when the text breaks that form; else its value, which the caller fits to a width.
// Magnitudes past 2^64 stop growing there, out of every width's range.
inline std::optional<__int128> IntegerText(std::string_view text) {
  size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return std::nullopt;
  text = text.substr(at);
  const bool negative = text[0] == '-';
  if (text[0] == '-' || text[0] == '+') text = text.substr(1);
  int base = 10;
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.substr(0, prefix.size()) == prefix) {
      base = 16;
      text = text.substr(prefix.size());
      break;
    }
  }
  if (text.empty()) return std::nullopt;
  constexpr std::string_view kDigits = "0123456789abcdefABCDEF";
  const __int128 ceiling = static_cast<__int128>(1) << 64;
  __int128 magnitude = 0;
  for (char c : text) {
    const size_t found = kDigits.find(c);
    if (found == std::string_view::npos) return std::nullopt;
    const int digit = found < 16 ? static_cast<int>(found) : static_cast<int>(found) - 6;
    if (digit >= base) return std::nullopt;
    magnitude = magnitude * base + digit;
    if (magnitude > ceiling) magnitude = ceiling + 1;
  }
  return negative ? -magnitude : magnitude;
}

// The rule's value when it fits a signed number of the given bits.
inline std::optional<int64_t> SignedText(std::string_view text, int bits) {
  const auto value = IntegerText(text);
  const __int128 max = (static_cast<__int128>(1) << (bits - 1)) - 1;
  if (!value || *value > max || *value < -max - 1) return std::nullopt;
  return static_cast<int64_t>(*value);
}

// The low 8 or 32 bits of a value, read as the compiled field reads them.
inline uint8_t Low8(int64_t value) {
  return static_cast<uint8_t>(((value % 256) + 256) % 256);
}

inline int32_t Low32Signed(int64_t value) {
  int64_t low = ((value % 4294967296LL) + 4294967296LL) % 4294967296LL;
  if (low >= 2147483648LL) low -= 4294967296LL;
  return static_cast<int32_t>(low);
}

// A step name as compiled: a to z become A to Z, every other byte stays.
inline std::string UpperName(std::string_view name) {
  constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
  constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string upper;
  for (char c : name) {
    const size_t found = kLower.find(c);
    upper += found == std::string_view::npos ? c : kUpper[found];
  }
  return upper;
}

// A variable cell as compiled: the start before the first "(", the step from after it up to
// but not including the cell's last character; either 0 when it does not read.
struct VarCell {
  int64_t value = 0;
  int32_t step = 0;
};

inline VarCell ReadVarCell(std::string_view cell) {
  const size_t open = cell.find('(');
  if (open == std::string_view::npos) return {};
  const std::string_view start = cell.substr(0, open);
  const std::string_view step =
      cell.size() >= open + 2 ? cell.substr(open + 1, cell.size() - open - 2) : "";
  return {SignedText(start, 64).value_or(0), Low32Signed(SignedText(step, 64).value_or(0))};
}

// A KeystrokeGrid that nothing measures or reads keys for: filling cells and compiling never
// ask either.
class BareGrid {
  struct NoMeasure : TextMeasure {
    int LineWidth(const FontInfo&, const std::string& line) override {
      return static_cast<int>(line.size());
    }
  };
  struct NoKeyboard : KeyboardState {
    int16_t GetKeyState(uint8_t) override { return 0; }
    KeyStates GetKeyboardState() override { return {}; }
    int ToUnicode(uint8_t, uint32_t, const KeyStates&, std::string&) override { return 0; }
  };
  // Declared before the grid, which keeps references to them.
  NoMeasure measure_;
  NoKeyboard keyboard_;

 public:
  KeystrokeGrid grid{measure_, keyboard_};
};

}  // namespace reference
