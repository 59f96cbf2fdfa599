#include "playback/group_compiler.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "group/int_text.h"
#include "group/step_kind.h"
#include "group/text_mode.h"
#include "group/var_cell.h"

namespace {

// Only a to z change: bytes of accented letters stay as they are.
void UpperAscii(StepText& text) {
  char* const data = text.Data();
  for (size_t i = 0; i < text.size(); ++i) {
    if (data[i] >= 'a' && data[i] <= 'z') data[i] = static_cast<char>(data[i] - 'a' + 'A');
  }
}

// The value cell as the step's kind reads it.
void ReadValue(std::string_view value, TKeyInfo& info) {
  switch (DescriptionOf(info.Kind).value) {
    case ValueReading::kText:
      info.Text = value;
      [[fallthrough]];
    case ValueReading::kKeyCode:
      // Only the low 8 bits are a key: 256 gives 0 and -1 gives 255.
      info.KeyValue = static_cast<uint8_t>(Int32OfText(value, 0));
      break;
    case ValueReading::kVarCell: {
      const VarCell cell = ReadVarCell(value);
      info.VarValue = cell.start;
      info.VarStep = cell.step;
      break;
    }
  }
}

void CompileColumn(const GroupDocument::Cells& cells, TKeyInfo& info) {
  info.KeyName = cells[kKeyNameRow];
  UpperAscii(info.KeyName);
  info.Kind = StepKindOfName(info.KeyName);
  ReadValue(cells[kKeyValueRow], info);
  info.ShiftKey = cells[kShiftRow] == "1";
  info.CtrlKey = cells[kCtrlRow] == "1";
  info.AltKey = cells[kAltRow] == "1";
  info.Time = Int32OfText(cells[kTimeRow], 0);
  info.Hold = Int32OfText(cells[kHoldRow], 0);
  info.Mode = TextModeOfCell(cells[kTypeTextRow]);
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

int64_t GroupPlayingMs(const GroupDocument& group) {
  int64_t total = 0;
  for (int col = 1; col + 1 < group.ColCount(); ++col) {
    const GroupDocument::Cells cells = group.ColumnCells(col);
    total += std::max(Int32OfText(cells[kTimeRow], 0), 0);
    total += std::max(Int32OfText(cells[kHoldRow], 0), 0);
  }
  // At the group's speed, as it plays; its variation leaves the length as it is on average.
  return total * PlaybackOptions::kNormalSpeed / NearestSpeed(group.Playback().speedPercent);
}

void StartGroupRun(RunState& state, const GroupDocument& group, RunCounters& counters) {
  BeginRun(state, CompileGroup(group), Int32OfText(group.RepeatText(), 0), group.SendScanCodes());
  state.Playback = group.Playback();
  counters.ShowTotal(state.Playback.untilStopped ? kUntilStoppedTotal
                                                 : std::to_string(state.TotalTimes));
  counters.ShowPlayed("0");
}
