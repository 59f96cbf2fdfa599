#include "playback/group_compiler.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "group/int_text.h"
#include "group/var_spec.h"

namespace {

// Only a to z change: bytes of accented letters stay as they are.
void UpperAscii(StepText& text) {
  char* const data = text.Data();
  for (size_t i = 0; i < text.size(); ++i) {
    if (data[i] >= 'a' && data[i] <= 'z') data[i] = static_cast<char>(data[i] - 'a' + 'A');
  }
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
    const VarSpec spec = ReadVarSpec(cells[kKeyValueRow]);
    info.VarValue = spec.start;
    info.VarStep = spec.step;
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
