// A HotkeyPort that keeps the registrations as the system would and writes every call into
// a log shared with the other fakes of a test, so that the order across them shows.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/hotkey_port.h"

class FakeHotkeyPort : public HotkeyPort {
 public:
  explicit FakeHotkeyPort(std::vector<std::string>& log) : log_(log) {}

  bool Register(int32_t id, int32_t vk) override {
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

  std::map<int32_t, int32_t> registered;  // id -> key
  std::set<int32_t> heldElsewhere;        // keys that another program holds as hotkeys

 private:
  std::vector<std::string>& log_;
};
