// Compiles keystroke grids whose cells and repeat text hold arbitrary bytes, from the OK
// button (with its checks) and from the Open command (without). Beyond the sanitizers it
// checks each outcome against a reading of the same cells by reading_reference.h: a refusal
// exactly when the checks' rules refuse, with the table and run state untouched; otherwise one
// element per column, each field as the reference reads its cell, and the new run shown.
#include <fuzzer/FuzzedDataProvider.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "editor/grid_compiler.h"
#include "playback/group_compiler.h"
#include "reading_reference.h"

namespace {

using reference::Check;

constexpr int kMaxColumns = 40;
constexpr size_t kMaxFuzzedCellLength = 48;
constexpr size_t kMaxRepeatLength = 16;

// The editor's focus, the message box and the main window's counters, each call written to
// one log.
class FakeEditor : public EditorFocus, public MessageBoxPort, public RunCounters {
 public:
  void FocusSteps() override { log.push_back("focus grid"); }
  void FocusRepeatTimes() override { log.push_back("focus repeat"); }
  void ShowError(const std::string& text, const std::string& caption) override {
    log.push_back("box " + caption + ": " + text);
  }
  void ShowTotal(const std::string& text) override { log.push_back("total " + text); }
  void ShowPlayed(const std::string& text) override { log.push_back("current " + text); }

  std::vector<std::string> log;
};

// A run state that no compile would leave, to tell whether a refused compile touched it.
RunState EarlierRun() {
  RunState state;
  TKeyInfo old;
  old.KeyName = "EARLIER";
  old.KeyValue = 9;
  old.VarValue = -3;
  state.KeyInfos = {old, old};
  state.TotalTimes = 41;
  state.CurrentTimes = 17;
  state.PlayAll = true;
  state.HotKeyIdAll = 1;
  state.HotKeyIdOne = 2;
  state.HotKeyVkAll = 122;
  state.HotKeyVkOne = 123;
  return state;
}

bool SameHotkeys(const RunState& a, const RunState& b) {
  return a.HotKeyIdAll == b.HotKeyIdAll && a.HotKeyIdOne == b.HotKeyIdOne &&
         a.HotKeyVkAll == b.HotKeyVkAll && a.HotKeyVkOne == b.HotKeyVkOne;
}

bool SameRun(const RunState& a, const RunState& b) {
  if (a.KeyInfos.size() != b.KeyInfos.size()) return false;
  for (size_t i = 0; i < a.KeyInfos.size(); ++i) {
    const TKeyInfo& x = a.KeyInfos[i];
    const TKeyInfo& y = b.KeyInfos[i];
    if (x.KeyName != y.KeyName || x.KeyValue != y.KeyValue || x.VarValue != y.VarValue) {
      return false;
    }
  }
  return a.TotalTimes == b.TotalTimes && a.CurrentTimes == b.CurrentTimes &&
         a.PlayAll == b.PlayAll && SameHotkeys(a, b);
}

// The element that column col of the grid should compile to, read by the reference.
TKeyInfo ExpectedElement(const KeystrokeGrid& grid, int col) {
  auto cell = [&](int row) { return grid.Cell(col, row); };
  const std::string value(cell(KeystrokeGrid::kKeyValueRow));
  TKeyInfo expected;
  expected.KeyName = reference::UpperName(cell(KeystrokeGrid::kKeyNameRow));
  expected.KeyValue = reference::Low8(reference::SignedText(value, 32).value_or(0));
  expected.ShiftKey = cell(KeystrokeGrid::kShiftRow) == "1";
  expected.CtrlKey = cell(KeystrokeGrid::kCtrlRow) == "1";
  expected.AltKey = cell(KeystrokeGrid::kAltRow) == "1";
  expected.Time =
      static_cast<int32_t>(reference::SignedText(cell(KeystrokeGrid::kTimeRow), 32).value_or(0));
  if (expected.KeyName == "[TEXT]") {
    expected.Kind = StepKind::kText;
    expected.Text = value;
  }
  if (expected.KeyName == "[VARIABLE]") {
    expected.Kind = StepKind::kVariable;
    const reference::VarCell cell = reference::ReadVarCell(value);
    expected.VarValue = cell.value;
    expected.VarStep = cell.step;
    expected.KeyValue = 0;
  }
  return expected;
}

void CheckElement(const TKeyInfo& got, const TKeyInfo& want, int col) {
  auto field = [col](bool same, const char* name) {
    if (!same) std::fprintf(stderr, "column %d, %s:\n", col, name);
    Check(same, "a compiled field differs from the reference's reading of its cell");
  };
  field(got.Kind == want.Kind, "Kind");
  field(got.KeyName == want.KeyName, "KeyName");
  field(got.KeyValue == want.KeyValue, "KeyValue");
  field(got.Text == want.Text, "Text");
  field(got.VarValue == want.VarValue, "VarValue");
  field(got.VarStep == want.VarStep, "VarStep");
  field(got.ShiftKey == want.ShiftKey, "ShiftKey");
  field(got.CtrlKey == want.CtrlKey, "CtrlKey");
  field(got.AltKey == want.AltKey, "AltKey");
  field(got.Time == want.Time, "Time");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const bool checked = in.ConsumeBool();
  FakeEditor editor;
  reference::BareGrid bare;
  KeystrokeGrid& grid = bare.grid;
  grid.Document().SetRepeatText(in.ConsumeRandomLengthString(kMaxRepeatLength));
  // Column 0 keeps the row titles; the columns after it, the insertion column last, are read.
  for (int col = 1; in.remaining_bytes() > 0 && col < kMaxColumns; ++col) {
    grid.SetColCount(col + 1);
    for (int row = 0; row < KeystrokeGrid::kRowCount; ++row) {
      grid.SetCell(col, row, in.ConsumeRandomLengthString(kMaxFuzzedCellLength));
    }
  }

  RunState state = EarlierRun();
  GridCompiler compiler(grid, editor, editor, state, editor);
  bool compiled = true;
  if (checked)
    compiled = compiler.Accept();
  else
    StartGroupRun(state, grid.Document(), editor);

  const std::string repeat = grid.Document().RepeatText();
  std::vector<std::string> refusal;
  if (checked) {
    if (grid.ColCount() < 3 && grid.Cell(1, KeystrokeGrid::kKeyValueRow).empty()) {
      refusal = {"box Stop: No keystroke.", "focus grid"};
    } else if (repeat.empty() || repeat == "0") {
      refusal = {"box Stop: Please enter repeat times.", "focus repeat"};
    }
  }
  if (!refusal.empty()) {
    Check(!compiled, "a grid that the checks refuse was compiled");
    Check(editor.log == refusal, "the refusal's message or focus");
    Check(SameRun(state, EarlierRun()), "a refused compile changed the table or the run");
    return 0;
  }

  Check(compiled, "a grid that the checks accept was refused");
  Check(static_cast<int>(state.KeyInfos.size()) == grid.ColCount(), "one element per column");
  for (int col = 0; col < grid.ColCount(); ++col) {
    CheckElement(state.KeyInfos[col], ExpectedElement(grid, col), col);
  }
  const auto total = static_cast<int32_t>(reference::SignedText(repeat, 32).value_or(0));
  char totalText[16];
  std::snprintf(totalText, sizeof totalText, "%" PRId32, total);
  Check(state.TotalTimes == total, "TotalTimes");
  Check(state.CurrentTimes == 0 && !state.PlayAll, "the new run starts stopped at 0");
  Check(editor.log == std::vector<std::string>{std::string("total ") + totalText, "current 0"},
        "the counters show the new run");
  Check(SameHotkeys(state, EarlierRun()), "compiling leaves the hotkeys alone");
  return 0;
}
