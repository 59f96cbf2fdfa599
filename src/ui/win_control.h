// A control with a window of its own: either of one of our window classes (forms, panels),
// whose procedure is ours, or of a system class (STATIC, EDIT...), subclassed. Either way its
// messages come to OnMessage, and an exception from a handler stops there and is shown in
// the application's error box. It lists its child controls, and passes the notifications
// that a child's window sends it (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR*) back to
// that child.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class WinControl : public Control {
 public:
  explicit WinControl(WinControl* parent);
  ~WinControl() override;

  HWND Handle() const { return handle_; }
  const std::vector<Control*>& Controls() const { return controls_; }

  // Invalidates the window and its children and paints them before returning.
  void Repaint();

  // Whether the top-level window this control sits in is shown. A hidden one is painted
  // whole when it is shown, so nothing in it needs invalidating before then.
  bool FormShown() const;

  // The window's text, as WM_GETTEXT gives it (a system control's caption or content).
  std::string HandleText() const;
  void SetHandleText(const std::string& text);

  // Places the aligned child controls in AlignArea(): the top ones from the top down and the
  // bottom ones from the bottom up, each in the order it was made, then the right ones from
  // the right edge leftwards, and the client ones in what is left.
  void AlignControls();

  // The window and its children, at the window's DPI.
  void ScaleToDpi() override;
  void DpiChanged() override;

 protected:
  // Registers one of our window classes once per process.
  static void RegisterWindowClass(const std::string& className);
  // Creates the window of one of our classes; parent is the owner for a top-level window.
  void CreateOwnWindow(const std::string& className, DWORD style, DWORD exStyle, HWND parent);
  // Creates a child window of a system class and subclasses it.
  void CreateSystemWindow(const std::string& className, DWORD style, DWORD exStyle);

  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The class's own handling: DefWindowProc, or the system class's procedure.
  LRESULT DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // A notification that the parent received from this control's window; true when handled.
  virtual bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  void Changed(Change change) override;
  void Invalidate() override;

  // Where the aligned children go: the client area.
  virtual RECT AlignArea() const;

  // Each child control at the window's DPI, then the aligned ones placed again.
  void ScaleChildrenToDpi();

  virtual void ControlAdded(Control&) {}
  virtual void ControlRemoved(Control&) {}

 private:
  friend class Control;
  void AddControl(Control& control);
  void RemoveControl(Control& control);

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);
  LRESULT GuardedMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool Reflect(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void WindowPosChanged();

  HWND handle_ = nullptr;
  bool subclassed_ = false;
  std::vector<Control*> controls_;
};

}  // namespace ui
