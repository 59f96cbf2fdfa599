// A line of text painted on its parent: transparent or on its own colour, in its font's
// colour, engraved grey while disabled, sized to its text unless told otherwise.
#pragma once

#include <windows.h>

#include <string>

#include "ui/graphic_control.h"

namespace ui {

class Label : public GraphicControl {
 public:
  explicit Label(CustomControl& parent);
  // Out of line: the files that destroy one share a single copy of it.
  ~Label() override;

  const std::string& Caption() const { return caption_; }
  std::string ShownCaption() const override { return caption_; }
  void SetCaption(const std::string& caption);

  // Sized to the text (an empty text is measured as one blank); on by default.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // No background of its own: what lies under it shows through.
  void SetTransparent(bool transparent);
  // "&" marks the next character as the accelerator (underlined); on by default.
  void SetShowAccelChar(bool show);

  void Paint(HDC dc) override;

 protected:
  void Changed(Change change) override;

 private:
  UINT TextFormat() const;
  void AdjustSize();

  std::string caption_;
  bool autoSize_ = true;
  bool transparent_ = false;
  bool showAccelChar_ = true;
};

}  // namespace ui
