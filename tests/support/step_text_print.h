// GoogleTest shows a step's text as the text it holds, not as its bytes.
#pragma once

#include <ostream>

#include "playback/step_text.h"

inline void PrintTo(const StepText& text, std::ostream* out) {
  *out << '"' << text.View() << '"';
}
