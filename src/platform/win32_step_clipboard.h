// The clipboard as the editor's Copy, Cut and Paste use it: steps go on it in the program's
// private form, under the registered format "Strokewright Steps", and as readable text
// (CF_UNICODETEXT), both rendered at once, so that a copy outlives the program; a paste reads
// either. The forms themselves are group/step_text_form.h's: here they are bytes and UTF-8.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "base/user_error.h"

// The most bytes one block of the clipboard may hold for the editor: the private form, or the
// text as UTF-16. A larger copy is refused, and so is a larger paste, before it is read.
inline constexpr size_t kMaxStepClipboardBytes = 64u << 20;

// The registered format of the private form.
UINT StepsClipboardFormat();

// Replaces the clipboard's content with the steps in both forms; owner becomes the clipboard's
// owner. Throws UserError "Cannot open clipboard" when another program holds the clipboard
// for longer than about a second, and UserError when either form is larger than
// kMaxStepClipboardBytes or the system takes neither.
void PutSteps(HWND owner, const std::string& privateBytes, const std::string& text);

// What the clipboard holds for a paste: the private form's bytes (the whole block, which the
// system may have rounded up: the form's reader ignores bytes after its end), and the text in
// UTF-8 from CF_UNICODETEXT, else from CF_TEXT in the ANSI code page, up to its terminating
// zero; each nullopt when the clipboard does not hold it. Throws UserError "Cannot open clipboard"
// as PutSteps does, and UserError when a block is larger than kMaxStepClipboardBytes.
struct ClipboardSteps {
  std::optional<std::string> privateBytes;
  std::optional<std::string> text;
};
ClipboardSteps ReadClipboardSteps(HWND owner);

// Whether the clipboard holds something to paste: steps or text. Opens no clipboard.
bool ClipboardHasPaste();
