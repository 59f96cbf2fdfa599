// What run control needs of the main window that it drives: its hotkey labels, its
// current-count text, an immediate repaint, the posting of the next group request, and the
// name of hotkey 1 as the Set Hotkey dialog's ComboBoxAll currently shows it.
#pragma once

#include <string>

#include "playback/hotkey_labels.h"

class RunHost : public HotkeyLabels {
 public:
  // Posts WM_PLAYGROUP to the main window; the message loop delivers it after the
  // current handler has returned. Never handled in place.
  virtual void PostPlayGroup() = 0;

  // The caption of StcTextCurnt, the number of groups played so far.
  virtual void SetCurrentText(const std::string& text) = 0;

  // Invalidates the main window and paints it before returning.
  virtual void RepaintNow() = 0;

  // The current text of ComboBoxAll ("Esc", "F1" to "F12"): the picked item, which may
  // differ from the registered key after the dialog was cancelled.
  virtual std::string ComboBoxAllText() = 0;
};
