// What the program shows of its two hotkeys, as the Set Hotkey dialog and run control write
// it: a line that says what hotkey 1 does next, a line that names hotkey 2, and whether each
// is armed (the main window draws a line that is not greyed).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>

// One form of a line: the text before the key's name and the text after it.
struct CaptionForm {
  const char* before;
  const char* after;
};

// A line that names a hotkey, in the forms it may take: the whole sentence first, then
// shorter ones, for a combination too long for the sentence on the main window, which shows
// the first form that fits. A caption made of a text alone has that one form.
class HotkeyCaption {
 public:
  HotkeyCaption(std::span<const CaptionForm> forms, std::string key)
      : forms_(forms), key_(std::move(key)) {}
  HotkeyCaption(std::string text);
  HotkeyCaption(const char* text) : HotkeyCaption(std::string(text)) {}

  size_t FormCount() const { return forms_.size(); }
  std::string Form(size_t index) const;
  // The whole sentence.
  std::string Text() const { return Form(0); }

 private:
  std::span<const CaptionForm> forms_;
  std::string key_;
};

class HotkeyLabels {
 public:
  virtual ~HotkeyLabels() = default;

  virtual void ShowHotkey1Text(const HotkeyCaption& caption) = 0;
  virtual void ShowHotkey2Text(const HotkeyCaption& caption) = 0;
  virtual void ShowHotkey1Armed(bool armed) = 0;
  virtual void ShowHotkey2Armed(bool armed) = 0;
};

// LblHotKeyAll while continuous playback is off; key is the name of hotkey 1 ("F11",
// "Ctrl+Alt+P"): "Press <F11> key to make all keystrokes.".
HotkeyCaption StartCaption(const std::string& key);

// LblHotKeyAll while continuous playback is on: "Press <F11> key to pause.".
HotkeyCaption PauseCaption(const std::string& key);

// LblHotKeyAll while a run is paused because the user took over from a playing group: what
// stopped it (a key or a mouse button) and the key that goes on.
HotkeyCaption PausedByUserCaption(bool byMouse, const std::string& key);

// LblHotKeyAll while a run is paused because a window of another program came to the front
// while a group typed into the one in front when it began: "Paused by another window. <F11>
// goes on.".
HotkeyCaption PausedByFrontCaption(const std::string& key);

// LblHotKeyAll while a run is paused because a group was asked for while one of the program's
// own windows was in front, where it would have typed into the program itself.
HotkeyCaption OwnWindowCaption(const std::string& key);

// LblHotKeyOne; key is the name of hotkey 2: "Press <F12> key to make a group of keystrokes.".
HotkeyCaption GroupCaption(const std::string& key);
