// One instance of the program per user session and integrity level, and how a second start
// finds the first of its own level and hands it its keystroke file. Portable: the decisions
// live here, the system is reached through FirstInstanceSearch.
//
// The instance's mutex carries the level in its name, so a start "as administrator" beside a
// normal copy is the first of its level and runs. A second start asks every top-level window
// of the main window's class in another process, with a registered message, what it is; only
// the program's own main window answers InstanceAnswer(level), and the file goes only to a
// window that answered with the second's own level. The system keeps a process with fewer
// rights from sending to an elevated one (the program opens no message filter), so such a
// window never answers, and a lower copy never makes an elevated one load a file. Two copies
// of two levels then meet at the hotkeys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

// A process's integrity level: the last sub-authority of its token's mandatory label
// (0x1000 low, 0x2000 medium, 0x3000 high, 0x4000 system).
using IntegrityLevel = uint32_t;
// The level of a process whose level the system does not tell, or tells beyond 16 bits: a
// level of its own, whose copies meet only each other.
inline constexpr IntegrityLevel kUnknownIntegrityLevel = 0xFFFF;

// The level for the sub-authority the system gave, nothing when it gave none.
IntegrityLevel IntegrityLevelOf(std::optional<uint32_t> rid);

// "Local\Strokewright.Instance.IL" and the level in four hex digits, as "IL2000" for medium:
// one mutex per user session (Local\) and level.
std::string InstanceMutexName(IntegrityLevel level);

// The registered message that asks a window whether it is the program's main window.
inline constexpr char kInstanceQueryMessageName[] = "Strokewright.Instance.Query";
// What the program's main window of level answers to it: "SW" in the high word, the level in
// the low word.
uint32_t InstanceAnswer(IntegrityLevel level);
// Whether a window that gave answer (nothing: it gave none, refused or did not answer in
// time) is the first instance of the level own, the one to hand the file to.
bool IsFirstOfLevel(std::optional<uint32_t> answer, IntegrityLevel own);

// What a second start does to the system while it looks for the first instance.
class FirstInstanceSearch {
 public:
  using Window = uintptr_t;

  virtual ~FirstInstanceSearch() = default;

  // Takes the instance's mutex when the first has ended meanwhile: this start is the first
  // now. False while another process holds it.
  virtual bool TakeOver() = 0;
  // The top-level windows of the main window's class in other processes.
  virtual std::vector<Window> Candidates() = 0;
  // The window's answer to the registered query; nothing when it gave none in time.
  virtual std::optional<uint32_t> Ask(Window window) = 0;
  // Lets the window's process take the foreground and hands it the bytes of a hand-over
  // (platform/hand_over.h); whether it took them.
  virtual bool Hand(Window window, const std::string& bytes) = 0;
};

enum class SecondStartOutcome {
  kHandedOver,  // the first of this level took the path: this start ends
  kFirstEnded,  // the first ended while this start waited: it is the first now and runs
  kNoFirst,     // no first of this level took the path in time (or it is too long to hand)
};

// Hands path (empty: only come to the front) to the first instance of the level own,
// waiting up to waitMs for its main window to exist and answer (the first may still be
// starting), polling every kFirstInstancePollMs, and asking first every time whether the
// first has ended meanwhile.
inline constexpr uint32_t kFirstInstancePollMs = 50;
SecondStartOutcome HandToFirstInstance(FirstInstanceSearch& search, Clock& clock,
                                       IntegrityLevel own, const std::string& path,
                                       uint32_t waitMs);
