// The time that a step's pause or hold takes as its group's options ask: the written time at
// the group's speed, then varied at random by the group's variation, every pause and every hold
// drawn on its own. The system waits whole milliseconds: what rounding leaves over is carried
// into the next pause or hold, so that a group takes its time at the speed however short its
// pauses are (200 pauses of 5 ms at 400 % take 250 ms, not 200).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "group/playback_options.h"
#include "platform/clock.h"
#include "platform/keyboard_output.h"
#include "playback/run_state.h"

class StepTiming {
 public:
  explicit StepTiming(uint64_t start) { Restart(start); }

  // Draws from the starting state start from now on, with nothing carried.
  void Restart(uint64_t start);

  // The milliseconds to wait for a pause or hold of ms. At the normal speed and without
  // variation that is ms itself; nothing is ever below 0, and a time that is not positive
  // waits nothing.
  uint32_t Time(int64_t ms, const PlaybackOptions& options);

 private:
  uint64_t Next();

  uint64_t state_ = 0;
  // What the milliseconds given so far fell short of the times drawn (negative: beyond them).
  double carry_ = 0;
};

// A KeyboardOutput whose pauses and holds take the time that the run's options ask, passing
// everything else to out as it is. Each run (each compile) draws from a starting state of its own,
// taken from clock when the run first waits.
class TimedKeyboardOutput : public KeyboardOutput {
 public:
  // The references must outlive this output.
  TimedKeyboardOutput(KeyboardOutput& out, const RunState& state, Clock& clock)
      : out_(out), state_(state), clock_(clock) {}

  void Inject(uint8_t vk, uint8_t flags) override;
  void InjectUnicode(char16_t unit, uint8_t flags) override;
  int16_t KeyScan(char16_t unit) override;
  KeyboardState& Keyboard() override;
  void SetClipboardText(const std::string& text) override;
  void Sleep(uint32_t milliseconds, const std::function<bool()>& stopped) override;

 private:
  KeyboardOutput& out_;
  const RunState& state_;
  Clock& clock_;
  // The run whose starting state timing_ draws from; 0: none yet (a run's number is never 0).
  uint32_t run_ = 0;
  StepTiming timing_{0};
};
