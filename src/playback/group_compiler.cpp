#include "playback/group_compiler.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "group/int_text.h"

namespace {

// Only a to z change: bytes of accented letters stay as they are.
void UpperAscii(StepText& text) {
  char* const data = text.Data();
  for (size_t i = 0; i < text.size(); ++i) {
    if (data[i] >= 'a' && data[i] <= 'z') data[i] = static_cast<char>(data[i] - 'a' + 'A');
  }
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

void CompileColumn(const GroupDocument::Cells& cells, TKeyInfo& info) {
  info.KeyName = cells[kKeyNameRow];
  UpperAscii(info.KeyName);
  info.Kind = StepKindOfName(info.KeyName);
  // Only the low 8 bits are a key: 256 gives 0 and -1 gives 255.
  info.KeyValue = static_cast<uint8_t>(Int32OfText(cells[kKeyValueRow], 0));
  info.ShiftKey = cells[kShiftRow] == "1";
  info.CtrlKey = cells[kCtrlRow] == "1";
  info.AltKey = cells[kAltRow] == "1";
  info.Time = Int32OfText(cells[kTimeRow], 0);
  info.Hold = Int32OfText(cells[kHoldRow], 0);
  if (info.Kind == StepKind::kText) info.Text = cells[kKeyValueRow];
  if (info.Kind == StepKind::kVariable) {
    ReadVarSpec(cells[kKeyValueRow], info);
    info.KeyValue = 0;
  }
}

}  // namespace

TKeyInfos CompileGroup(const GroupDocument& group) {
  TKeyInfos keyInfos;
  keyInfos.reserve(group.ColCount());
  // Each element is compiled where it stays: a long group's table is not moved element by element.
  for (int col = 0; col < group.ColCount(); ++col) {
    CompileColumn(group.ColumnCells(col), keyInfos.emplace_back());
  }
  return keyInfos;
}

void StartGroupRun(RunState& state, const GroupDocument& group, RunCounters& counters) {
  BeginRun(state, CompileGroup(group), Int32OfText(group.RepeatText(), 0), group.SendScanCodes());
  counters.ShowTotal(std::to_string(state.TotalTimes));
  counters.ShowPlayed("0");
}
