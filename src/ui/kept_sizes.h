// The values that the toolkit keeps for texts: their sizes, which the labels and the text measure
// keep. That instance of the cache is made once, in kept_sizes.cpp, rather than in each file that
// keeps sizes.
#pragma once

#include <windows.h>

#include "ui/kept_values.h"

namespace ui {

extern template class KeptValues<SIZE>;

}  // namespace ui
