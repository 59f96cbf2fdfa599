// One instance of the program per user session and integrity level (platform/first_instance.h):
// the first start owns a named mutex in the session's namespace (Local\) whose name carries
// its level, and keeps it until it ends; a start that finds it owned is a second, which
// looks for the first's main window (Win32FirstInstanceSearch), hands it a keystroke file's
// path with WM_COPYDATA (platform/hand_over.h) and ends. Ownership, not the mutex's
// existence, makes the first: a second keeps the mutex alive while it waits, and takes it
// over when the first ends meanwhile (the system hands an owned mutex on, abandoned, when
// its owner ends).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/first_instance.h"
#include "platform/win32_handles.h"

class SingleInstance {
 public:
  // name: the mutex's name, "Local\..." for one instance per session. The mutex belongs to
  // the calling thread, which must be the one that destroys this object.
  explicit SingleInstance(const std::string& name);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // This start owns the mutex. When the mutex could not be made at all, this start counts
  // as the first: a program that runs beats one that refuses to.
  bool First() const { return first_; }
  // Takes the mutex when no other process owns it any more; whether this start is the first.
  bool TakeOver();

 private:
  KernelHandle mutex_;
  bool first_;
};

// The integrity level of this process's token, kUnknownIntegrityLevel when the system does
// not tell it.
IntegrityLevel OwnIntegrityLevel();

// The message registered under kInstanceQueryMessageName; 0 when it cannot be registered.
UINT InstanceQueryMessage();

// The system's side of the second start's search: instance's mutex, the top-level windows of
// windowClass in other processes, the registered query and WM_COPYDATA with a bounded wait.
class Win32FirstInstanceSearch : public FirstInstanceSearch {
 public:
  Win32FirstInstanceSearch(SingleInstance& instance, std::string windowClass);

  bool TakeOver() override { return instance_.TakeOver(); }
  std::vector<Window> Candidates() override;
  std::optional<uint32_t> Ask(Window window) override;
  bool Hand(Window window, const std::string& bytes) override;

 private:
  SingleInstance& instance_;
  std::string windowClass_;
  UINT query_;
};
