// The clipboard as text steps use it. Each text (UTF-8) is offered as CF_UNICODETEXT, and as
// CF_TEXT in the ANSI code page for programs that ask for that, both without their data
// (delayed rendering), and handed over in the form a program asks for: the first request tells
// that the target has taken the text. The next text waits for it, a bounded time, before it
// replaces the clipboard, so a target that pastes late still pastes the right text.
// A text still on offer when the object ends is rendered then and stays on the clipboard.
#pragma once

#include <windows.h>

#include <string>

#include "base/user_error.h"
#include "platform/clock.h"
#include "platform/win32_message_window.h"

class Win32TextClipboard : private MessageWindowOwner {
 public:
  // How long a text waits for the previous one to be taken, and how long a clipboard that
  // another program holds (a clipboard manager, a target still pasting) is retried.
  static constexpr uint32_t kTakenWithinMs = 1000;
  static constexpr uint32_t kOpenWithinMs = 1000;
  static constexpr uint32_t kOpenRetryMs = 10;

  // Throws UserError when the clipboard's owner window cannot be made.
  explicit Win32TextClipboard(Clock& clock);
  Win32TextClipboard(const Win32TextClipboard&) = delete;
  Win32TextClipboard& operator=(const Win32TextClipboard&) = delete;

  // Replaces the clipboard's content with text; throws UserError "Cannot open
  // clipboard" when another program holds the clipboard longer than kOpenWithinMs.
  void Put(const std::string& text);

 private:
  LRESULT WindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  bool Open();
  void Render(UINT format);
  void RenderAllFormats();

  Clock& clock_;
  std::string text_;
  bool offered_ = false;  // text_ is on the clipboard and no program has asked for it yet
  // The formats of text_ still without their data, as bits: 1 for CF_UNICODETEXT, 2 for
  // CF_TEXT.
  unsigned unrendered_ = 0;
  // The clipboard's owner: a message-only window of the thread that made this object. Last,
  // since its destruction sends it WM_RENDERALLFORMATS while a text is still on offer.
  Win32MessageWindow window_;
};
