// The main window's two hotkey labels, as the Set Hotkey dialog and run control write them:
// LblHotKeyAll says what hotkey 1 does next, LblHotKeyOne names hotkey 2. A disabled label
// draws greyed.
#pragma once

#include <string>

class HotkeyLabels {
 public:
  virtual ~HotkeyLabels() = default;

  virtual void SetHotKeyAllCaption(const std::string& caption) = 0;
  virtual void SetHotKeyOneCaption(const std::string& caption) = 0;
  virtual void SetHotKeyAllEnabled(bool enabled) = 0;
  virtual void SetHotKeyOneEnabled(bool enabled) = 0;
};

// LblHotKeyAll while continuous playback is off; key is the name of hotkey 1 ("F11").
inline std::string StartCaption(const std::string& key) {
  return "Press <" + key + "> key to make all keystrokes.";
}

// LblHotKeyAll while continuous playback is on.
inline std::string PauseCaption(const std::string& key) {
  return "Press <" + key + "> key to pause.";
}

// LblHotKeyAll while a run is paused because the user took over from a playing group: what
// stopped it (a key or a mouse button) and the key that goes on.
inline std::string PausedByUserCaption(bool byMouse, const std::string& key) {
  return std::string(byMouse ? "Paused by a click." : "Paused by a key.") + " <" + key +
         "> goes on.";
}

// LblHotKeyOne; key is the name of hotkey 2.
inline std::string GroupCaption(const std::string& key) {
  return "Press <" + key + "> key to make a group of keystrokes.";
}
