// A control with a window of its own: either of one of our window classes (forms, panels),
// whose procedure is ours, or of a system class (STATIC, EDIT...), subclassed. Either way its
// messages come to OnMessage, and an exception from a handler stops there and is shown in
// the application's error box. It lists its child controls, and passes the notifications
// that a child's window sends it (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR*) back to
// that child.
//
// A control's window is made when it is first needed, not when the control is: a form's
// window, with the windows of every control on it, when the form is first shown or its
// window is first asked for (Handle), and a control's at once when its parent's window
// exists already. Until then the control keeps what it is given (bounds, visibility, text,
// and what each kind of control adds) and gives it to the window as it is made, so that a
// form the user has not opened yet costs no windows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

// The text of any window, as WM_GETTEXT gives it, in UTF-8.
std::string WindowText(HWND hwnd);

class WinControl : public Control {
 public:
  explicit WinControl(WinControl* parent);
  ~WinControl() override;

  WinControl* AsWinControl() override { return this; }

  // The window; asking for it makes it, with its form's, when there is none yet. Null once
  // the window has been destroyed.
  HWND Handle() const;
  // Whether the window exists, without making it.
  bool HandleAllocated() const { return handle_ != nullptr; }
  const std::vector<Control*>& Controls() const { return controls_; }

  // Invalidates the window and its children and paints them before returning.
  void Repaint();

  // Whether the top-level window this control sits in is shown. A hidden one is painted
  // whole when it is shown, so nothing in it needs invalidating before then.
  bool FormShown() const;

  // The window's text, as WM_GETTEXT gives it (a system control's caption or content); the
  // text the window will be made with while there is none. In UTF-8, as every text of the
  // toolkit: the windows are Unicode windows, and the text goes to them in UTF-16.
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
  // Registers one of our window classes once per process, with the class styles given the
  // first time (CS_DBLCLKS for a control that tells double clicks).
  static void RegisterWindowClass(const std::string& className, UINT classStyle = 0);
  // How the window is made: of one of our classes (owner: the owner of a top-level window;
  // classStyle: the class's styles), or a child window of a system class, subclassed. The
  // window is made at once when the parent's exists, else with the parent's. A child's
  // WS_VISIBLE and WS_DISABLED follow Visible and Enabled from then on.
  void CreateOwnWindow(const std::string& className, DWORD style, DWORD exStyle,
                       HWND owner = nullptr, UINT classStyle = 0);
  void CreateSystemWindow(const std::string& className, DWORD style, DWORD exStyle);
  // The styles the window is made with, from what the control holds at that moment; the
  // default keeps the recorded ones with the visibility and the enabled state.
  virtual void CreationStyles(DWORD& style, DWORD& exStyle) const;
  // The window has just been made, its children's not yet: the control gives it what it
  // kept meanwhile.
  virtual void HandleCreated() {}
  // Routes a system class's window through OnMessage (SetWindowSubclass); false, with the
  // system's error, when it cannot: the control would lose its key filters and events, so
  // the window is destroyed and making it fails.
  virtual bool HookSystemWindow(HWND hwnd);
  // Destroys the window, or makes sure that none is made when there is none yet; true the
  // first time only.
  bool EndWindow();
  bool WindowEnded() const { return ended_; }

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
  // A child with a window of its own has that window and a hint, or a new hint: a parent that
  // shows hints shows it.
  virtual void ChildHintChanged(WinControl&) {}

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
  // Makes the window of the top-level control above this one, with its children's.
  void MakeTopWindow();
  // Makes this window, then the windows of the children that have none.
  void MakeWindow();

  struct Recipe {
    std::string className;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND owner = nullptr;
    UINT classStyle = 0;
    bool system = false;
  };
  Recipe recipe_;
  bool recorded_ = false;
  // The window was made and destroyed: it is not made again.
  bool ended_ = false;
  std::string text_;
  HWND handle_ = nullptr;
  bool subclassed_ = false;
  std::vector<Control*> controls_;
};

}  // namespace ui
