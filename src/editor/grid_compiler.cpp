#include "editor/grid_compiler.h"

#include <string>

#include "playback/group_compiler.h"

namespace {

constexpr char kStopCaption[] = "Stop";
constexpr char kNoKeystrokeText[] = "No keystroke.";
constexpr char kNoRepeatTimesText[] = "Please enter repeat times.";

}  // namespace

bool GridCompiler::Accept() {
  if (!InputAccepted()) return false;
  StartGroupRun(state_, grid_.Document(), counters_);
  return true;
}

// A grid of only the title and insertion columns needs something typed into the insertion
// column's key value; with any step column nothing is tested. Only the one-character "0"
// counts as no repeat count: "00" passes and gives 0.
bool GridCompiler::InputAccepted() {
  if (grid_.ColCount() < 3 && grid_.Cell(1, KeystrokeGrid::kKeyValueRow).empty()) {
    messages_.ShowError(kNoKeystrokeText, kStopCaption);
    focus_.FocusSteps();
    return false;
  }
  const std::string& repeatTimes = grid_.Document().RepeatText();
  if (repeatTimes.empty() || repeatTimes == "0") {
    messages_.ShowError(kNoRepeatTimesText, kStopCaption);
    focus_.FocusRepeatTimes();
    return false;
  }
  return true;
}
