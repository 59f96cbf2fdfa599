// A top-level window of the program: caption, border style and width, stay-on-top, centring,
// showing (modeless or modal with a modal result), the keyboard navigation of a dialog, and
// the create, show, close and destroy events. A form is created hidden and owned by the
// application window, so that the program has one taskbar button, the application's.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/custom_control.h"

namespace ui {

class Button;

enum class BorderStyle { kNone, kDialog, kSizeable };

enum ModalResult : int { mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL };

class Form : public CustomControl {
 public:
  // className names the form's window class, so that other programs (and tests) can find it.
  explicit Form(const std::string& className);
  ~Form() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle style);

  // Top-most: above every window that is not top-most.
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool stayOnTop);

  // A band of the form's colour between the frame and the client area, on every side; the
  // width is a 96-DPI number.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);

  // The client area in pixels; SetClientSize takes a 96-DPI size, which the form keeps at
  // every DPI it is shown at, unless the user sizes it.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);
  // The smallest client area to which the form can be sized, by the user or by a program: a
  // 96-DPI size, scaled to the form's DPI as the layout is. 0 leaves the system's minimum.
  void SetMinClientSize(int width, int height) {
    minClientWidth_ = width;
    minClientHeight_ = height;
  }

  // The DPI of the monitor the form is on, as the system last told it.
  int Dpi() const override { return dpi_; }
  // The form moved to a monitor of another DPI: it takes the suggested place (a form of
  // fixed size keeps its 96-DPI client size at the new scale), and every control its bounds
  // and font at the new DPI. WM_DPICHANGED comes here.
  void ChangeDpi(int dpi, const RECT& suggested);

  // The frame of the program's dialogs: the caption, the dialog border, a band of the form's
  // colour 6 pixels wide inside it, the client size, and the form centred on the screen each
  // time it is shown.
  void SetDialogFrame(const std::string& caption, int clientWidth, int clientHeight);

  // Centres the form when it is first shown.
  void SetCenterOnFirstShow(bool center) { centerOnFirstShow_ = center; }
  // left := (width of the work area - width) div 2 from the work area's left edge, top
  // likewise, with the outer size and the work area of the monitor the form is on.
  void CenterOnScreen();

  // Shows the form (raising OnShow when it was hidden) and activates it.
  void Show();
  void Hide();
  // Closing a modal form ends its modal loop with mrCancel; closing the main form ends the
  // program's message loop; any other form is hidden. The title bar's close box comes here.
  void Close();

  // Shows the form with every other window of the program disabled, runs the message loop
  // until ModalResult is set, enables the other windows again and hides the form. Top-most
  // windows of the program are put below the form while it is shown.
  int ShowModal();
  bool IsModal() const { return modal_; }
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }

  // Raises OnDestroy and destroys the window. The destructor alone does not raise OnDestroy,
  // since the handlers of a derived form are gone by then.
  void Destroy();

  // A message taken by the message loop for this form or one of its controls, before it is
  // translated; true when the form has dealt with it. A form moves the focus between its
  // controls with Tab and Shift+Tab, unless the focused control wants Tab, and presses a push
  // button with Alt and its access key; Space presses the focused button. A form has no
  // default or cancel button unless it sets a default one, so Enter and Esc press nothing.
  virtual bool PreTranslateMessage(MSG& message);

  // Enter presses this button, or the push button that has the focus; null: Enter presses
  // nothing. The button must be one of the form's controls and outlive the setting.
  void SetDefaultButton(Button* button);

  // A key of the form's own: key (a virtual-key code) pressed with exactly the modifiers of
  // mods, while the focus is in the form, runs action before any control sees the key. An
  // action returns false to leave the key to the focused control after all (a command that
  // is for the grid alone, say, when a field has the focus).
  static constexpr unsigned kNoModifier = 0, kCtrl = 1, kShift = 2, kAlt = 4;
  void AddShortcut(WORD key, unsigned mods, std::function<bool()> action);

  // Files dropped on the form from Explorer, their full paths in the drop's order: the
  // form accepts dropped files while it has a handler. A drop on a disabled form (another
  // is modal over it) is ignored.
  using DropFilesEvent = std::function<void(const std::vector<std::string>& paths)>;
  void SetOnDropFiles(DropFilesEvent handler);

  std::function<void()> OnCreate;
  std::function<void()> OnShow;
  // Asked before a form that is not modal closes: false keeps it open (a question the user
  // cancelled, say). A modal form's close is its Cancel and asks nothing.
  std::function<bool()> OnCloseQuery;
  std::function<void()> OnClose;
  std::function<void()> OnDestroy;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Changed(Change change) override;
  void ScaleToDpi() override;
  void CreationStyles(DWORD& style, DWORD& exStyle) const override;
  RECT AlignArea() const override;
  void HandleCreated() override;

 private:
  DWORD Style() const;
  DWORD ExStyle() const;
  // The outer size, in pixels, of a client area of this 96-DPI size at the form's DPI.
  SIZE OuterSize(int clientWidth, int clientHeight) const;
  void KeepMinSize(MINMAXINFO& info) const;
  bool TabKey(const MSG& message);
  bool EnterKey();
  bool ShortcutKey(const MSG& message);
  bool AccessKey(char32_t key);
  // The control that had the focus when the form was last deactivated, or its first tab
  // stop, gets the focus back when the form is activated; false when there is none.
  bool RestoreFocus();
  void PaintBorder();
  void DropFiles(HDROP drop);

  std::string caption_;
  BorderStyle borderStyle_ = BorderStyle::kSizeable;
  int borderWidth_ = 0;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  int minClientWidth_ = 0;
  int minClientHeight_ = 0;
  int dpi_ = kDesignDpi;
  HWND lastFocus_ = nullptr;
  Button* defaultButton_ = nullptr;
  bool stayOnTop_ = false;
  bool centerOnFirstShow_ = false;
  bool centerOnEveryShow_ = false;
  bool shown_ = false;
  bool modal_ = false;
  int modalResult_ = mrNone;
  DropFilesEvent onDropFiles_;
  struct Shortcut {
    WORD key;
    unsigned mods;
    std::function<bool()> action;
  };
  std::vector<Shortcut> shortcuts_;
};

}  // namespace ui
