// The value cell of a variable step, the variable cell: the start value, then "(" for a step
// up or "(-" for a step down, the step, then ")". The Set Variable dialog writes it from its
// fields as they were typed; compiling reads it back, also when a hand edit left it in any
// other shape.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The cell of start and step exactly as typed: '007(01)' stays as it is.
std::string VarCellText(const std::string& start, bool increase, const std::string& step);

// The fields that wrote a cell, when the cell is in the shape VarCellText gives: the start
// before the first "(", "(" or "(-", the step, ")" last; nullopt for any other cell.
struct VarCellFields {
  std::string start;
  bool increase = true;
  std::string step;
};
std::optional<VarCellFields> FieldsOfVarCell(std::string_view cell);

// The start value and the step that a cell gives; 0 for what does not read as a number.
struct VarCell {
  int64_t start = 0;
  int32_t step = 0;
};

// The start is the text before the first "(", the step what lies between that "(" and the
// cell's last character, whatever that is, each by the integer-text rule as 64 bits; the step
// keeps its low 32. Without a "(" both are 0.
VarCell ReadVarCell(std::string_view cell);
