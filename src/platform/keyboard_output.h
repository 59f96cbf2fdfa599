// The operating-system side of keystroke synthesis: the injection of single keyboard events,
// the layout's key for a character, the keyboard's state, the clipboard and the pause between
// steps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/user_error.h"
#include "platform/keyboard_state.h"

class KeyboardOutput {
 public:
  virtual ~KeyboardOutput() = default;

  // Injects exactly one keyboard event for vk with the given KEYEVENTF_* flags; the scan code
  // is the low byte of the layout's mapping of vk. With KEYEVENTF_SCANCODE the event carries
  // the scan code alone, for programs that read only scan codes.
  virtual void Inject(uint8_t vk, uint8_t flags) = 0;

  // Injects one key event that carries a UTF-16 code unit instead of a key (KEYEVENTF_UNICODE),
  // a press (flags 0) or a release (KEYEVENTF_KEYUP): the target reads the unit as a typed
  // character whatever its keyboard layout.
  virtual void InjectUnicode(char16_t unit, uint8_t flags) = 0;

  // The current layout's answer for a UTF-16 code unit: virtual-key code in the low byte, and
  // in the high byte the modifiers it needs (bit 0: Shift, bit 1: Ctrl, bit 2: Alt; Ctrl and
  // Alt together are AltGr); -1 when no key types it, or when its key is a dead key without
  // modifiers, which would change the character after it. Not called VkKeyScan: <windows.h>
  // makes that name a macro.
  virtual int16_t KeyScan(char16_t unit) = 0;

  // The keyboard the events go to, for its toggles and for what its keys type.
  virtual KeyboardState& Keyboard() = 0;

  // Replaces the clipboard's content with text (UTF-8), once the previous text has been taken
  // (or a bounded time has passed); throws UserError "Cannot open clipboard" when the
  // clipboard cannot be opened.
  virtual void SetClipboardText(const std::string& text) = 0;

  // A step's pause: the whole time, measured against a monotonic deadline, unless stopped()
  // holds first. stopped is asked at least every kStopSliceMs while the pause lasts.
  virtual void Sleep(uint32_t milliseconds, const std::function<bool()>& stopped) = 0;

  static constexpr uint32_t kStopSliceMs = 5;
};
