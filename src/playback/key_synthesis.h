// Turns the step table into keyboard input through a KeyboardOutput.
#pragma once

#include <cstdint>

#include "platform/keyboard_output.h"
#include "playback/playback_watch.h"
#include "playback/run_state.h"

// True for the keys that a real keyboard sends with KEYEVENTF_EXTENDEDKEY: those outside the
// keypad block, which Windows would otherwise read as their keypad twins, right Ctrl and
// right Alt, which would otherwise arrive as the left ones, and the browser, volume, media
// and launch keys.
bool IsExtendedKey(uint8_t vk);

// One press (flags 0) or release (KEYEVENTF_KEYUP) of vk; extended keys get their flag.
// flags may carry KEYEVENTF_SCANCODE, which the event then keeps.
void SendKey(KeyboardOutput& out, uint8_t vk, uint8_t flags);

// Types the decimal text of value, each character as a press and a release of its key,
// with the modifiers that the current layout asks for around it: Shift, Ctrl and Alt pressed
// in that order and released in reverse.
void TypeNumber(KeyboardOutput& out, int64_t value);

// Plays elements 1 to the last of keyInfos once and advances its variable steps in place.
// A text step pastes its text with Ctrl+V, or, typed, types it as written: each character as
// its key on the current layout where Shift, AltGr or both reach one (Shift flipped where Caps
// Lock, read once a step, would turn the character), a line break as Enter, any other
// character as a Unicode key event (a character beyond U+FFFF as its two UTF-16 halves);
// typing leaves the clipboard alone.
// A step's hold keeps its key down that long between the step's modifiers going down and
// coming up: a key step's key, each digit of a variable step, the V of a text step's Ctrl+V,
// each character of a typed text. scanCodes sends every key as its scan code. Throws the
// clipboard's error, which ends the group at once. watch is asked inside each hold and pause,
// before each step but the first and between the characters of a typed text; the group ends
// there at the first cause, which is returned (kNone: the group played to its end). A cause
// inside a hold first releases the held key, then its modifiers: no key the group pressed is
// left down. watch hears of each step before its boundary's question (StepBegins), with
// whether it may bring another window to the front (MovesFront).
StopCause PlayGroup(KeyboardOutput& out, TKeyInfos& keyInfos, PlaybackWatch& watch,
                    bool scanCodes = false);
// The same with nothing that stops the group.
void PlayGroup(KeyboardOutput& out, TKeyInfos& keyInfos, bool scanCodes = false);
