// The group's settings beside its columns: the font of the steps' cells, the repeat text and
// the options, the playback options among them. The document's history keeps them as a whole: an
// edit of any one of them saves a copy of this struct, and undoing it puts the copy back. A new
// setting that undo takes back is a field here, with its default, and in GroupDocument a getter and
// a setter whose body is one call of SetProperty; the history needs nothing more.
#pragma once

#include <string>

#include "base/font_info.h"
#include "group/playback_options.h"

struct GroupProperties {
  FontInfo font;
  // How many times a run plays the group, as typed or read: compiling reads it as a number.
  std::string repeatText = "1";
  // Whether the group's keys go out as scan codes, for programs that read only those.
  bool sendScanCodes = false;
  // Repeat until stopped, speed, variation, and the stop when another program comes to the front.
  PlaybackOptions playback;

  bool operator==(const GroupProperties&) const = default;
};
