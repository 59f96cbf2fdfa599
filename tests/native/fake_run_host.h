// A RunHost standing in for the main window: label and count changes, repaints and posted
// group requests go into a log shared with the other fakes of a test, and posted requests
// join the thread's message queue, which the test delivers like a message loop.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "playback/run_host.h"

class FakeRunHost : public RunHost {
 public:
  explicit FakeRunHost(std::vector<std::string>& log) : log_(log) {}

  // A caption is logged by its whole sentence.
  void ShowHotkey1Text(const HotkeyCaption& caption) override {
    allCaption = caption.Text();
    log_.push_back("all caption " + caption.Text());
  }
  void ShowHotkey2Text(const HotkeyCaption& caption) override {
    oneCaption = caption.Text();
    log_.push_back("one caption " + caption.Text());
  }
  void ShowHotkey1Armed(bool enabled) override {
    allEnabled = enabled;
    log_.push_back(enabled ? "enable all" : "disable all");
  }
  void ShowHotkey2Armed(bool enabled) override {
    oneEnabled = enabled;
    log_.push_back(enabled ? "enable one" : "disable one");
  }
  void PostPlayGroup(uint32_t request) override {
    queue.push_back({Message::PlayGroup, 0, request});
    log_.push_back("post");
  }
  void ShowTotal(const std::string& text) override {
    totalText = text;
    log_.push_back("total " + text);
  }
  void ShowPlayed(const std::string& text) override {
    currentText = text;
    log_.push_back("current " + text);
  }
  void RepaintNow() override { log_.push_back("repaint"); }

  std::string allCaption, oneCaption, totalText = "0", currentText = "0";
  bool allEnabled = false, oneEnabled = false;

  // A posted message waiting for the loop: a group request and its number, or a hotkey press
  // and its key.
  enum class Message { HotKey, PlayGroup };
  struct Queued {
    Message message;
    int32_t vk;
    uint32_t request = 0;
  };
  std::deque<Queued> queue;

 private:
  std::vector<std::string>& log_;
};
