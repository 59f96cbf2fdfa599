// The program's application object: its title (the text of its taskbar button), the program
// file, the forms it creates and destroys, the one message loop that the main loop and every
// modal loop share (with its application-wide hook), minimising the whole program, and the
// message boxes, the error box among them.
//
// The application has a window of its own, of no size, which owns every form: it carries the
// taskbar button with the title, and minimising the program minimises it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32_message_window.h"
#include "ui/form.h"

namespace ui {

class Application : private MessageWindowOwner {
 public:
  // Sees every message that the loop takes from the queue, for every window of the thread,
  // before it is translated and dispatched. It may rewrite the message (to WM_NULL, say), or
  // set handled, which drops the message.
  using MessageHook = std::function<void(MSG& message, bool& handled)>;

  // One per process.
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Instance();
  static Application* Current() { return current_; }

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  HWND Handle() const { return window_ ? window_->Handle() : nullptr; }

  // Full path of the program file, and its folder with the trailing backslash.
  static std::string ExeName();
  static std::string ExeFolder();

  // Makes a form and raises its OnCreate. The first form made is the main form: Run shows
  // it, and closing it ends the program. The application destroys its forms in the reverse
  // order.
  template <class T, class... Args>
  T& CreateForm(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    T& created = *form;
    ownedForms_.push_back(std::move(form));
    if (!mainForm_) mainForm_ = &created;
    if (created.OnCreate) created.OnCreate();
    return created;
  }
  Form* MainForm() const { return mainForm_; }
  // Destroys the forms that CreateForm made, the last made first, each with its OnDestroy.
  void DestroyForms();

  // Shows the main form and runs the message loop until the program is terminated; returns
  // the exit code.
  int Run();
  // Ends the message loop (posts WM_QUIT).
  void Terminate();
  // Takes one message, waiting for it, and passes it through the hook, the form's
  // PreTranslateMessage, translation and dispatch; false when it was WM_QUIT.
  bool HandleMessage();
  // A modal loop: handles messages until done() holds. A WM_QUIT met on the way is posted
  // again for the outer loop, and the modal loop ends.
  void RunUntil(const std::function<bool()>& done);
  void SetMessageHook(MessageHook hook) { hook_ = std::move(hook); }

  // Hides every visible form and minimises the application window; Restore (also the
  // taskbar button's restore) shows them again.
  void Minimize();
  void Restore();
  bool Minimized() const { return minimized_; }

  // A message box owned by the active window of the program, with the top-most forms put
  // below it while it is open.
  int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags);
  // The one box for refusals and errors: text and caption as given, the error icon and one
  // OK button, through ShowMessageBox.
  void ShowErrorBox(const std::string& text, const std::string& caption);
  // The error box: the text with a full stop added when it lacks one, the title as caption,
  // the error icon and one OK button.
  static void ShowException(const std::string& text);
  // The error box for the exception being handled: its text, or "Unexpected error" for one
  // that carries none. Called only inside a catch block, at every boundary where the
  // system called in.
  static void ShowCurrentException();
  static std::string ErrorBoxText(const std::string& text);

  // True while a form of the program is shown top-most: a dialog or message box then has to
  // be top-most too, or the top-most form would cover it.
  bool TopMostShown() const;

  // Every form that exists, for the loop and for minimising.
  void AddForm(Form& form);
  void RemoveForm(Form& form);
  // The form whose window is hwnd's top-level window, or null.
  Form* FormOf(HWND hwnd) const;

 private:
  LRESULT WindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Dispatch(MSG& message);

  static Application* current_;
  std::string title_;
  std::optional<Win32MessageWindow> window_;
  std::vector<std::unique_ptr<Form>> ownedForms_;
  std::vector<Form*> forms_;
  Form* mainForm_ = nullptr;
  MessageHook hook_;
  bool minimized_ = false;
  std::vector<HWND> hiddenByMinimize_;
  int exitCode_ = 0;
};

}  // namespace ui
