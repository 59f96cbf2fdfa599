#include "app/program_flows.h"

#include <windows.h>

#include "platform/win32_text.h"
#include "playback/group_compiler.h"
#include "ui/application.h"

namespace {

// The window of the program in front of the others while a dialog is modal: the one visible,
// enabled top-level window of this thread besides the application's own, which a modal
// dialog, message box or common dialog leaves enabled and disables every other window for.
struct ModalSearch {
  HWND application;
  HWND found;
};

BOOL CALLBACK MatchModal(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<ModalSearch*>(param);
  if (hwnd == search->application || !IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd)) return TRUE;
  const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
  if (exStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE)) return TRUE;  // tooltips, menus
  search->found = hwnd;
  return FALSE;
}

HWND ModalWindow(HWND application) {
  ModalSearch search{application, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), MatchModal, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

ProgramFlows::ProgramFlows(GroupDocument& group, KeyFileCommands& files, TFmMain& main,
                           TFmKey& editor, TFmHotKey& hotKeys, TFmAbout& about)
    : group_(group), files_(files), main_(main), editor_(editor), hotKeys_(hotKeys), about_(about) {
  main_.SBtnNew.OnClick = [this] { NewGroup(); };
  main_.SBtnOpen.OnClick = [this] { OpenGroup(); };
  main_.LblAbout.OnClick = [this] { ShowAbout(); };
  main_.OnFileHanded = [this](const std::string& path) { FileHanded(path); };
  main_.OnCloseQuery = [this] { return files_.MayReplaceGroup(MainOwner()); };
  main_.SetOnDropFiles([this](const std::vector<std::string>& paths) { FmMainDropFiles(paths); });
  editor_.SetOnDropFiles([this](const std::vector<std::string>& paths) { FmKeyDropFiles(paths); });
}

// The editor shows the group as it was last left; only its OK, which has compiled the grid
// and started a new run, leads on to the hotkeys.
void ProgramFlows::NewGroup() {
  if (editor_.ShowModal() == ui::mrOk) {
    main_.DisarmHotkeys();
    hotKeys_.Ask();
  }
  main_.SetStayOnTop(true);
}

// The file is read into the group and compiled as it is, without the checks of the editor's
// OK. A file that cannot be read throws out of here before anything is compiled. The file
// dialog is the main window's while it is shown.
void ProgramFlows::OpenGroup() {
  if (!files_.MayReplaceGroup(MainOwner())) return;
  if (files_.ChooseOpen(MainOwner())) {
    OpenKeyFile(files_.OpenDlg.FileName());
    return;
  }
  CompileLoadedFile();
}

void ProgramFlows::OpenKeyFile(const std::string& path) {
  files_.Load(path);
  CompileLoadedFile();
}

void ProgramFlows::CompileLoadedFile() {
  if (files_.KeyFileLoaded()) {
    main_.DisarmHotkeys();
    StartGroupRun(main_.State(), group_, main_);
    hotKeys_.Ask();
  }
  main_.SetStayOnTop(true);
}

HWND ProgramFlows::MainOwner() const {
  return main_.Visible() ? main_.Handle() : nullptr;
}

void ProgramFlows::ShowAbout() {
  about_.ShowModal();
  main_.SetStayOnTop(true);
}

std::string ProgramFlows::BusyText(const std::string& path) {
  return "\"" + path + "\" was not opened: close this dialog first, then open the file again.";
}

// Every modal loop disables the main window, so a disabled main window means a dialog is up;
// opening the file then would stack the Set Hotkey dialog on it, or lose the group being
// edited.
void ProgramFlows::FileHanded(const std::string& path) {
  ui::Application& application = ui::Application::Instance();
  application.Restore();
  if (!IsWindowEnabled(main_.Handle())) {
    const HWND dialog = ModalWindow(application.Handle());
    if (dialog) SetForegroundWindow(dialog);
    if (!path.empty()) {
      UINT flags = MB_OK | MB_ICONINFORMATION;
      if (application.TopMostShown()) flags |= MB_TOPMOST;
      MessageBoxW(dialog ? dialog : application.Handle(), Wide(BusyText(path)).c_str(),
                  Wide(application.Title()).c_str(), flags);
    }
    return;
  }
  SetForegroundWindow(main_.Handle());
  if (!path.empty() && files_.MayReplaceGroup(MainOwner())) OpenKeyFile(path);
}

void ProgramFlows::FmMainDropFiles(const std::vector<std::string>& paths) {
  SetForegroundWindow(main_.Handle());
  if (files_.MayReplaceGroup(MainOwner())) OpenKeyFile(paths.front());
}

void ProgramFlows::FmKeyDropFiles(const std::vector<std::string>& paths) {
  editor_.LoadKeyFile(paths.front());
}
