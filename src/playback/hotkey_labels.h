// What the program shows of its two hotkeys, as the Set Hotkey dialog and run control write
// it: a line that says what hotkey 1 does next, a line that names hotkey 2, and whether each
// is armed (the main window draws a line that is not greyed).
#pragma once

#include <string>

class HotkeyLabels {
 public:
  virtual ~HotkeyLabels() = default;

  virtual void ShowHotkey1Text(const std::string& text) = 0;
  virtual void ShowHotkey2Text(const std::string& text) = 0;
  virtual void ShowHotkey1Armed(bool armed) = 0;
  virtual void ShowHotkey2Armed(bool armed) = 0;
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

// LblHotKeyAll while a run is paused because a window of another program came to the front
// while a group typed into the one in front when it began.
inline std::string PausedByFrontCaption(const std::string& key) {
  return "Paused by another window. <" + key + "> goes on.";
}

// LblHotKeyAll while a run is paused because a group was asked for while one of the program's
// own windows was in front, where it would have typed into the program itself.
inline std::string OwnWindowCaption(const std::string& key) {
  return "Strokewright is in front. <" + key + "> goes on.";
}

// LblHotKeyOne; key is the name of hotkey 2.
inline std::string GroupCaption(const std::string& key) {
  return "Press <" + key + "> key to make a group of keystrokes.";
}
