#include "ui/kept_sizes.h"

namespace ui {

template class KeptValues<SIZE>;

}  // namespace ui
