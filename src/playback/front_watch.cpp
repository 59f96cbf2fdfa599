#include "playback/front_watch.h"

#include <algorithm>

#include "platform/win_constants.h"

using namespace win;

bool MovesFront(const TKeyInfo& step) {
  if (step.Kind != StepKind::kKey || step.KeyValue == 0) return false;
  switch (step.KeyValue) {
    case VK_LWIN:
    case VK_RWIN:
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
      return true;
    case VK_ESCAPE:
      return step.AltKey || step.CtrlKey;
    default:
      return step.AltKey;
  }
}

FrontDecision DecideFront(uint32_t target, uint32_t front, uint32_t own, bool followsFront) {
  if (front == 0) return {false, target};
  if (front == own) return {true, target};
  if (followsFront) return {false, front};
  return {front != target, target};
}

StopCause FrontWatch::Begin(Hotkey hotkey1, Hotkey hotkey2) {
  const StopCause inner = inner_.Begin(hotkey1, hotkey2);
  if (!state_.Playback.stopOnFrontChange) {
    watching_ = false;
    return inner;
  }
  if (!watching_) {
    watching_ = true;
    target_ = front_.FrontProcess();
    followsFront_ = false;
    cause_ = StopCause::kNone;
    return inner;
  }
  // A later group of the run: what came in the gap pauses the run before it.
  if (inner != StopCause::kNone) return inner;
  Look();
  return cause_;
}

StopCause FrontWatch::Cause() {
  if (cause_ != StopCause::kNone) return cause_;
  const StopCause inner = inner_.Cause();
  if (inner != StopCause::kNone) return inner;
  LookSometimes();
  return cause_;
}

StopCause FrontWatch::FinalCause() {
  const StopCause inner = inner_.FinalCause();
  if (cause_ != StopCause::kNone || inner != StopCause::kNone)
    return cause_ != StopCause::kNone ? cause_ : inner;
  Look();
  return cause_;
}

void FrontWatch::End() {
  inner_.End();
  watching_ = false;
}

// The step before this one may have moved the front: now that it is over, the window in front
// is the target. Otherwise this is a step boundary, where the front is looked at.
void FrontWatch::StepBegins(bool movesFront) {
  inner_.StepBegins(movesFront);
  if (!watching_) return;
  if (followsFront_) {
    Look();
  } else {
    LookSometimes();
  }
  followsFront_ = followsFront_ || movesFront;
}

// A look that follows a step that may have moved the front takes the window in front as the
// target, or, while no window is in front yet, goes on following.
void FrontWatch::Look() {
  if (!watching_ || cause_ != StopCause::kNone) return;
  const uint64_t start = clock_.NowMicros();
  const uint32_t front = front_.FrontProcess();
  const uint64_t end = clock_.NowMicros();
  const FrontDecision decision = DecideFront(target_, front, front_.OwnProcess(), followsFront_);
  target_ = decision.target;
  followsFront_ = followsFront_ && front == 0;
  if (decision.stops) cause_ = StopCause::kFront;
  nextLook_ = end + std::max(kMinLookMicros, (end - start) * (kLookShare - 1));
}

// While a step that may move the front plays, it is not looked at: the next look, once the
// step is over, takes the new front as the target.
void FrontWatch::LookSometimes() {
  if (!watching_ || followsFront_ || cause_ != StopCause::kNone) return;
  if (clock_.NowMicros() < nextLook_) return;
  Look();
}
