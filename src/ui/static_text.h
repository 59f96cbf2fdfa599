// A system STATIC control showing one text in its font's colour on its background colour,
// with an optional tiled bevel (an etched frame) around it. It reports mouse presses to
// itself (SS_NOTIFY), so a press on it never reaches the window beneath, and other programs
// can read its text.
#pragma once

#include <windows.h>

#include <string>

#include "ui/gdi_object.h"
#include "ui/win_control.h"

namespace ui {

class StaticText : public WinControl {
 public:
  enum class BevelKind { kNone, kTile };

  explicit StaticText(WinControl& parent);
  // Out of line: the files that destroy one share a single copy of it.
  ~StaticText() override;

  std::string Caption() const { return HandleText(); }
  std::string ShownCaption() const override { return Caption(); }
  void SetCaption(const std::string& caption) { SetHandleText(caption); }
  void SetBevelKind(BevelKind kind);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void Changed(Change change) override;
  void ScaleToDpi() override;
  void HandleCreated() override;

 private:
  void PaintBevel();
  void MeasureFrame();

  BevelKind bevelKind_ = BevelKind::kNone;
  GdiBrush background_;
};

}  // namespace ui
