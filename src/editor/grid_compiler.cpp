#include "editor/grid_compiler.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/int_text.h"

namespace {

constexpr char kStopCaption[] = "Stop";
constexpr char kNoKeystrokeText[] = "No keystroke.";
constexpr char kNoRepeatTimesText[] = "Please enter repeat times.";

// Only a to z change: bytes of accented letters stay as they are.
std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// A variable spec as the Set Variable dialog writes it: the start value, then "(" or "(-",
// the step, and ")". The step is whatever lies between the first "(" and the cell's last
// character, so a hand-edited cell that lacks the ")" loses its last digit instead.
void ReadVarSpec(std::string_view cell, TKeyInfo& info) {
  const size_t open = cell.find('(');
  if (open == std::string_view::npos) return;
  const size_t stepStart = open + 1;
  const size_t stepLength = cell.size() > stepStart ? cell.size() - stepStart - 1 : 0;
  info.VarValue = Int64OfText(cell.substr(0, open), 0);
  // The step is read as 64 bits and keeps its low 32: 2^32 + 1 steps by 1.
  const auto step = static_cast<uint64_t>(Int64OfText(cell.substr(stepStart, stepLength), 0));
  info.VarStep = static_cast<int32_t>(static_cast<uint32_t>(step));
}

TKeyInfo CompileColumn(const KeystrokeGrid& grid, int col) {
  auto cell = [&](int row) -> const std::string& { return grid.Cell(col, row); };
  TKeyInfo info;
  info.KeyName = UpperAscii(cell(KeystrokeGrid::kKeyNameRow));
  // Only the low 8 bits are a key: 256 gives 0 and -1 gives 255.
  info.KeyValue = static_cast<uint8_t>(Int32OfText(cell(KeystrokeGrid::kKeyValueRow), 0));
  info.ShiftKey = cell(KeystrokeGrid::kShiftRow) == "1";
  info.CtrlKey = cell(KeystrokeGrid::kCtrlRow) == "1";
  info.AltKey = cell(KeystrokeGrid::kAltRow) == "1";
  info.Time = Int32OfText(cell(KeystrokeGrid::kTimeRow), 0);
  if (info.KeyName == kTextStepName) info.Text = cell(KeystrokeGrid::kKeyValueRow);
  if (info.KeyName == kVariableStepName) {
    ReadVarSpec(cell(KeystrokeGrid::kKeyValueRow), info);
    info.KeyValue = 0;
  }
  return info;
}

}  // namespace

TKeyInfos CompileGrid(const KeystrokeGrid& grid) {
  TKeyInfos keyInfos;
  keyInfos.reserve(grid.ColCount());
  for (int col = 0; col < grid.ColCount(); ++col) keyInfos.push_back(CompileColumn(grid, col));
  return keyInfos;
}

bool GridCompiler::BtnOkClick(OkSender sender) {
  if (sender == OkSender::BtnOk && !InputAccepted()) return false;
  BeginRun(state_, CompileGrid(grid_), Int32OfText(controls_.RepeatTimesText(), 0));
  counters_.SetTotalText(std::to_string(state_.TotalTimes));
  counters_.SetCurrentText("0");
  return true;
}

// A grid of only the title and insertion columns needs something typed into the insertion
// column's key value; with any step column nothing is tested. Only the one-character "0"
// counts as no repeat count: "00" passes and gives 0.
bool GridCompiler::InputAccepted() {
  if (grid_.ColCount() < 3 && grid_.Cell(1, KeystrokeGrid::kKeyValueRow).empty()) {
    messages_.ShowError(kNoKeystrokeText, kStopCaption);
    controls_.FocusGrid();
    return false;
  }
  const std::string repeatTimes = controls_.RepeatTimesText();
  if (repeatTimes.empty() || repeatTimes == "0") {
    messages_.ShowError(kNoRepeatTimesText, kStopCaption);
    controls_.FocusRepeatTimes();
    return false;
  }
  return true;
}
