/*
 * Filters the keys of the Set Variable fields and checks their texts, the start first and then the
 * step of the chosen direction, before it joins them into a cell.
 */
#include "editor/var_text.h"

#include "group/int_text.h"
#include "group/var_cell.h"

namespace {

// Out of range, so that text that does not parse is refused like a value too large.
constexpr int64_t kUnparsedStart = 3000000000;

bool IsDigit(char32_t key) {
  return key >= '0' && key <= '9';
}

}  // namespace

void StartKeyFilter(char32_t& key) {
  if (key != '\b' && key != '-' && !IsDigit(key)) key = 0;
}

void StepKeyFilter(char32_t& key) {
  if (key != '\b' && !IsDigit(key)) key = 0;
}

VarCheck CheckVarFields(const VarFields& fields) {
  const int64_t start = Int64OfText(fields.start, kUnparsedStart);
  // The range is symmetric: -2147483648 is refused, although 32 bits could hold it.
  if (start < -kMaxStartValue || start > kMaxStartValue) return {VarField::kStart, ""};
  // The step of the other direction may be empty.
  if (fields.increase && fields.incText.empty()) return {VarField::kInc, ""};
  if (!fields.increase && fields.decText.empty()) return {VarField::kDec, ""};
  return {VarField::kNone, VarCellText(fields.start, fields.increase,
                                       fields.increase ? fields.incText : fields.decText)};
}
