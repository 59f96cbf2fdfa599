// Driving the program's own windows from a Wine test in the same process: the application's
// message loop (hook, form keyboard handling, translation and dispatch) run while waiting,
// and real keys typed into the foreground window, each one handled before the next.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include "ui/application.h"
#include "ui/edit.h"
#include "ui/form.h"

namespace wt {

// Handles the queued messages through the application's loop, as the program would.
void PumpApp();
// Like WaitFor, pumping through the application's loop.
bool WaitInApp(const std::function<bool()>& cond,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// Shows the form, brings it to the foreground and waits until it is there and on the screen.
bool ShowInFront(ui::Form& form);

// Saves a screenshot of the form as the user sees it, with margin pixels of what lies around
// it: the mouse moved away to the top left corner first, so that nothing under it is
// hovered, and the form repainted and waited for on the screen. False when the form never
// reached the screen or the file could not be written.
bool ShootForm(ui::Form& form, const std::string& path, int margin = 12);

// Modifier keys to hold while a key is pressed.
enum Modifiers { kShift = 1, kCtrl = 2, kAlt = 4 };

// Presses and releases a key, with the modifiers held around it, through keybd_event into
// whatever window has the focus; then handles what it caused.
void PressKey(BYTE vk, int modifiers = 0);
// Types each character with the key (and Shift) that makes it on the current layout.
void TypeText(const std::string& text);
// Replaces an edit's text as a user would: focus, select all, then type text, or Delete for
// none.
void Retype(ui::Edit& edit, const std::string& text);
// Types any text (UTF-8) as an input method or an on-screen keyboard does, whatever the
// layout: each UTF-16 unit as a VK_PACKET key (KEYEVENTF_UNICODE), which the loop's
// translation turns into that character.
void TypeUnicode(const std::string& text);

}  // namespace wt
