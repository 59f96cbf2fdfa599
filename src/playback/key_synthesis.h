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
void SendKey(KeyboardOutput& out, uint8_t vk, uint8_t flags);

// Types the decimal text of value, each character as a press and a release of its key,
// with the modifiers that the current layout asks for around it: Shift, Ctrl and Alt pressed
// in that order and released in reverse.
void TypeNumber(KeyboardOutput& out, int64_t value);

// Plays elements 1 to the last of keyInfos once and advances its variable steps in place.
// Throws the clipboard's error, which ends the group at once. watch is asked inside each
// pause and before each step but the first; the group ends there, every key it pressed released, at
// the first cause, which is returned (kNone: the group played to its end).
StopCause PlayGroup(KeyboardOutput& out, TKeyInfos& keyInfos, PlaybackWatch& watch);
// The same with nothing that stops the group.
void PlayGroup(KeyboardOutput& out, TKeyInfos& keyInfos);
