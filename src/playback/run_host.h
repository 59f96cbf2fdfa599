// What run control needs of the main window that it drives: its hotkey labels, its
// counters, an immediate repaint and the posting of the next group request.
#pragma once

#include <cstdint>
#include <string>

#include "playback/run_counters.h"
#include "playback/hotkey_labels.h"

class RunHost : public HotkeyLabels, public RunCounters {
 public:
  // Posts WM_PLAYGROUP with the request's number to the main window; the message loop
  // delivers it after the current handler has returned. Never handled in place.
  virtual void PostPlayGroup(uint32_t request) = 0;

  // Invalidates the main window and paints it before returning.
  virtual void RepaintNow() = 0;
};
