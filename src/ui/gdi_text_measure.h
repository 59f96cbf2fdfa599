// Text widths as the screen draws them: the extent of a line in a real font.
#pragma once

#include <memory>
#include <string>

#include "base/font_info.h"
#include "base/text_measure.h"
#include "ui/gdi_object.h"
#include "ui/kept_values.h"
#include "ui/memory_dc.h"
#include "ui/selected_object.h"

namespace ui {

class GdiTextMeasure : public TextMeasure {
 public:
  // Out of line: the files that destroy one share a single copy of it.
  ~GdiTextMeasure() override;
  int LineWidth(const FontInfo& font, const std::string& line) override;

 private:
  // A grid measures many texts, most of them alike, in one font: the font stays selected in
  // one screen-compatible memory DC, and the extents found in it are kept until it changes.
  // Only their widths are asked for; kept whole, as the labels keep theirs, the two caches
  // share their code.
  static constexpr size_t kMaxKeptExtents = 4096;

  void UseFont(const FontInfo& font);

  MemoryDc dc_{nullptr};
  FontInfo fontInfo_;
  GdiFont font_;
  std::unique_ptr<SelectedObject> selected_;
  KeptValues<SIZE> extents_{kMaxKeptExtents};
};

}  // namespace ui
