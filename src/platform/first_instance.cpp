#include "platform/first_instance.h"

#include <cstdio>

#include "platform/hand_over.h"
#include "platform/waiting.h"

namespace {

constexpr uint32_t kAnswerTag = 0x53570000;  // "SW"

}  // namespace

IntegrityLevel IntegrityLevelOf(std::optional<uint32_t> rid) {
  if (!rid || *rid >= kUnknownIntegrityLevel) return kUnknownIntegrityLevel;
  return *rid;
}

std::string InstanceMutexName(IntegrityLevel level) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(level & 0xFFFF));
  return std::string("Local\\Strokewright.Instance.IL") + digits;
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
