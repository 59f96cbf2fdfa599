// Compiling: the group document becomes the step table of a new run. The editor's OK comes
// here once its checks passed; a group opened from a file comes here unchecked.
#pragma once

#include <cstdint>

#include "group/group_document.h"
#include "playback/run_counters.h"
#include "playback/run_state.h"

// One element per column, element i from column i, the title column and the insertion
// column included. Text that does not read as a number gives 0; a modifier is pressed only
// when its cell is exactly "1".
TKeyInfos CompileGroup(const GroupDocument& group);

// How long one playing of group pauses and holds, in milliseconds: the sum of its steps'
// pauses and holds as compiling reads them, a negative one counting as none, at the group's
// speed.
int64_t GroupPlayingMs(const GroupDocument& group);

// What the main window's total shows for a run that repeats until stopped.
inline constexpr char kUntilStoppedTotal[] = "Unlimited";

// Starts a new run of group: its compiled steps and playback options, the total its repeat text
// gives (0 when it does not read as a number), nothing played yet; counters show the total, or
// kUntilStoppedTotal, and 0.
void StartGroupRun(RunState& state, const GroupDocument& group, RunCounters& counters);
