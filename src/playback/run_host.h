// What run control needs of the main window that it drives: its hotkey labels, its
// counters, an immediate repaint, the posting of the next group request, and the
// name of hotkey 1 as the Set Hotkey dialog's ComboBoxAll currently shows it.
#pragma once

#include <cstdint>
#include <string>

#include "playback/counter_display.h"
#include "playback/hotkey_labels.h"

class RunHost : public HotkeyLabels, public CounterDisplay {
 public:
  // Posts WM_PLAYGROUP for run number run to the main window; the message loop delivers it
  // after the current handler has returned. Never handled in place.
  virtual void PostPlayGroup(uint32_t run) = 0;

  // Invalidates the main window and paints it before returning.
  virtual void RepaintNow() = 0;

  // The current text of ComboBoxAll ("Esc", "F1" to "F12"): the picked item, which may
  // differ from the registered key after the dialog was cancelled.
  virtual std::string ComboBoxAllText() = 0;
};
