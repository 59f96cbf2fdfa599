// A HotkeyPort that keeps the registrations as the system would and writes every call into
// a log shared with the other fakes of a test, so that the order across them shows. A hotkey
// is kept and logged as one number, its key plus 256 times its modifiers: a bare key is its
// code.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/hotkey_port.h"

class FakeHotkeyPort : public HotkeyPort {
 public:
  explicit FakeHotkeyPort(std::vector<std::string>& log) : log_(log) {}

  static int32_t Code(Hotkey hotkey) { return hotkey.vk + 256 * hotkey.modifiers; }

  bool Register(int32_t id, Hotkey hotkey) override {
    const int32_t vk = Code(hotkey);
    const bool ok = !heldElsewhere.contains(vk);
    log_.push_back("register " + std::to_string(id) + " " + std::to_string(vk) +
                   (ok ? "" : " refused"));
    if (ok) registered[id] = vk;
    return ok;
  }

  void Unregister(int32_t id) override {
    log_.push_back("unregister " + std::to_string(id));
    registered.erase(id);
  }

  std::map<int32_t, int32_t> registered;  // id -> hotkey's code
  std::set<int32_t> heldElsewhere;        // codes of hotkeys that another program holds

 private:
  std::vector<std::string>& log_;
};
