// What the Set Variable dialog checks and builds: the key filters of its three fields, the
// start value's range, and the variable cell VarText (group/var_cell.h) of the start text and
// the chosen direction's step text, both exactly as typed. Compiling reads it back.
#pragma once

#include <cstdint>
#include <string>

// The start field lets Backspace, "-" (anywhere) and the digits "0" to "9" through; the step
// fields Backspace and the digits. key is the typed character's code, as the system types it
// in UTF-16; a discarded character becomes 0.
void StartKeyFilter(char32_t& key);
void StepKeyFilter(char32_t& key);

// The dialog's fields as the user left them.
struct VarFields {
  std::string start;
  bool increase = true;
  std::string incText;
  std::string decText;
};

// The field that OK refuses, in the order they are checked, or kNone with VarText built.
enum class VarField { kNone, kStart, kInc, kDec };

struct VarCheck {
  VarField refused = VarField::kNone;
  std::string varText;
};

// The start must read (integer-text rule) as -2147483647 to 2147483647; the step field of
// the chosen direction must not be empty.
VarCheck CheckVarFields(const VarFields& fields);

inline constexpr int64_t kMaxStartValue = 2147483647;
