#include "app/main_window.h"

#include <windows.h>

#include <optional>
#include <utility>

#include "platform/hand_over.h"
#include "platform/win32_full_path.h"
#include "platform/win32_single_instance.h"
#include "platform/win32_timer_resolution.h"
#include "ui/application.h"
#include "ui/system_function.h"

namespace {

// WM_SYSCOMMAND's move command with HTCAPTION: the system moves the window with the mouse as
// if its title bar were dragged.
constexpr WPARAM kDragMove = SC_MOVE | HTCAPTION;

constexpr ui::Color kButtonPanelColor = 0x00C8D0D4;

constexpr size_t kMaxHandedFiles = 16;

// The room a hotkey line leaves to the window's right edge, where the picture has its frame.
constexpr int kHotkeyLineMargin = 6;

void PlaceButton(ui::Panel& panel, ui::SpeedButton& button, int left, int top,
                 const char* caption) {
  panel.SetBounds(left, top, 100, 25);
  panel.SetBevelOuter(ui::BevelCut::kNone);
  panel.SetBackColor(kButtonPanelColor);
  button.SetBounds(0, 0, 100, 25);
  button.SetFontColor(ui::kRed);
  button.SetCaption(caption);
}

void PlaceCounter(ui::Label& label, ui::StaticText& counter, int top, const char* caption) {
  label.SetTransparent(true);
  label.SetFontColor(ui::kNavy);
  label.SetCaption(caption);
  label.SetPosition(118, top + 2);
  counter.SetBounds(184, top, 64, 17);
  counter.SetBevelKind(ui::StaticText::BevelKind::kTile);
  counter.SetFontColor(ui::kNavy);
  counter.SetCaption("0");
}

// The registered message by which a second start asks whether this is the program's main
// window, and the answer, which tells this process's level: both fixed for the process's life.
struct InstanceQueryAndAnswer {
  UINT message;
  LRESULT answer;
};

const InstanceQueryAndAnswer& InstanceQuery() {
  static const InstanceQueryAndAnswer query{
      InstanceQueryMessage(), static_cast<LRESULT>(InstanceAnswer(OwnIntegrityLevel()))};
  return query;
}

void PlaceHotSpot(ui::Label& label, int left, const char* hint) {
  label.SetAutoSize(false);
  label.SetBounds(left, 7, 12, 13);
  label.SetTransparent(true);
  label.SetCaption("    ");
  label.SetCursor(ui::Cursor::kHandPoint);
  label.SetHint(hint);
}

}  // namespace

TFmMain::TFmMain(RunState& runState, std::string exeDir)
    : ui::Form(kMainWindowClass),
      Panel1(*this),
      ImgBack(Panel1),
      LblMin(Panel1),
      LblExit(Panel1),
      PnlNew(Panel1),
      SBtnNew(PnlNew),
      PnlOpen(Panel1),
      SBtnOpen(PnlOpen),
      Label7(Panel1),
      StcTextTotal(Panel1),
      Label8(Panel1),
      StcTextCurnt(Panel1),
      LblHotKeyAll(Panel1),
      LblHotKeyOne(Panel1),
      Bevel1(Panel1),
      LblAbout(Panel1),
      LblHelp(Panel1),
      runState_(runState),
      exeDir_(std::move(exeDir)),
      hotkeyPort_(LaidOutWindow()),
      playbackWatch_(Handle()),
      frontWatch_(playbackWatch_, frontWindow_, clock_, runState_),
      timedOutput_(keyboardOutput_, runState_, clock_),
      runControl_(runState_, timedOutput_, hotkeyPort_, *this, foregroundRights_, frontWatch_) {
  OnShow = [this] { FormShow(); };
  OnDestroy = [this] { FormDestroy(); };
  ImgBack.OnMouseDown = [this](ui::MouseButton button, int, int) { ImgBackMouseDown(button); };
  LblMin.OnClick = [this] { LblMinClick(); };
  LblExit.OnClick = [this] { LblExitClick(); };
  LblHelp.OnClick = [this] { LblHelpClick(); };
  LblAbout.OnMouseEnter = [this] { LblAboutMouseEnter(LblAbout); };
  LblAbout.OnMouseLeave = [this] { LblAboutMouseLeave(LblAbout); };
  LblHelp.OnMouseEnter = [this] { LblAboutMouseEnter(LblHelp); };
  LblHelp.OnMouseLeave = [this] { LblAboutMouseLeave(LblHelp); };
  AddKeys();
}

// The window's four commands from the keyboard, each as its control's click.
void TFmMain::AddKeys() {
  struct Key {
    ui::Control& control;
    WORD key;
    unsigned mods;
    const char* hint;
  };
  const Key keys[] = {{SBtnNew, 'N', kCtrl, "New Keystroke (Ctrl+N)"},
                      {SBtnOpen, 'O', kCtrl, "Open Keystroke (Ctrl+O)"},
                      {LblAbout, VK_F1, kCtrl, "About (Ctrl+F1)"},
                      {LblHelp, VK_F1, kNoModifier, "Help (F1)"}};
  for (const Key& key : keys) {
    key.control.SetHint(key.hint);
    AddShortcut(key.key, key.mods, [&control = key.control] {
      if (control.OnClick) control.OnClick();
      return true;
    });
  }
}

HWND TFmMain::LaidOutWindow() {
  SetCaption("Strokewright V2.0");
  SetBorderStyle(ui::BorderStyle::kNone);
  SetStayOnTop(true);
  SetCenterOnFirstShow(true);
  Layout();
  return Handle();
}

void TFmMain::Layout() {
  // Panel1 takes the picture's size and the window takes Panel1's.
  Panel1.SetBevelOuter(ui::BevelCut::kNone);
  Panel1.SetBounds(0, 0, kClientWidth, kClientHeight);
  SetClientSize(kClientWidth, kClientHeight);
  ImgBack.SetBounds(0, 0, kClientWidth, kClientHeight);
  ImgBack.SetPicture(ui::Image::LoadPackedResource(L"BACKGROUND"));

  PlaceHotSpot(LblMin, 216, "Minimize");
  PlaceHotSpot(LblExit, 238, "Close");
  PlaceButton(PnlNew, SBtnNew, 10, 46, "New Keystroke");
  PlaceButton(PnlOpen, SBtnOpen, 10, 83, "Open Keystroke");
  PlaceCounter(Label7, StcTextTotal, 52, "Total times:");
  PlaceCounter(Label8, StcTextCurnt, 87, "Current times:");

  // The Set Hotkey dialog names the keys when it is created; greyed until they are armed.
  for (ui::Label* label : {&LblHotKeyAll, &LblHotKeyOne}) {
    label->SetTransparent(true);
    label->SetFontColor(ui::kGreen);
    label->SetEnabled(false);
  }
  LblHotKeyAll.SetPosition(10, 124);
  LblHotKeyOne.SetPosition(10, 140);

  Bevel1.SetBounds(6, 154, 249, 8);
  SetLink(LblAbout, 137, 166, "About");
  SetLink(LblHelp, 224, 166, "Help");
}

void TFmMain::SetLink(ui::Label& label, int left, int top, const char* caption) {
  label.SetTransparent(true);
  label.SetFontColor(ui::kBlue);
  label.SetCursor(ui::Cursor::kHandPoint);
  label.SetCaption(caption);
  label.SetPosition(left, top);
}

void TFmMain::ShowHotkey1Text(const HotkeyCaption& caption) {
  hotkey1Caption_ = caption;
  FitCaption(LblHotKeyAll, caption);
}

void TFmMain::ShowHotkey2Text(const HotkeyCaption& caption) {
  hotkey2Caption_ = caption;
  FitCaption(LblHotKeyOne, caption);
}

// The label sizes itself to its text; the last form is the shortest, shown when none fits.
void TFmMain::FitCaption(ui::Label& label, const HotkeyCaption& caption) {
  for (size_t form = 0; form < caption.FormCount(); ++form) {
    label.SetCaption(caption.Form(form));
    if (label.BoundsRect().right <= ClientWidth() - Scale(kHotkeyLineMargin)) return;
  }
}

void TFmMain::DpiChanged() {
  ui::Form::DpiChanged();
  FitCaption(LblHotKeyAll, hotkey1Caption_);
  FitCaption(LblHotKeyOne, hotkey2Caption_);
}

void TFmMain::PostPlayGroup(uint32_t request) {
  PostMessageW(Handle(), WM_PLAYGROUP, request, 0);
}

void TFmMain::WMHotKey(LPARAM lParam) {
  runControl_.WMHotKey(HIWORD(lParam), LOWORD(lParam));
}

// A clipboard that cannot be opened throws out of here; the window's message boundary shows
// the error box. The fine timer resolution lasts while a group plays, so the steps' pauses
// keep their length, and is given back between groups, when a run pauses and when it ends.
void TFmMain::WMPlayGroup(WPARAM wParam) {
  Win32TimerResolution fineTimer;
  runControl_.WMPlayGroup(static_cast<uint32_t>(wParam));
}

LRESULT TFmMain::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == InstanceQuery().message && message != 0) return InstanceQuery().answer;
  switch (message) {
    case WM_HOTKEY:
      WMHotKey(lParam);
      return 0;
    case WM_PLAYGROUP:
      WMPlayGroup(wParam);
      return 0;
    case WM_COPYDATA:
      return WMCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_HANDEDFILE:
      if (!handedFiles_.empty()) {
        const std::string path = std::move(handedFiles_.front());
        handedFiles_.pop_front();
        if (OnFileHanded) OnFileHanded(path);
      }
      return 0;
  }
  return ui::Form::OnMessage(message, wParam, lParam);
}

void TFmMain::HandFile(const std::string& path) {
  // A flood of hand-overs from another process is not kept.
  if (handedFiles_.size() >= kMaxHandedFiles) return;
  handedFiles_.push_back(path);
  PostMessageW(Handle(), WM_HANDEDFILE, 0, 0);
}

// The data comes from another process: only a well-formed hand-over is taken, and it is
// copied out before this returns, when the sender frees it.
bool TFmMain::WMCopyData(const COPYDATASTRUCT* data) {
  if (!data) return false;
  const std::optional<std::string> path = ReadHandOver(data->dwData, data->lpData, data->cbData);
  if (!path) return false;
  HandFile(*path);
  return true;
}

void TFmMain::DisarmHotkeys() {
  ReleaseHotkeys(runState_, hotkeyPort_);
  LblHotKeyAll.SetEnabled(false);
  LblHotKeyOne.SetEnabled(false);
}

void TFmMain::FormShow() {
  SetStayOnTop(true);
}

// With ids 0, before the Set Hotkey dialog's OK ever got past its same-key check, the two
// calls release nothing.
void TFmMain::FormDestroy() {
  runState_.KeyInfos.clear();
  ReleaseHotkeys(runState_, hotkeyPort_);
}

void TFmMain::ImgBackMouseDown(ui::MouseButton button) {
  if (button != ui::MouseButton::kLeft) return;
  ReleaseCapture();
  SendMessageW(Handle(), WM_SYSCOMMAND, kDragMove, 0);
}

void TFmMain::LblMinClick() {
  ui::Application::Instance().Minimize();
}

void TFmMain::LblExitClick() {
  Close();
}

void TFmMain::LblAboutMouseEnter(ui::Label& sender) {
  sender.SetFontColor(ui::kYellow);
}

void TFmMain::LblAboutMouseLeave(ui::Label& sender) {
  sender.SetFontColor(ui::kBlue);
}

// The help viewer opens no file whose path holds a character outside ASCII: it is given the
// short names' path where the folder has such a character.
void TFmMain::LblHelpClick() {
  const std::string path = AsciiPath(exeDir_ + "Help.chm");
  ui::ShellOpen(path, SW_SHOW);
}
