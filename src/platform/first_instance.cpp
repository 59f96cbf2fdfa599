#include "platform/first_instance.h"

#include "platform/hand_over.h"
#include "platform/waiting.h"

namespace {

constexpr uint32_t kAnswerTag = 0x53570000;  // "SW"

}  // namespace

IntegrityLevel IntegrityLevelOf(std::optional<uint32_t> rid) {
  if (!rid || *rid >= kUnknownIntegrityLevel) return kUnknownIntegrityLevel;
  return *rid;
}

// The level's low 16 bits as four upper-case hex digits. Written by hand: the C library's
// formatted printing would bring its whole engine, floating point and all, into the program.
std::string InstanceMutexName(IntegrityLevel level) {
  std::string name = "Local\\Strokewright.Instance.IL0000";
  for (size_t i = name.size(), rest = level & 0xFFFF; rest != 0; rest >>= 4)
    name[--i] = "0123456789ABCDEF"[rest & 0xF];
  return name;
}

uint32_t InstanceAnswer(IntegrityLevel level) {
  return kAnswerTag | (level & 0xFFFF);
}

bool IsFirstOfLevel(std::optional<uint32_t> answer, IntegrityLevel own) {
  return answer && *answer == InstanceAnswer(own);
}

SecondStartOutcome HandToFirstInstance(FirstInstanceSearch& search, Clock& clock,
                                       IntegrityLevel own, const std::string& path,
                                       uint32_t waitMs) {
  const std::string bytes = HandOverBytes(path);
  if (bytes.size() > kMaxHandOverBytes) return SecondStartOutcome::kNoFirst;
  const Deadline deadline(clock, waitMs);
  for (;;) {
    if (search.TakeOver()) return SecondStartOutcome::kFirstEnded;
    for (const FirstInstanceSearch::Window window : search.Candidates()) {
      if (IsFirstOfLevel(search.Ask(window), own) && search.Hand(window, bytes))
        return SecondStartOutcome::kHandedOver;
    }
    if (deadline.Passed()) return SecondStartOutcome::kNoFirst;
    const Deadline poll(clock, kFirstInstancePollMs);
    while (!poll.Passed() && !deadline.Passed()) deadline.WaitSome(poll.RemainingMilliseconds());
  }
}
