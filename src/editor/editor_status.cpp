#include "editor/editor_status.h"

#include "playback/group_compiler.h"

namespace {

// n with at least width digits, zeros in front.
std::string Digits(int64_t n, size_t width) {
  std::string text = std::to_string(n);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

// The name after the last folder separator.
std::string_view FileNameOf(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string DurationText(int64_t ms) {
  constexpr int64_t kMinute = 60 * 1000;
  constexpr int64_t kHour = 60 * kMinute;
  const std::string seconds = Digits(ms % kMinute / 1000, 1) + "." + Digits(ms % 1000, 3) + " s";
  if (ms < kMinute) return seconds;
  if (ms < kHour) return Digits(ms / kMinute, 1) + " min " + seconds;
  return Digits(ms / kHour, 1) + " h " + Digits(ms % kHour / kMinute, 1) + " min " +
         Digits(ms % kMinute / 1000, 1) + " s";
}

EditorStatus StatusOf(const GroupDocument& group, std::string_view filePath, bool modified) {
  EditorStatus status;
  const int steps = group.ColCount() - 2;
  status.steps = std::to_string(steps) + (steps == 1 ? " step" : " steps");
  status.length = "Length " + DurationText(GroupPlayingMs(group));
  status.file = filePath.empty() ? std::string("Not saved") : std::string(FileNameOf(filePath));
  if (modified) status.file += " (changed)";
  return status;
}
