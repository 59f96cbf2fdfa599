// What every control of the toolkit has, with or without a window of its own: its place in
// its parent, visibility, enabled state, font, colour, cursor, hint and the mouse events.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "base/dpi_scale.h"
#include "base/font_info.h"
#include "ui/color.h"
#include "ui/gdi_object.h"

namespace ui {

class GraphicControl;
class RadioButton;
class WinControl;

enum class MouseButton { kLeft, kRight, kMiddle };
enum class Cursor { kDefault, kHandPoint };
// Where a control keeps itself in its parent as the parent's size changes: along the top,
// bottom or right edge at its own height or width, or in the room that the others leave.
enum class Alignment { kNone, kTop, kBottom, kRight, kClient };

class Control {
 public:
  // What changed, for the derived classes to bring their window or picture up to date.
  enum class Change { kBounds, kVisible, kEnabled, kFont, kColor, kHint };

  // parent is null for a form; a control lists itself with its parent until it goes.
  explicit Control(WinControl* parent);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  WinControl* Parent() const { return parent_; }

  // The control as one of the kinds that some code treats apart, or null when it is not of
  // that kind: the program is built without run-time type information, to be smaller.
  virtual WinControl* AsWinControl() { return nullptr; }
  const WinControl* AsWinControl() const { return const_cast<Control*>(this)->AsWinControl(); }
  virtual GraphicControl* AsGraphicControl() { return nullptr; }
  virtual RadioButton* AsRadioButton() { return nullptr; }

  // The caption the control shows, whatever its kind; empty: it shows none.
  virtual std::string ShownCaption() const { return {}; }

  // Position in the parent's client area (a form: on the screen) and outer size, in the
  // window's pixels.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  RECT BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }

  // The layout numbers of the windows are pixels at 96 DPI: the control takes them scaled
  // by its window's DPI, now and whenever that DPI changes.
  void SetBounds(int left, int top, int width, int height);
  void SetPosition(int left, int top) { SetBounds(left, top, layout_.width, layout_.height); }
  void SetSize(int width, int height) { SetBounds(layout_.left, layout_.top, width, height); }

  // The DPI of the window the control is on, and a 96-DPI number at that DPI.
  virtual int Dpi() const;
  int Scale(int value) const { return ScaleForDpi(value, Dpi()); }

  // Places the control in the window's pixels, for the toolkit's own placing (alignment,
  // auto-size); the 96-DPI bounds follow, so that the place survives a change of DPI.
  void SetPixelBounds(int left, int top, int width, int height);

  Alignment Align() const { return align_; }
  // The parent places the control at once, and again whenever its own size changes.
  void SetAlign(Alignment align);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The control's own font, or its parent's while it has none of its own.
  const FontInfo& Font() const;
  HFONT FontHandle() const;
  void SetFont(const FontInfo& font);
  // Takes the font in use (maybe the parent's) as the control's own, in another colour.
  void SetFontColor(Color color);

  // Background colour: the control's own, or its parent's while it has none of its own.
  Color BackColor() const;
  void SetBackColor(Color color);

  ui::Cursor Cursor() const { return cursor_; }
  void SetCursor(ui::Cursor cursor) { cursor_ = cursor; }

  // Shown as a tooltip while the mouse rests on the control; empty: none.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);

  // The parent's font or colour changed: a control that uses it follows.
  void ParentChanged(Change change);

  // The window's DPI changed: the control takes its 96-DPI bounds at the new scale and makes
  // its font again. Then, once every control of the window has done so, DpiChanged lets
  // the controls that place themselves by others do it again.
  virtual void ScaleToDpi();
  virtual void DpiChanged() {}

  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  // Coordinates are relative to the control's top-left corner.
  std::function<void(MouseButton, int x, int y)> OnMouseDown;
  std::function<void(MouseButton, int x, int y)> OnMouseUp;

 protected:
  // Called after each change; the default does nothing.
  virtual void Changed(Change change);
  // Repaints the control's area.
  virtual void Invalidate() {}
  // Take a new position and size, or visibility, without calling Changed: the window
  // changed by itself.
  void StoreBounds(const RECT& bounds);
  void StoreVisible(bool visible) { visible_ = visible; }
  // The two halves of ScaleToDpi.
  void ScaleBoundsToDpi();
  void ScaleFontToDpi();

 private:
  struct Layout {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };
  void ApplyBounds(int left, int top, int width, int height);

  WinControl* parent_;
  Layout layout_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  Alignment align_ = Alignment::kNone;
  bool visible_ = true;
  bool enabled_ = true;
  std::optional<FontInfo> font_;
  mutable GdiFont fontHandle_;
  std::optional<Color> backColor_;
  ui::Cursor cursor_ = ui::Cursor::kDefault;
  std::string hint_;
};

}  // namespace ui
