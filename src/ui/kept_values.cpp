#include "ui/kept_values.h"

namespace ui {

template class KeptValues<SIZE>;

}  // namespace ui
