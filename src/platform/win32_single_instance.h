// One instance of the program per user session: a named mutex in the session's namespace
// (Local\) tells a second start that a first runs; the second then finds the first's main
// window by its class, lets it come to the front and hands it a keystroke file's path with
// WM_COPYDATA (platform/hand_over.h), and ends.
#pragma once

#include <windows.h>

#include <string>

class SingleInstance {
 public:
  // name: the mutex's name, "Local\..." for one instance per session.
  explicit SingleInstance(const std::string& name);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // No other process held the mutex when it was made. When the mutex could not be made at
  // all, this start counts as the first: a program that runs beats one that refuses to.
  bool First() const { return first_; }

 private:
  HANDLE mutex_;
  bool first_;
};

// Hands path (empty: no file, only come to the front) to the first instance's top-level
// window of windowClass in another process, waiting up to waitMs for that window to exist
// (the first may still be starting). The first process is allowed to take the foreground.
// False when no such window took the message in time.
bool HandToFirstInstance(const std::string& windowClass, const std::string& path, DWORD waitMs);
