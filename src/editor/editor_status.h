// What the editor's status line tells of the group: how many steps it has, how long one
// playing of it pauses and holds, and its file's name with whether it changed since it was
// last opened or saved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "group/group_document.h"

struct EditorStatus {
  std::string steps;
  std::string length;
  std::string file;
};

// filePath is the file last opened or saved, empty when there is none.
EditorStatus StatusOf(const GroupDocument& group, std::string_view filePath, bool modified);

// ms as a person reads a length of time: "0.250 s", "59.999 s", "1 min 5.000 s",
// "2 h 3 min 5 s".
std::string DurationText(uint64_t ms);
