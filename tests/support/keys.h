// Keyboard input as a user types it (injected with keybd_event into the foreground window),
// and whether the system holds a key as a hotkey.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

namespace wt {

// Presses and releases vk, with the modifier keys (VK_SHIFT, VK_MENU...) held around it.
void Tap(BYTE vk, std::initializer_list<BYTE> modifiers = {});

// Taps each character of text with the key the current layout gives it, Shift included,
// without waiting for any window to take it.
void TapText(const std::string& text);

// True when some window holds vk with exactly modifiers (MOD_*) as a hotkey: a registration of
// this thread's is then refused with ERROR_HOTKEY_ALREADY_REGISTERED.
bool HotkeyHeld(UINT vk, UINT modifiers = 0);

}  // namespace wt
