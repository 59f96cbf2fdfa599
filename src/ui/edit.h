// A system EDIT control: one line of text in a sunken field that takes the focus by Tab, or
// any other EDIT style the caller asks for (a grid's borderless cell editor). Its background
// is the system's window colour unless set, enabled or not. Typed
// characters pass OnKeyPress first, which may change or discard them; key presses pass
// OnKeyDown first, which may consume them.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "ui/control_colors.h"
#include "ui/win_control.h"

namespace ui {

class Edit : public WinControl {
 public:
  // A sunken one-line field with a tab stop.
  explicit Edit(WinControl& parent);
  // An edit of the given EDIT styles (WS_CHILD is added).
  Edit(WinControl& parent, DWORD style, DWORD exStyle);
  // Out of line: the files that destroy one share a single copy of it.
  ~Edit() override;

  std::string Text() const { return HandleText(); }
  void SetText(const std::string& text);
  // At most this many characters can be typed; 0 lifts the limit.
  void SetMaxLength(int length);
  void SelectAll();
  // The text was changed by the user since SetText.
  bool Modified() const;

  void Focus();
  bool Focused() const;

  // A typed character, before the edit sees it, as the system types it in UTF-16 (one beyond
  // U+FFFF as its two surrogate halves, one after the other): set key to 0 to discard it.
  std::function<void(char32_t& key)> OnKeyPress;
  // A key pressed while the edit has the focus (a virtual-key code): set key to 0 to consume
  // it, so that the edit does not act on it.
  std::function<void(WORD& key)> OnKeyDown;
  // Text that would take the edit past its limit. While this is set, a paste of such text is
  // refused whole and raises it rather than being cut to fit as the system cuts it; any other
  // insertion that the system refuses or cuts at the limit (EN_MAXTEXT) raises it too.
  std::function<void()> OnTooLong;
  // The edit got or lost the keyboard focus.
  std::function<void()> OnEnter;
  std::function<void()> OnExit;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void HandleCreated() override;

 private:
  LRESULT PasteWhole(WPARAM wParam, LPARAM lParam);

  ControlColors colors_;
  // Set before the window was made.
  std::optional<int> maxLength_;
  // A paste is under way, and the system cut it at the limit.
  bool pasting_ = false;
  bool cut_ = false;
};

}  // namespace ui
