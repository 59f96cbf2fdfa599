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
constexpr int kStatusHeight = 20;
constexpr int kStatusTop = 4;
constexpr int kStatusSteps = 4;
constexpr int kStatusLength = 110;
constexpr int kStatusFile = 260;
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
constexpr int kMinClientHeight =
    2 * kPanelHeight + 2 * kSpacerHeight + kMinGridHeight + kStatusHeight;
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
               RunCounters& counters, TFmText& textForm, TFmVar& varForm, TFmPlayback& playbackForm)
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
      PanelStatus(*this),
      LabelSteps(PanelStatus),
      LabelLength(PanelStatus),
      LabelFile(PanelStatus),
      PanelButton(*this),
      LabeledEditReTimes(PanelButton),
      LabeledEditHold(PanelButton),
      CheckScanCodes(PanelButton),
      BtnPlayback(PanelButton),
      PanelBtn(PanelButton),
      BtnOk(PanelBtn),
      BtnExit(PanelBtn),
      BevelButton(*this),
      LabelTiteFont(*this),
      files_(files),
      textForm_(textForm),
      varForm_(varForm),
      playbackForm_(playbackForm),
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
  grid_.Document().OnChanged = [this] { GroupChanged(); };
  LabeledEditReTimes.OnExit = [this] { StoreRepeatTimes(); };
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
  sg.OnContextMenu = [this](int x, int y) { sgContextMenu(x, y); };
  sg.OnDblClick = [this](int col, int row) { sgDblClick(col, row); };
  sg.OnCellWarning = [this](int col, int row) { return CellWarning(grid_.Document(), col, row); };
  LabeledEditReTimes.OnKeyPress = [this](char32_t& key) { LabeledEditReTimesKeyPress(key); };
  LabeledEditHold.OnKeyPress = [this](char32_t& key) { LabeledEditReTimesKeyPress(key); };
  CheckScanCodes.OnClick = [this] { CheckScanCodesClick(); };
  BtnPlayback.OnClick = [this] { BtnPlaybackClick(); };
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
  LayoutStatus();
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
  // Each command's key, named in its button's tooltip. Delete is the grid's own: in a field
  // it deletes characters.
  struct Tool {
    ui::SpeedButton& button;
    const char* caption;
    WORD key;
    unsigned mods;
    const char* hint;
  };
  const Tool tools[] = {
      {SBtnOpen, "Open", 'O', kCtrl, "Open a keystroke file (Ctrl+O)"},
      {SBtnSave, "Save", 'S', kCtrl, "Save the group to a keystroke file (Ctrl+S)"},
      {SBtnKey, "Keystroke", 'K', kCtrl, "Add a named key (Ctrl+K or Insert)"},
      {SBtnText, "Text", 'T', kCtrl, "Add a text step (Ctrl+T)"},
      {SBtnVar, "Variable", 'I', kCtrl, "Add a variable step (Ctrl+I)"},
      {SBtnDel, "Delete", VK_DELETE, kNoModifier, "Delete the selected steps (Delete)"},
      {SBtnClear, "DeleteAll", VK_DELETE, kCtrl | kShift, "Delete every step (Ctrl+Shift+Delete)"},
      {SBtnFont, "Font", 'F', kCtrl, "Choose the steps' font (Ctrl+F)"},
      {SBtnRecord, "Record", 'R', kCtrl, "Record keys typed into other programs (Ctrl+R)"}};
  static_assert(std::size(tools) == kToolButtonCount);
  int left = kToolButtonMargin;
  for (const Tool& tool : tools) {
    tool.button.SetBounds(left, kToolButtonMargin, kToolButtonSize, kToolButtonSize);
    tool.button.SetCaption(tool.caption);
    tool.button.SetHint(tool.hint);
    const bool gridOnly = tool.key == VK_DELETE && tool.mods == kNoModifier;
    AddShortcut(tool.key, tool.mods, [this, &button = tool.button, gridOnly] {
      if (gridOnly && !GridHasKeys()) return false;
      if (button.OnClick) button.OnClick();
      return true;
    });
    left += kToolButtonPitch;
  }
  // The grid's editing keys; in a field or the cell editor they are the field's own.
  const struct {
    WORD key;
    unsigned mods;
    void (TFmKey::*command)();
  } gridKeys[] = {{'Z', kCtrl, &TFmKey::Undo},
                  {'Y', kCtrl, &TFmKey::Redo},
                  {'Z', kCtrl | kShift, &TFmKey::Redo},
                  {'X', kCtrl, &TFmKey::Cut},
                  {'C', kCtrl, &TFmKey::Copy},
                  {'V', kCtrl, &TFmKey::Paste},
                  {VK_DELETE, kShift, &TFmKey::Cut},
                  {VK_INSERT, kCtrl, &TFmKey::Copy},
                  {VK_INSERT, kShift, &TFmKey::Paste},
                  {'A', kCtrl, &TFmKey::SelectAll},
                  {VK_LEFT, kCtrl | kShift, &TFmKey::MoveLeft},
                  {VK_RIGHT, kCtrl | kShift, &TFmKey::MoveRight}};
  for (const auto& gridKey : gridKeys) {
    AddShortcut(gridKey.key, gridKey.mods, [this, command = gridKey.command] {
      if (!GridHasKeys()) return false;
      (this->*command)();
      return true;
    });
  }
  // Alt+Enter: the step's own dialog, as Enter and F2 open the cell's editor.
  AddShortcut(VK_RETURN, kAlt, [this] { return GridHasKeys() && EditStepInDialog(); });
  AddShortcut(VK_INSERT, kNoModifier, [this] {
    if (!GridHasKeys()) return false;
    SBtnKeyClick();
    return true;
  });
}

bool TFmKey::GridHasKeys() const {
  return GetFocus() == sg.Handle();
}

void TFmKey::LayoutStatus() {
  PanelStatus.SetBevelOuter(ui::BevelCut::kNone);
  PanelStatus.SetFont(MakeFont("MS Sans Serif", -11, FontInfo::kWindowText));
  PlaceAligned(PanelStatus, kStatusHeight, ui::Alignment::kBottom);
  // Fixed bounds: the texts change with every edit, and the line does not move with them.
  const int lefts[] = {kStatusSteps, kStatusLength, kStatusFile, kMinClientWidth};
  ui::Label* labels[] = {&LabelSteps, &LabelLength, &LabelFile};
  for (int i = 0; i < 3; ++i) {
    labels[i]->SetAutoSize(false);
    labels[i]->SetBounds(lefts[i], kStatusTop, lefts[i + 1] - lefts[i] - 8,
                         kStatusHeight - kStatusTop);
  }
  LabelLength.SetHint("How long one playing of the group pauses and holds");
  ShowStatus();
}

void TFmKey::ShowStatus() {
  const EditorStatus status =
      StatusOf(grid_.Document(), files_.FileName(), grid_.Document().Modified());
  LabelSteps.SetCaption(status.steps);
  LabelLength.SetCaption(status.length);
  LabelFile.SetCaption(status.file);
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

  // Under the hold field, ending where it ends.
  BtnPlayback.SetFont(MakeFont("MS Sans Serif", -11, FontInfo::kWindowText));
  BtnPlayback.SetBounds(kHoldFieldLeft + kHoldFieldWidth - 94, 53, 94, 23);
  BtnPlayback.SetCaption("&Playback...");
  BtnPlayback.SetHint("Repeat until stopped, speed, variation, and the stop for other windows.");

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

// The desktop's menu font is where a new group starts, not a change of it: nothing to undo, and
// nothing to save.
void TFmKey::FormCreate() {
  GroupDocument& group = grid_.Document();
  {
    const GroupDocument::Unrecorded start(group);
    grid_.SetFont(DesktopMenuFont());
  }
  group.ClearHistory();
  group.MarkSaved();
  sg.ModelChanged();
}

void TFmKey::AddKeystroke(const std::string& name, const std::string& value) {
  grid_.SetNewStepHold(LabeledEditHold.Text());
  EditGroup([&] { grid_.AddKeystroke(name, value); });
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

void TFmKey::EditGroup(const std::function<void()>& change) {
  sg.CommitEdit();
  const GroupDocument::Change step(grid_.Document());
  sg.ChangeModel(change);
}

// Told by the document, which must not be thrown at: the status waits for the message loop.
void TFmKey::GroupChanged() {
  if (statusDue_) return;
  statusDue_ = HandleAllocated() && PostMessageW(Handle(), kGroupChangedMessage, 0, 0) != FALSE;
  // Without a window to post to, nothing is painted yet either: the line follows at once.
  if (!statusDue_) ShowStatus();
}

void TFmKey::Undo() {
  sg.CommitEdit();
  StoreRepeatTimes();
  StopRecording();
  ShowUndone(grid_.Document().Undo());
}

void TFmKey::Redo() {
  sg.CommitEdit();
  StoreRepeatTimes();
  StopRecording();
  ShowUndone(grid_.Document().Redo());
}

void TFmKey::ShowUndone(int col) {
  if (col > 0) grid_.SetCurrentCell(col, grid_.Row());
  ShowGroup();
}

void TFmKey::ShowGroup() {
  sg.ModelChanged();
  ShowStatus();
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
  StoreRepeatTimes();
  if (!files_.MayReplaceGroup(DialogOwner()) || !files_.ChooseOpen(DialogOwner())) return;
  files_.Load(files_.OpenDlg.FileName());
}

// A file that ends early leaves what was read before the end in the grid; the repeat-times
// field keeps what was typed into it unless the file got as far as its own.
void TFmKey::LoadKeyFile(const std::string& path) {
  sg.CommitEdit();
  StoreRepeatTimes();
  if (files_.MayReplaceGroup(DialogOwner())) files_.Load(path);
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
  EditGroup([&] { grid_.AddTextStep(choice->text, choice->mode); });
}

// The dialog shows what was last left in it.
void TFmKey::SBtnVarClick() {
  sg.CommitEdit();
  if (const auto varText = varForm_.Ask()) AddKeystroke(GridName(StepKind::kVariable), *varText);
}

bool TFmKey::EditStepInDialog() {
  sg.CommitEdit();
  const int col = grid_.Col();
  if (grid_.IsInsertionColumn(col)) return false;
  const std::string value(grid_.Cell(col, kKeyValueRow));
  switch (grid_.KindOf(col)) {
    case StepKind::kText: {
      const auto choice =
          textForm_.Ask(sg.Font(), value, TextModeOfCell(grid_.Cell(col, kTypeTextRow)));
      if (choice) {
        EditGroup([&] {
          grid_.SetValue(col, choice->text);
          grid_.SetCell(col, kTypeTextRow, std::string(TextModeCell(choice->mode)));
        });
      }
      return true;
    }
    case StepKind::kVariable:
      if (const auto varText = varForm_.Ask(value)) {
        EditGroup([&] { grid_.SetValue(col, *varText); });
      }
      return true;
    default:
      return false;
  }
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
  DeleteSelection();
}

void TFmKey::DeleteSelection() {
  EditGroup([this] { grid_.DeleteSelection(); });
}

void TFmKey::MoveSelection(int delta) {
  EditGroup([this, delta] { grid_.MoveSelection(delta); });
}

void TFmKey::SelectAll() {
  sg.SelectAll();
}

void TFmKey::Copy() {
  sg.CommitEdit();
  const KeystrokeGrid::StepRange range = grid_.SelectedSteps();
  if (range.count == 0) return;
  const CopiedSteps steps = CopySteps(grid_.Document(), range.first, range.count);
  PutSteps(Handle(), StepsBytes(steps), StepsText(steps));
}

void TFmKey::Cut() {
  if (grid_.SelectedSteps().count == 0) return;
  Copy();
  DeleteSelection();
}

// The program's own form first: it carries the widths. A text of another program that is not
// in the steps' form is one text step, pasted as a new text is.
void TFmKey::Paste() {
  sg.CommitEdit();
  const ClipboardSteps content = ReadClipboardSteps(Handle());
  bool pasted = false;
  if (content.privateBytes) {
    EditGroup([&] { pasted = grid_.InsertStepsBytes(*content.privateBytes); });
  }
  if (pasted || !content.text) return;
  if (std::optional<CopiedSteps> steps = ReadStepsText(*content.text)) {
    EditGroup([&] { grid_.InsertCopiedSteps(std::move(*steps)); });
  } else if (!content.text->empty()) {
    grid_.SetNewStepHold(LabeledEditHold.Text());
    EditGroup([&] { grid_.AddTextStep(*content.text, TextMode::kPaste); });
  }
}

void TFmKey::sgDblClick(int col, int row) {
  if (row != kKeyValueRow || col != grid_.Col()) return;
  const StepKind kind = grid_.KindOf(col);
  if (kind != StepKind::kText && kind != StepKind::kVariable) return;
  sg.CancelEdit();
  EditStepInDialog();
}

void TFmKey::sgContextMenu(int x, int y) {
  sg.CommitEdit();
  const GroupDocument& group = grid_.Document();
  const bool selected = grid_.SelectedSteps().count > 0;
  const StepKind kind =
      grid_.IsInsertionColumn(grid_.Col()) ? StepKind::kKey : grid_.KindOf(grid_.Col());
  const struct {
    const char* caption;
    void (TFmKey::*command)();
    bool enabled;
  } commands[] = {
      {"&Undo\tCtrl+Z", &TFmKey::Undo, group.CanUndo()},
      {"&Redo\tCtrl+Y", &TFmKey::Redo, group.CanRedo()},
      {nullptr, nullptr, false},
      {"Cu&t\tCtrl+X", &TFmKey::Cut, selected},
      {"&Copy\tCtrl+C", &TFmKey::Copy, selected},
      {"&Paste\tCtrl+V", &TFmKey::Paste, ClipboardHasPaste()},
      {"&Delete\tDel", &TFmKey::DeleteSelection, selected},
      {nullptr, nullptr, false},
      {"Select &All\tCtrl+A", &TFmKey::SelectAll, grid_.ColCount() > 2},
      {"Move &Left\tCtrl+Shift+Left", &TFmKey::MoveLeft, selected},
      {"Move R&ight\tCtrl+Shift+Right", &TFmKey::MoveRight, selected},
      {nullptr, nullptr, false},
      {"&Edit Step...\tAlt+Enter", &TFmKey::EditCurrentStep,
       kind == StepKind::kText || kind == StepKind::kVariable},
  };
  std::vector<ui::MenuItem> items;
  for (const auto& command : commands) {
    if (!command.caption) {
      items.push_back(ui::MenuItem::Separator());
      continue;
    }
    ui::MenuItem& item = items.emplace_back();
    item.caption = command.caption;
    item.enabled = command.enabled;
    item.OnClick = [this, method = command.command](const ui::MenuItem&) { (this->*method)(); };
  }
  PopupMenuGrid.SetItems(std::move(items));
  PopupMenuGrid.Popup(Handle(), x, y);
}

void TFmKey::SBtnClearClick() {
  EditGroup([this] { grid_.DeleteAll(); });
}

void TFmKey::SBtnFontClick() {
  sg.CommitEdit();
  FontDlg.SetFont(grid_.Font());
  if (!FontDlg.Execute(Handle())) return;
  EditGroup([this] {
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

void TFmKey::BtnPlaybackClick() {
  if (const auto options = playbackForm_.Ask(grid_.Document().Playback()))
    grid_.Document().SetPlayback(*options);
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
  recording_.emplace(grid_.Document());
  recorder_.Start();
  SBtnRecord.SetCaption("Stop");
  SBtnRecord.SetLatched(true);
}

// The keys typed before Stop are still in the queue: they become steps first.
void TFmKey::StopRecording() {
  if (!Recording()) return;
  TakeRecordedKeys();
  hook_.reset();
  recording_.reset();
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
    EditGroup(takeAll);
    return;
  }
  takeAll();
  if (changed) sg.CellsChanged();
}

LRESULT TFmKey::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kRecordedKeysMessage:
      TakeRecordedKeys();
      return 0;
    case kGroupChangedMessage:
      statusDue_ = false;
      ShowStatus();
      return 0;
    default:
      return ui::Form::OnMessage(message, wParam, lParam);
  }
}
