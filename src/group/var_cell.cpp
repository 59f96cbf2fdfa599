/*
 * Joins a start value and a signed step into one cell of text and takes it apart again, once
 * leniently into numbers and once strictly into the typed strings.
 */
#include "group/var_cell.h"

#include "group/int_text.h"

std::string VarCellText(const std::string& start, bool increase, const std::string& step) {
  return start + (increase ? "(" : "(-") + step + ")";
}

// A hand-edited cell that lacks the ")" loses its last digit instead.
VarCell ReadVarCell(std::string_view cell) {
  const size_t open = cell.find('(');
  if (open == std::string_view::npos) return {};
  const size_t stepStart = open + 1;
  // The length leaves out the cell's last character; for "5(", where nothing follows the bracket,
  // it is 0 instead of wrapping below zero.
  const size_t stepLength = cell.size() > stepStart ? cell.size() - stepStart - 1 : 0;
  // The step is read as 64 bits and keeps its low 32: 2^32 + 1 steps by 1.
  const auto step = static_cast<uint64_t>(Int64OfText(cell.substr(stepStart, stepLength), 0));
  // A step down needs no case of its own, as the minus sign is still in the step's text: "10(-3)"
  // hands on "-3".
  return {Int64OfText(cell.substr(0, open), 0), static_cast<int32_t>(static_cast<uint32_t>(step))};
}

std::optional<VarCellFields> FieldsOfVarCell(std::string_view cell) {
  const size_t open = cell.find('(');
  if (open == std::string_view::npos || cell.size() < open + 2 || cell.back() != ')')
    return std::nullopt;
  VarCellFields fields;
  fields.start = cell.substr(0, open);
  fields.increase = cell[open + 1] != '-';
  // Here the sign goes into increase and is skipped: in "10(-3)" the step starts at 4 and is "3".
  const size_t stepStart = open + (fields.increase ? 1 : 2);
  if (stepStart > cell.size() - 1) return std::nullopt;
  fields.step = cell.substr(stepStart, cell.size() - 1 - stepStart);
  return fields;
}
