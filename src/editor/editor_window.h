// The keystroke editor FmKey: the toolbar of commands over the keystroke grid sg, the grid
// itself, below it the repeat-times field, the hold that new steps take, the group's
// scan-code box, its playback options and the Ok and Cancel buttons, and the status line at
// the foot. It shows and edits the application's group document, which stays from one showing
// to the next, with the document's undo history; Cancel undoes nothing. Every command has a
// key; the grid's editing commands (undo, the selection, the clipboard in the steps' two forms,
// a step's own dialog) are also in its context menu. Ok compiles the group into the program's
// step table. Open and Save read and write the group as a keystroke file through the
// application's KeyFileCommands, whose reads the editor shows also when the main window's Open
// made them; Open asks first whether to save a changed group.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "editor/editor_focus.h"
#include "editor/cell_warning.h"
#include "editor/editor_status.h"
#include "editor/grid_compiler.h"
#include "editor/win32_key_file_commands.h"
#include "editor/key_recorder.h"
#include "editor/keystroke_grid.h"
#include "platform/win32_keyboard_hook.h"
#include "platform/win32_step_clipboard.h"
#include "platform/win32_keyboard_state.h"
#include "playback/run_counters.h"
#include "playback/run_state.h"
#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/error_box.h"
#include "ui/font_dialog.h"
#include "ui/form.h"
#include "ui/gdi_text_measure.h"
#include "ui/label.h"
#include "ui/labeled_edit.h"
#include "ui/panel.h"
#include "ui/popup_menu.h"
#include "ui/speed_button.h"
#include "ui/string_grid.h"

#include "editor/playback_window.h"
#include "editor/text_window.h"
#include "editor/var_window.h"

class TFmKey : public ui::Form, public EditorFocus {
 private:
  // Declared first: the grid and the compiler are made before the controls that use them.
  ui::GdiTextMeasure textMeasure_;
  Win32KeyboardState keyboard_;
  KeystrokeGrid grid_;
  // The "Stop" boxes of Ok.
  ui::ErrorBox errorBox_;
  GridCompiler compiler_;

 public:
  static constexpr int kWidth = 740;
  static constexpr int kHeight = 480;

  // Shows and edits group; Open and Save go through files, which reads and writes group. Ok
  // writes the step table and run state, and shows the new counts on counters. Text and
  // Variable ask through textForm and varForm, Playback through playbackForm. The references
  // must outlive the window.
  TFmKey(GroupDocument& group, KeyFileCommands& files, RunState& runState, RunCounters& counters,
         TFmText& textForm, TFmVar& varForm, TFmPlayback& playbackForm);
  ~TFmKey() override {
    files_.OnGroupRead = nullptr;
    grid_.Document().OnChanged = nullptr;
  }

  // The group being edited: the grid sg shows it.
  KeystrokeGrid& Grid() { return grid_; }

  // Inserts a step column of name and value in front of the current column, with the
  // current state of Shift, Ctrl and Alt, a pause of "0" and the hold of LabeledEditHold.
  void AddKeystroke(const std::string& name, const std::string& value);

  // The text of LabeledEditReTimes, which goes into the group when the window closes, on Ok
  // and before Open and Save.
  std::string RepeatTimesText() const;
  void SetRepeatTimesText(const std::string& text);
  void FocusSteps() override;
  void FocusRepeatTimes() override;

  // Typed keys on the grid come here first: see ApplicationEvents1Message.
  bool PreTranslateMessage(MSG& message) override;
  // The typed-key capture: a key-down on the grid sg (the focus itself, not its cell editor)
  // that types one character, without Ctrl or Alt and other than Tab, Backspace and Enter,
  // becomes a step named after that character, and the message becomes WM_NULL, so that
  // neither the grid nor the translation into characters sees it.
  void ApplicationEvents1Message(MSG& message);

  void FormCreate();
  // Ask for a file and read it into the grid and the repeat field, or write them to it. A
  // file that cannot be opened, created, read or written throws its error text; what a
  // failed read applied before the error stays applied and shown.
  void SBtnOpenClick();
  // Reads the keystroke file at path as Open reads the file picked in its dialog: for a file
  // handed to the program (its command line, a drop, a second start).
  void LoadKeyFile(const std::string& path);
  void SBtnSaveClick();
  // Add a text step or a variable step through their dialogs.
  void SBtnTextClick();
  void SBtnVarClick();
  // The current text or variable step in Set Text or Set Variable with what it holds; Ok
  // writes what the dialog answers into the step. False for a step of another kind.
  bool EditStepInDialog();
  // Opens PopupMenuKey at the Keystroke button's bottom-left corner.
  void SBtnKeyClick();
  // A named key chosen in the menu: a step of the item's Hint and HelpContext, with the
  // modifier keys as they are held while the item is chosen.
  void MenuEscClick(const ui::MenuItem& item);
  void SBtnDelClick();
  void SBtnClearClick();
  void SBtnFontClick();
  // Record starts recording the keys typed into other programs as steps (KeyRecorder) and
  // becomes Stop, latched down; Stop ends it. Closing the window by any path ends it too.
  void SBtnRecordClick();
  // Takes back the last change of the group, or makes the last one taken back again; the
  // current cell goes to the first step it touched.
  void Undo();
  void Redo();
  // The selected steps onto the clipboard, in the program's own form and as readable text
  // (group/step_text_form.h); Cut removes them after. Paste inserts in front of the current
  // column the steps the clipboard holds, or one text step of any other text; a text in the
  // steps' form that is damaged is refused with the line that is, and nothing is inserted.
  void Copy();
  void Cut();
  void Paste();
  void DeleteSelection();
  // The selected steps one column to the left (-1) or the right (+1).
  void MoveSelection(int delta);
  // The grid's context menu at (x, y) on the screen: the editing commands, each greyed when
  // it has nothing to act on.
  void sgContextMenu(int x, int y);
  void sgDblClick(int col, int row);
  void SelectAll();
  void MoveLeft() { MoveSelection(-1); }
  void MoveRight() { MoveSelection(1); }
  void EditCurrentStep() { EditStepInDialog(); }
  bool Recording() const { return hook_.has_value(); }
  // The grid's font for column col: the title font for the title column, the grid font for
  // every other.
  const ui::Control& sgDrawCell(int col) const;
  void LabeledEditReTimesKeyPress(char32_t& key);
  void CheckScanCodesClick();
  void BtnPlaybackClick();
  void BtnOkClick();
  void BtnExitClick();

  // Whether the last Open found a keystroke file, also one that then failed to read.
  bool KeyFileLoaded() const { return files_.KeyFileLoaded(); }

  // Declared in the order of the layout, top to bottom; the aligned ones take their places
  // in this order, the bottom ones from the bottom up.
  ui::Panel PanelTop;
  ui::SpeedButton SBtnOpen;
  ui::SpeedButton SBtnSave;
  ui::SpeedButton SBtnKey;
  ui::SpeedButton SBtnText;
  ui::SpeedButton SBtnVar;
  ui::SpeedButton SBtnDel;
  ui::SpeedButton SBtnClear;
  ui::SpeedButton SBtnFont;
  ui::SpeedButton SBtnRecord;
  ui::Bevel BevelTop;
  ui::StringGrid sg;
  // The status line at the window's foot: the steps, one playing's length, the file.
  ui::Panel PanelStatus;
  ui::Label LabelSteps;
  ui::Label LabelLength;
  ui::Label LabelFile;
  ui::Panel PanelButton;
  ui::LabeledEdit LabeledEditReTimes;
  // The hold that every step added from now on takes (the recorder's steps take their own).
  ui::LabeledEdit LabeledEditHold;
  // The group's keys as scan codes: "Send scan codes (games)".
  ui::CheckBox CheckScanCodes;
  // Opens the group's playback options (TFmPlayback).
  ui::Button BtnPlayback;
  ui::Panel PanelBtn;
  ui::Button BtnOk;
  ui::Button BtnExit;
  ui::Bevel BevelButton;
  // Invisible: it carries the title column's font.
  ui::Label LabelTiteFont;
  ui::PopupMenu PopupMenuKey;
  ui::PopupMenu PopupMenuGrid;
  ui::FontDialog FontDlg;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Posted by the keyboard hook when recorded keys wait in its queue.
  static constexpr UINT kRecordedKeysMessage = WM_APP + 1;
  // Posted once after the group changed: the status line follows when the change is done, so
  // an edit of a long group is not slowed by adding up its pauses.
  static constexpr UINT kGroupChangedMessage = WM_APP + 2;

  // The repeat-times field into the group, and the group into the grid and the field.
  void StoreRepeatTimes();
  // Every command's change of the group goes through here: the grid's open cell editor is
  // stored first and the view and the status line follow.
  void EditGroup(const std::function<void()>& change);
  void ShowGroup();
  void GroupChanged();
  // After Undo or Redo: the view shows the group, col (when one) current.
  void ShowUndone(int col);
  void StopRecording();
  void TakeRecordedKeys();
  void Layout();
  void LayoutToolbar();
  // Whether the grid itself has the focus, not its cell editor nor a field: the keys that
  // edit steps are then the grid's.
  bool GridHasKeys() const;
  void LayoutButtonPanel();
  void LayoutStatus();
  // The status line after the group or its file changed.
  void ShowStatus();
  // The window's icons, at the sizes of its DPI: when it is made and at a new DPI.
  void SetIcons();
  void HandleCreated() override;
  void DpiChanged() override;
  // The file dialogs' owner: this window while it is shown, otherwise the main window.
  HWND DialogOwner() const;

  KeyFileCommands& files_;
  TFmText& textForm_;
  TFmVar& varForm_;
  TFmPlayback& playbackForm_;
  KeyRecorder recorder_;
  // Present while recording; the program's end removes the hook with the window.
  std::optional<Win32KeyboardHook> hook_;
  // A whole recording is one change of the group.
  std::optional<GroupDocument::Change> recording_;
  bool statusDue_ = false;
};
