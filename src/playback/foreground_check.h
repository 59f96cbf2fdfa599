// Whether a group played now reaches the window in front, from the integrity levels of its
// process and of ours.
#pragma once

#include "platform/foreground_rights.h"

inline constexpr char kHigherRightsText[] =
    "The window in front runs with higher rights than Strokewright, so it would not receive "
    "the keystrokes. Run Strokewright as administrator to play into it.";

// False when the process in front is known to run at a higher level than ours, or keeps its
// level from us while we are not elevated; true in every other case, where the keystrokes are
// played as always.
bool KeystrokesReachForeground(const IntegrityReading& foreground, const IntegrityReading& own);
