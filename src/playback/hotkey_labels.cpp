/*
 * Builds the hotkey captions by joining a key's name to fixed text around it. Each builder pairs a
 * constexpr table with a copy of the key's name, and the sentence is put together only when a form
 * is asked for. The tables have static storage, so the span in a returned caption stays valid.
 */
#include "playback/hotkey_labels.h"

namespace {

constexpr CaptionForm kText[] = {{"", ""}};
constexpr CaptionForm kStart[] = {{"Press <", "> key to make all keystrokes."},
                                  {"<", "> makes all keystrokes."},
                                  {"<", ">: all keystrokes."}};
constexpr CaptionForm kPause[] = {{"Press <", "> key to pause."}, {"<", "> pauses."}};
constexpr CaptionForm kPausedByKey[] = {{"Paused by a key. <", "> goes on."},
                                        {"Paused. <", "> goes on."}};
constexpr CaptionForm kPausedByClick[] = {{"Paused by a click. <", "> goes on."},
                                          {"Paused. <", "> goes on."}};
constexpr CaptionForm kPausedByFront[] = {{"Paused by another window. <", "> goes on."},
                                          {"Paused. <", "> goes on."}};
// Longest first, as a caller taking the first that fits needs: with "F11" the forms have 40, 28
// and 24 characters.
constexpr CaptionForm kOwnWindow[] = {{"Strokewright is in front. <", "> goes on."},
                                      {"Strokewright in front. <", ">"},
                                      {"In front. <", "> goes on."}};
constexpr CaptionForm kGroup[] = {{"Press <", "> key to make a group of keystrokes."},
                                  {"<", "> makes a group of keystrokes."},
                                  {"<", ">: one group."}};

}  // namespace

// The text takes the key's place, so Form(0) serves it too.
HotkeyCaption::HotkeyCaption(std::string text) : forms_(kText), key_(std::move(text)) {}

// index must be below FormCount(); the span does not check it. PauseCaption("F11").Form(1) gives
// "<F11> pauses.".
std::string HotkeyCaption::Form(size_t index) const {
  const CaptionForm& form = forms_[index];
  return form.before + key_ + form.after;
}

HotkeyCaption StartCaption(const std::string& key) {
  return {kStart, key};
}

HotkeyCaption PauseCaption(const std::string& key) {
  return {kPause, key};
}

HotkeyCaption PausedByUserCaption(bool byMouse, const std::string& key) {
  // Only the whole sentence tells click from key; the shorter forms are the same.
  if (byMouse) return {kPausedByClick, key};
  return {kPausedByKey, key};
}

HotkeyCaption PausedByFrontCaption(const std::string& key) {
  return {kPausedByFront, key};
}

HotkeyCaption OwnWindowCaption(const std::string& key) {
  return {kOwnWindow, key};
}

HotkeyCaption GroupCaption(const std::string& key) {
  return {kGroup, key};
}
