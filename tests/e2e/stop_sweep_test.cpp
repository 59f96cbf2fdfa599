// A stop is never lost at a group's edge. The group A, B, C, X with 30 ms pauses, then Z with
// none, plays into a window of the test's own that logs every key in the order the system
// queued them. Hotkey 1, or an unmarked Shift, is pressed at a delay after X arrived, swept
// across X's pause, the group's end and the gap before the next group, one press a try: each
// press pauses the run with at most one key typed after it (the one the program had already
// decided on at the step boundary the press fell into), also when the group was started by
// hotkey 2, where a press after the group's end would start continuous playback. The count
// shown is the number of groups that began.
//
// Hotkey 1 never reaches the target, so its press is followed, in the same SendInput call, by
// another key-down of F24, which the test holds for the whole sweep: the keys logged after
// that F24 were queued after the press. A key held when a group begins is not the user's, so
// F24 stops nothing.
//
// These sweeps run once in make test, not in each of the repeated end-to-end rounds.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fake_key_file_grid.h"
#include "key_log_target.h"
#include "keyfile/key_file.h"
#include "platform/win32_ansi_code_page.h"
#include "keyfile/string_byte_sink.h"
#include "keys.h"
#include "program.h"
#include "test_folder.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

constexpr BYTE kMarker = VK_F24;
constexpr double kStepPauseMicros = 30000;
constexpr int kQuietMs = 150;

bool Typed(BYTE vk) {
  return vk == 'A' || vk == 'B' || vk == 'C' || vk == 'X' || vk == 'Z';
}

// What one try logged, seen from the press.
struct Outcome {
  size_t typedAfter = 0;     // the program's keys logged after the press
  bool endedBefore = false;  // the group's last key, Z, came before the press
  long groups = 0;           // groups begun (their A logged)
};

Outcome Judge(const std::vector<BYTE>& keys, BYTE marker) {
  Outcome outcome;
  const auto press = std::find(keys.begin(), keys.end(), marker);
  outcome.typedAfter = static_cast<size_t>(std::count_if(press, keys.end(), Typed));
  outcome.endedBefore = std::find(keys.begin(), press, 'Z') != press;
  outcome.groups = std::count(keys.begin(), keys.end(), 'A');
  return outcome;
}

std::string Text(const std::vector<BYTE>& keys) {
  std::string text;
  for (BYTE vk : keys) text += Typed(vk) ? static_cast<char>(vk) : '.';
  return text;
}

class StopSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Made());
    FakeKeyFileGrid grid;
    grid.state.repeatText = "100000";
    for (const char* key : {"A", "B", "C", "X"})
      grid.AddStep(40, {key, std::to_string(key[0]), "0", "0", "0", "30"});
    grid.AddStep(40, {"Z", "90", "0", "0", "0", "0"});
    StringByteSink bytes;
    WriteKeyFile(bytes, grid, 96, Win32AnsiCodePage());
    const std::string path = folder_.Path() + "edge.swq";
    std::ofstream(path, std::ios::binary) << bytes.Bytes();

    ASSERT_TRUE(target_.Ready());
    program_.emplace(STROKEWRIGHT_EXE, "\"" + path + "\"");
    ASSERT_TRUE(program_->ConfirmHotkeys()) << wt::WaitForMessageBox(program_->Pid(), 0ms).text;
    ASSERT_TRUE(target_.Focus());
    wt::ParkPointer();
    INPUT hold = wt::KeyInput(kMarker);
    SendInput(1, &hold, sizeof hold);
    // Logged before the first try, so that it is not taken for a press.
    ASSERT_TRUE(wt::WaitFor([&] { return !target_.Keys().empty(); }));
  }

  void TearDown() override {
    INPUT release = wt::KeyInput(kMarker, true);
    SendInput(1, &release, sizeof release);
  }

  // Starts a group with startKey, presses press delayMicros after its X arrived and waits
  // until the keys have stopped; false when the press never came.
  bool Try(BYTE startKey, double delayMicros, std::vector<INPUT> press) {
    target_.Clear();
    target_.InjectAfter('X', delayMicros, std::move(press));
    wt::Tap(startKey);
    if (!wt::WaitFor([&] { return target_.Fired(); }, 5s)) return false;
    // A run that goes on is paused, so that the next try starts from a paused run.
    if (!target_.WaitQuiet(kQuietMs, 3000)) {
      wt::Tap(VK_F11);
      target_.WaitQuiet(kQuietMs, 5000);
    }
    return true;
  }

  // The count shown matches the groups begun so far.
  void ExpectCounted() {
    EXPECT_TRUE(wt::WaitFor([&] { return program_->Current() == std::to_string(groups_); }))
        << program_->Current() << " shown, " << groups_ << " begun";
  }

  // A sweep of tries pressing press at delays from firstMicros to lastMicros after X, each
  // started by startKey; counts the misses (more than one key typed after the press) among
  // the tries that judge counts.
  void Sweep(BYTE startKey, double firstMicros, double lastMicros, int tries,
             const std::vector<INPUT>& press, BYTE marker, bool onlyBeforeTheEnd) {
    int counted = 0;
    int misses = 0;
    for (int i = 0; i < tries; ++i) {
      const double delay = firstMicros + (lastMicros - firstMicros) * i / (tries - 1);
      ASSERT_TRUE(Try(startKey, delay, press)) << "try " << i;
      const std::vector<BYTE> keys = target_.Keys();
      const Outcome outcome = Judge(keys, marker);
      groups_ += outcome.groups;
      if (onlyBeforeTheEnd && outcome.endedBefore) continue;
      ++counted;
      if (outcome.typedAfter > 1) {
        ++misses;
        ADD_FAILURE() << "try " << i << ", " << delay / 1000 << " ms after X: " << Text(keys)
                      << " (" << outcome.typedAfter << " typed after the press)";
      }
    }
    std::printf("sweep: %d misses in %d tries judged of %d\n", misses, counted, tries);
    EXPECT_GE(counted, 40);
    EXPECT_EQ(misses, 0);
    ExpectCounted();
  }

  wt::TestFolder folder_{"sweep"};
  wt::KeyLogTarget target_;
  std::optional<wt::Program> program_;
  long groups_ = 0;
};

std::vector<INPUT> Hotkey1Press() {
  return {wt::KeyInput(VK_F11), wt::KeyInput(VK_F11, true), wt::KeyInput(kMarker)};
}

// From late in X's pause to past the group's end: the end of one group and the start of the
// next in continuous playback.
TEST_F(StopSweepTest, Hotkey1AtTheEndOfAContinuousGroupPausesBeforeAnotherPlays) {
  Sweep(VK_F11, kStepPauseMicros - 12000, kStepPauseMicros + 6000, 42, Hotkey1Press(), kMarker,
        false);
}

// A group of hotkey 2 plays once: hotkey 1 pressed while it still plays stops it, and never
// starts continuous playback. Tries whose press came after the group's last key are not
// judged: a press there may start playback.
TEST_F(StopSweepTest, Hotkey1AtTheEndOfASingleGroupNeverStartsPlayback) {
  Sweep(VK_F12, kStepPauseMicros - 12000, kStepPauseMicros - 500, 46, Hotkey1Press(), kMarker,
        true);
}

TEST_F(StopSweepTest, AKeyOfTheUserAtTheEndOfAGroupPausesTheRun) {
  Sweep(VK_F11, kStepPauseMicros - 12000, kStepPauseMicros + 6000, 42,
        {wt::KeyInput(VK_SHIFT), wt::KeyInput(VK_SHIFT, true)}, VK_SHIFT, false);
}

}  // namespace
