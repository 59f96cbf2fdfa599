#include "editor/editor_status.h"

#include <utility>

#include "playback/group_compiler.h"

namespace {

// The name after the last folder separator.
std::string_view FileNameOf(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Only the hours need 64 bits: the parts below them are worked out in 32, which spares the
// program the runtime's 64-bit remainder and signed division.
std::string DurationText(uint64_t ms) {
  const uint64_t totalSeconds = ms / 1000;
  const uint64_t hours = totalSeconds / 3600;
  const auto secondsOfHour = static_cast<unsigned>(totalSeconds - hours * 3600);
  const unsigned minutes = secondsOfHour / 60;
  const auto thousandths = static_cast<unsigned>(ms - totalSeconds * 1000);
  std::string text;
  if (hours > 0) {
    text += std::to_string(hours);
    text += " h ";
  }
  if (hours > 0 || minutes > 0) {
    text += std::to_string(minutes);
    text += " min ";
  }
  text += std::to_string(secondsOfHour % 60);
  if (hours == 0) {
    const char fraction[] = {'.', static_cast<char>('0' + thousandths / 100),
                             static_cast<char>('0' + thousandths / 10 % 10),
                             static_cast<char>('0' + thousandths % 10)};
    text.append(fraction, sizeof fraction);
  }
  text += " s";
  return text;
}

EditorStatus StatusOf(const GroupDocument& group, std::string_view filePath, bool modified) {
  const int steps = group.ColCount() - 2;
  std::string file =
      filePath.empty() ? std::string("Not saved") : std::string(FileNameOf(filePath));
  if (modified) file += " (changed)";
  return {std::to_string(steps) + (steps == 1 ? " step" : " steps"),
          "Length " + DurationText(static_cast<uint64_t>(GroupPlayingMs(group))), std::move(file)};
}
