#include "editor/editor_window.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "editor/text_window.h"
#include "editor/var_window.h"
#include "editor/key_char_name.h"
#include "editor/win32_key_menu.h"
#include "group/step_kind.h"
#include "ui/application.h"
#include "ui/color.h"
#include "ui/dpi.h"
#include "ui/log_font.h"
#include "ui/selected_object.h"

namespace {

constexpr int kPanelHeight = 80;
constexpr int kSpacerHeight = 6;
constexpr int kToolButtonMargin = 8;
constexpr int kToolButtonSize = 64;
constexpr int kToolButtonPitch = 72;
constexpr int kToolButtonCount = 9;
constexpr int kButtonPanelWidth = 288;
constexpr int kHoldFieldLeft = 318;
constexpr int kHoldFieldWidth = 48;
// The raised and lowered bevels inside a panel's edge, a pixel each at 96 DPI; at another
// scale each one's pixels are rounded (two each at 144 DPI), so room is kept for twice their
// 96-DPI width.
constexpr int kPanelBevelRoom = 2 * 2;

// The smallest client area at which every control is whole. Across: the toolbar's last
// button with the margin of its first, and in the bottom panel the hold field beside the panel
// of Ok and Cancel. Down: the two panels, the two spacers and the grid with all its rows, each
// with its grid line, inside its sunken edge, above its scroll bar.
constexpr int kMinClientWidth =
    std::max(2 * kToolButtonMargin + (kToolButtonCount - 1) * kToolButtonPitch + kToolButtonSize,
             kHoldFieldLeft + kHoldFieldWidth + kButtonPanelWidth + kPanelBevelRoom);
constexpr int kGridEdges = 2 * 2;
constexpr int kGridScrollBarHeight = 17;
constexpr int kMinGridHeight =
    KeystrokeGrid::kRowCount * (KeystrokeGrid::kRowHeight + 1) + kGridEdges + kGridScrollBarHeight;
constexpr int kMinClientHeight = 2 * kPanelHeight + 2 * kSpacerHeight + kMinGridHeight;
constexpr wchar_t kIconName[] = L"KEYICON";

FontInfo MakeFont(const char* name, int32_t height, int32_t color, uint8_t style = 0) {
  FontInfo font;
  font.name = name;
  font.height = height;
  font.color = color;
  font.style = style;
  return font;
}

// The font of the desktop's menus as at 96 DPI, in the colour of window text.
FontInfo DesktopMenuFont() {
  const LOGFONTW font = ui::MenuLogFontForDpi(kDesignDpi);
  if (!font.lfFaceName[0]) return FontInfo{};
  return ui::FontInfoOf(font, FontInfo::kWindowText);
}

// The key name of a new step of kind.
std::string GridName(StepKind kind) {
  return std::string(DescriptionOf(kind).gridName);
}

// The alignment gives the width.
void PlaceAligned(ui::Control& control, int height, ui::Alignment align) {
  control.SetSize(0, height);
  control.SetAlign(align);
}

}  // namespace

TFmKey::TFmKey(GroupDocument& group, KeyFileCommands& files, RunState& runState,
               RunCounters& counters, TFmText& textForm, TFmVar& varForm)
    : ui::Form("TFmKey"),
      grid_(group, textMeasure_, keyboard_),
      compiler_(grid_, *this, errorBox_, runState, counters),
      PanelTop(*this),
      SBtnOpen(PanelTop),
      SBtnSave(PanelTop),
      SBtnKey(PanelTop),
      SBtnText(PanelTop),
      SBtnVar(PanelTop),
      SBtnDel(PanelTop),
      SBtnClear(PanelTop),
      SBtnFont(PanelTop),
      SBtnRecord(PanelTop),
      BevelTop(*this),
      sg(*this, grid_),
      PanelButton(*this),
      LabeledEditReTimes(PanelButton),
      LabeledEditHold(PanelButton),
      CheckScanCodes(PanelButton),
      PanelBtn(PanelButton),
      BtnOk(PanelBtn),
      BtnExit(PanelBtn),
      BevelButton(*this),
      LabelTiteFont(*this),
      files_(files),
      textForm_(textForm),
      varForm_(varForm),
      // The hotkeys that the Set Hotkey dialog set are the system's keys, not the target's.
      recorder_(grid_, keyboard_, [&runState](uint8_t vk, uint8_t modifiers) {
        return IsRegisteredHotkey(runState, {vk, modifiers});
      }) {
  Layout();

  OnCreate = [this] { FormCreate(); };
  // Whichever way the window closes, a cell being edited keeps what was typed and a
  // recording ends.
  OnClose = [this] {
    sg.CommitEdit();
    StoreRepeatTimes();
    StopRecording();
  };
  files_.OnGroupRead = [this] { ShowGroup(); };
  SBtnOpen.OnClick = [this] { SBtnOpenClick(); };
  SBtnSave.OnClick = [this] { SBtnSaveClick(); };
  SBtnText.OnClick = [this] { SBtnTextClick(); };
  SBtnVar.OnClick = [this] { SBtnVarClick(); };
  SBtnKey.OnClick = [this] { SBtnKeyClick(); };
  SBtnDel.OnClick = [this] { SBtnDelClick(); };
  SBtnClear.OnClick = [this] { SBtnClearClick(); };
  SBtnFont.OnClick = [this] { SBtnFontClick(); };
  SBtnRecord.OnClick = [this] { SBtnRecordClick(); };
  sg.OnColumnFont = [this](int col) -> const ui::Control& { return sgDrawCell(col); };
  LabeledEditReTimes.OnKeyPress = [this](char32_t& key) { LabeledEditReTimesKeyPress(key); };
  LabeledEditHold.OnKeyPress = [this](char32_t& key) { LabeledEditReTimesKeyPress(key); };
  CheckScanCodes.OnClick = [this] { CheckScanCodesClick(); };
  BtnOk.OnClick = [this] { BtnOkClick(); };
  BtnExit.OnClick = [this] { BtnExitClick(); };
}

void TFmKey::Layout() {
  SetCaption("Set Keystroke");
  SetBorderStyle(ui::BorderStyle::kSizeable);
  SetFont(MakeFont("MS Sans Serif", -11, FontInfo::kWindowText, FontInfo::kBold));
  SetCenterOnFirstShow(true);
  SetBorderWidth(6);
  SetSize(kWidth, kHeight);
  SetMinClientSize(kMinClientWidth, kMinClientHeight);

  LayoutToolbar();
  BevelTop.SetShape(ui::Bevel::Shape::kSpacer);
  PlaceAligned(BevelTop, kSpacerHeight, ui::Alignment::kTop);
  sg.SetAlign(ui::Alignment::kClient);
  LayoutButtonPanel();
  BevelButton.SetShape(ui::Bevel::Shape::kSpacer);
  PlaceAligned(BevelButton, kSpacerHeight, ui::Alignment::kBottom);

  PopupMenuKey.SetImages(kKeyMenuPictures);
  PopupMenuKey.SetItems(KeyMenuItems([this](const ui::MenuItem& item) { MenuEscClick(item); }));
  LabelTiteFont.SetVisible(false);
  LabelTiteFont.SetFont(KeystrokeGrid::TitleFont());
}

void TFmKey::LayoutToolbar() {
  PanelTop.SetBevelOuter(ui::BevelCut::kLowered);
  PanelTop.SetBevelInner(ui::BevelCut::kRaised);
  PanelTop.SetFont(MakeFont("MS Sans Serif", -11, ui::kBlue));
  PlaceAligned(PanelTop, kPanelHeight, ui::Alignment::kTop);
  struct Tool {
    ui::SpeedButton& button;
    const char* caption;
  };
  const Tool tools[] = {{SBtnOpen, "Open"},       {SBtnSave, "Save"},    {SBtnKey, "Keystroke"},
                        {SBtnText, "Text"},       {SBtnVar, "Variable"}, {SBtnDel, "Delete"},
                        {SBtnClear, "DeleteAll"}, {SBtnFont, "Font"},    {SBtnRecord, "Record"}};
  static_assert(std::size(tools) == kToolButtonCount);
  int left = kToolButtonMargin;
  for (const Tool& tool : tools) {
    tool.button.SetBounds(left, kToolButtonMargin, kToolButtonSize, kToolButtonSize);
    tool.button.SetCaption(tool.caption);
    left += kToolButtonPitch;
  }
}

void TFmKey::LayoutButtonPanel() {
  PanelButton.SetBevelOuter(ui::BevelCut::kLowered);
  PanelButton.SetBevelInner(ui::BevelCut::kRaised);
  PanelButton.SetBackColor(ui::kWindowColor);
  PanelButton.SetFont(MakeFont("Arial", -12, FontInfo::kWindowText));
  PlaceAligned(PanelButton, kPanelHeight, ui::Alignment::kBottom);

  LabeledEditReTimes.SetFont(MakeFont("MS Sans Serif", -11, FontInfo::kWindowText));
  LabeledEditReTimes.SetBounds(80, 30, 105, 21);
  LabeledEditReTimes.SetLabelCaption("&Repeat times:");
  LabeledEditReTimes.SetMaxLength(8);
  LabeledEditReTimes.SetText(grid_.Document().RepeatText());

  LabeledEditHold.SetFont(MakeFont("MS Sans Serif", -11, FontInfo::kWindowText));
  LabeledEditHold.SetBounds(kHoldFieldLeft, 30, kHoldFieldWidth, 21);
  LabeledEditHold.SetLabelCaption("&Hold for new keys(ms):");
  LabeledEditHold.SetMaxLength(8);

  CheckScanCodes.SetFont(MakeFont("MS Sans Serif", -11, FontInfo::kWindowText));
  CheckScanCodes.SetBounds(80, 55, 180, 17);
  CheckScanCodes.SetCaption("Send scan codes (games)");
  CheckScanCodes.SetChecked(grid_.Document().SendScanCodes());

  PanelBtn.SetBevelOuter(ui::BevelCut::kNone);
  PanelBtn.SetSize(kButtonPanelWidth, PanelBtn.Height());
  PanelBtn.SetAlign(ui::Alignment::kRight);
  const FontInfo buttonFont = MakeFont("MS Sans Serif", -16, ui::kBlack, FontInfo::kBold);
  BtnOk.SetFont(buttonFont);
  BtnOk.SetBounds(16, 22, 96, 32);
  BtnOk.SetCaption("Ok");
  BtnExit.SetFont(buttonFont);
  BtnExit.SetBounds(152, 22, 96, 32);
  BtnExit.SetCaption("Cancel");
}

void TFmKey::HandleCreated() {
  ui::Form::HandleCreated();
  SetIcons();
}

void TFmKey::DpiChanged() {
  ui::Form::DpiChanged();
  SetIcons();
}

void TFmKey::SetIcons() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // Shared icons belong to the system, which frees them with the module.
  const auto load = [this, instance](int metricX, int metricY) {
    return reinterpret_cast<LPARAM>(LoadImageW(instance, kIconName, IMAGE_ICON,
                                               ui::SystemMetricForDpi(metricX, Dpi()),
                                               ui::SystemMetricForDpi(metricY, Dpi()), LR_SHARED));
  };
  SendMessageW(Handle(), WM_SETICON, ICON_BIG, load(SM_CXICON, SM_CYICON));
  SendMessageW(Handle(), WM_SETICON, ICON_SMALL, load(SM_CXSMICON, SM_CYSMICON));
}

void TFmKey::FormCreate() {
  grid_.SetFont(DesktopMenuFont());
  sg.ModelChanged();
}

void TFmKey::AddKeystroke(const std::string& name, const std::string& value) {
  grid_.SetNewStepHold(LabeledEditHold.Text());
  sg.ChangeModel([&] { grid_.AddKeystroke(name, value); });
}

std::string TFmKey::RepeatTimesText() const {
  return LabeledEditReTimes.Text();
}

void TFmKey::SetRepeatTimesText(const std::string& text) {
  LabeledEditReTimes.SetText(text);
}

void TFmKey::StoreRepeatTimes() {
  grid_.Document().SetRepeatText(LabeledEditReTimes.Text());
}

void TFmKey::ShowGroup() {
  sg.ModelChanged();
  LabeledEditReTimes.SetText(grid_.Document().RepeatText());
  CheckScanCodes.SetChecked(grid_.Document().SendScanCodes());
}

void TFmKey::FocusSteps() {
  sg.Focus();
}

void TFmKey::FocusRepeatTimes() {
  LabeledEditReTimes.Focus();
}

bool TFmKey::PreTranslateMessage(MSG& message) {
  ApplicationEvents1Message(message);
  // Alt and a label's underlined letter: its field.
  for (ui::LabeledEdit* field : {&LabeledEditReTimes, &LabeledEditHold}) {
    if (message.message == WM_SYSCHAR &&
        field->IsAccessKey(static_cast<char32_t>(message.wParam))) {
      field->Focus();
      field->SelectAll();
      return true;
    }
  }
  return ui::Form::PreTranslateMessage(message);
}

void TFmKey::ApplicationEvents1Message(MSG& message) {
  if (message.message != WM_KEYDOWN || GetFocus() != sg.Handle()) return;
  const auto vk = static_cast<uint8_t>(message.wParam);
  const std::string name = TypedKeyName(keyboard_, vk, static_cast<uint32_t>(message.lParam));
  if (name.empty()) return;
  AddKeystroke(name, std::to_string(vk));
  message.message = WM_NULL;
}

HWND TFmKey::DialogOwner() const {
  if (Visible()) return Handle();
  const ui::Form* main = ui::Application::Instance().MainForm();
  return main && main->Visible() ? main->Handle() : nullptr;
}

void TFmKey::SBtnOpenClick() {
  sg.CommitEdit();
  if (!files_.ChooseOpen(DialogOwner())) return;
  LoadKeyFile(files_.OpenDlg.FileName());
}

// A file that ends early leaves what was read before the end in the grid; the repeat-times
// field keeps what was typed into it unless the file got as far as its own.
void TFmKey::LoadKeyFile(const std::string& path) {
  sg.CommitEdit();
  StoreRepeatTimes();
  files_.Load(path);
}

void TFmKey::SBtnSaveClick() {
  sg.CommitEdit();
  StoreRepeatTimes();
  files_.Save(DialogOwner());
}

// A new text starts from an empty memo, in the grid's font, pasted unless the user chooses
// Type.
void TFmKey::SBtnTextClick() {
  sg.CommitEdit();
  const auto choice = textForm_.Ask(sg.Font(), "");
  if (!choice) return;
  grid_.SetNewStepHold(LabeledEditHold.Text());
  sg.ChangeModel([&] { grid_.AddTextStep(choice->text, choice->mode); });
}

// The dialog shows what was last left in it.
void TFmKey::SBtnVarClick() {
  sg.CommitEdit();
  if (const auto varText = varForm_.Ask()) AddKeystroke(GridName(StepKind::kVariable), *varText);
}

void TFmKey::SBtnKeyClick() {
  POINT corner = {SBtnKey.Left(), SBtnKey.Top() + SBtnKey.Height()};
  ClientToScreen(PanelTop.Handle(), &corner);
  PopupMenuKey.Popup(Handle(), corner.x, corner.y);
}

void TFmKey::MenuEscClick(const ui::MenuItem& item) {
  AddKeystroke(item.hint, std::to_string(item.helpContext));
}

void TFmKey::SBtnDelClick() {
  sg.ChangeModel([this] { grid_.DeleteStep(); });
}

void TFmKey::SBtnClearClick() {
  sg.ChangeModel([this] { grid_.DeleteAll(); });
}

void TFmKey::SBtnFontClick() {
  sg.CommitEdit();
  FontDlg.SetFont(grid_.Font());
  if (!FontDlg.Execute(Handle())) return;
  sg.ChangeModel([this] {
    grid_.SetFont(FontDlg.Font());
    grid_.RemeasureColumns();
  });
}

const ui::Control& TFmKey::sgDrawCell(int col) const {
  if (col == 0) return LabelTiteFont;
  return sg;
}

void TFmKey::LabeledEditReTimesKeyPress(char32_t& key) {
  if (key != '\b' && (key < '0' || key > '9')) key = 0;
}

void TFmKey::CheckScanCodesClick() {
  grid_.Document().SetSendScanCodes(CheckScanCodes.Checked());
}

void TFmKey::BtnOkClick() {
  sg.CommitEdit();
  StoreRepeatTimes();
  if (compiler_.Accept()) SetModalResult(ui::mrOk);
}

void TFmKey::BtnExitClick() {
  SetModalResult(ui::mrCancel);
}

void TFmKey::SBtnRecordClick() {
  if (Recording()) {
    StopRecording();
    return;
  }
  sg.CommitEdit();
  hook_.emplace(Handle(), kRecordedKeysMessage);
  recorder_.Start();
  SBtnRecord.SetCaption("Stop");
  SBtnRecord.SetLatched(true);
}

// The keys typed before Stop are still in the queue: they become steps first.
void TFmKey::StopRecording() {
  if (!Recording()) return;
  TakeRecordedKeys();
  hook_.reset();
  SBtnRecord.SetCaption("Record");
  SBtnRecord.SetLatched(false);
}

// Keys typed into this window make no step and must not close a cell editor that is taking
// them; but the key-up of a key that went down in another program (the Tab of the Alt+Tab
// back here) ends its step's hold, which changes a cell and maybe its column's width, so the
// grid is told without closing its editor. A key that went elsewhere means the user is typing
// in another program, where storing an open cell editor's text first is harmless.
void TFmKey::TakeRecordedKeys() {
  if (!Recording()) return;
  const std::vector<HookedKey> keys = hook_->Take();
  bool changed = false;
  const auto takeAll = [&] {
    for (const HookedKey& key : keys) changed = recorder_.Take(key) || changed;
  };
  if (!std::ranges::all_of(keys, [](const HookedKey& key) { return key.intoOwnWindow; })) {
    sg.ChangeModel(takeAll);
    return;
  }
  takeAll();
  if (changed) sg.CellsChanged();
}

LRESULT TFmKey::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kRecordedKeysMessage) return ui::Form::OnMessage(message, wParam, lParam);
  TakeRecordedKeys();
  return 0;
}
