// The Set Hotkey dialog over a real main window in this process: its layout and keyboard,
// what its OK registers with the system, a combination among them, its refusals (the same
// combination twice, one that another process holds, a letter without Ctrl, Alt or Win),
// Cancel, and screenshots for the artefacts.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "form_driver.h"
#include "keys.h"
#include "message_box_reader.h"
#include "program_windows.h"
#include "tool_process.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

constexpr int kEsc = 0, kF3 = 3, kF5 = 5, kF7 = 7, kF9 = 9, kF10 = 10, kF11 = 11, kF12 = 12;
constexpr UINT kCtrlAlt = MOD_CONTROL | MOD_ALT;

// The index of the item named name.
int IndexOf(const std::string& name) {
  for (int i = 0; i < HotkeyItemCount(); ++i)
    if (HotkeyItemName(i) == name) return i;
  return -1;
}

std::string StartCaption(const std::string& key) {
  return "Press <" + key + "> key to make all keystrokes.";
}

std::string GroupCaption(const std::string& key) {
  return "Press <" + key + "> key to make a group of keystrokes.";
}

RECT BoundsIn(HWND child, HWND parent) {
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

class HotkeyWindowTest : public ::testing::Test {
 protected:
  // Picks the two items and the modifiers beside them, and presses OK.
  void PickAndOk(int all, int one, UINT allModifiers = 0, UINT oneModifiers = 0) {
    dialog_.ComboBoxAll.SetItemIndex(all);
    dialog_.ComboBoxOne.SetItemIndex(one);
    dialog_.SetHotkey1Modifiers(static_cast<uint8_t>(allModifiers));
    dialog_.SetHotkey2Modifiers(static_cast<uint8_t>(oneModifiers));
    dialog_.BtnOk.Click();
  }

  // OK with both picks in the dialog; true when it closed with mrOk.
  bool Arm(int all, int one) {
    return windows_.ShowHotKeyDialog([&] { PickAndOk(all, one); }) == ui::mrOk;
  }

  // The hotkey of id registered for the main window holds vk with modifiers: the combination
  // is taken, and releasing the main window's id frees it. The hotkey is gone afterwards.
  bool MainWindowHolds(int id, UINT vk, UINT modifiers = 0) {
    return wt::HotkeyHeld(vk, modifiers) && UnregisterHotKey(main_.Handle(), id) &&
           !wt::HotkeyHeld(vk, modifiers);
  }

  void ExpectLabels(const std::string& all, const std::string& one, bool enabled) {
    EXPECT_EQ(main_.LblHotKeyAll.Caption(), StartCaption(all));
    EXPECT_EQ(main_.LblHotKeyOne.Caption(), GroupCaption(one));
    EXPECT_EQ(main_.LblHotKeyAll.Enabled(), enabled);
    EXPECT_EQ(main_.LblHotKeyOne.Enabled(), enabled);
  }

  RunState state_;
  wt::ProgramWindows windows_{state_};
  TFmMain& main_ = windows_.FmMain;
  TFmHotKey& dialog_ = windows_.FmHotKey;
};

TEST_F(HotkeyWindowTest, IsASmallFixedDialogLaidOutAsDesigned) {
  const HWND hwnd = dialog_.Handle();
  EXPECT_EQ(wt::WindowText(hwnd), "Set Hotkey");
  EXPECT_EQ(wt::ClassName(hwnd), "TFmHotKey");
  const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  const LONG exStyle = GetWindowLongA(hwnd, GWL_EXSTYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME);

  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 422);
  EXPECT_EQ(client.bottom, 166);
  // A border of six pixels lies between the frame and the client area on every side.
  RECT frame = {0, 0, 422, 166};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(style), FALSE, static_cast<DWORD>(exStyle));
  RECT outer;
  GetWindowRect(hwnd, &outer);
  EXPECT_EQ(outer.right - outer.left, frame.right - frame.left + 12);
  EXPECT_EQ(outer.bottom - outer.top, frame.bottom - frame.top + 12);
  POINT origin = {0, 0};
  ClientToScreen(hwnd, &origin);
  EXPECT_EQ(origin.x - outer.left, -frame.left + 6);
  EXPECT_EQ(origin.y - outer.top, -frame.top + 6);

  const struct {
    const char* name;
    HWND control;
    HWND parent;
    RECT bounds;
  } windows[] = {
      {"Panel2", dialog_.Panel2.Handle(), hwnd, {0, 0, 422, 121}},
      {"BtnOk", dialog_.BtnOk.Handle(), hwnd, {0, 136, 81, 161}},
      {"BtnCancel", dialog_.BtnCancel.Handle(), hwnd, {96, 136, 177, 161}},
  };
  for (const auto& w : windows) {
    const RECT actual = BoundsIn(w.control, w.parent);
    EXPECT_TRUE(EqualRect(&actual, &w.bounds)) << w.name;
  }
  EXPECT_EQ(dialog_.BtnOk.Caption(), "&Ok");
  EXPECT_EQ(dialog_.BtnCancel.Caption(), "&Cancel");
  for (const ui::Button* button : {&dialog_.BtnOk, &dialog_.BtnCancel}) {
    EXPECT_EQ(GetWindowLongA(button->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON)
        << "no default button";
  }

  const struct {
    const char* name;
    const ui::Label& label;
    POINT place;
    const char* caption;
  } labels[] = {
      {"Label2", dialog_.Label2, {12, 12}, "Hotkey1 (Make all keystrokes):"},
      {"Label1", dialog_.Label1, {12, 62}, "Hotkey2 (Make a group of keystrokes):"},
  };
  for (const auto& l : labels) {
    EXPECT_EQ(l.label.Left(), l.place.x) << l.name;
    EXPECT_EQ(l.label.Top(), l.place.y) << l.name;
    EXPECT_EQ(l.label.Caption(), l.caption) << l.name;
    EXPECT_EQ(l.label.Font().color, ui::kBlack) << l.name;
  }

  const struct {
    const char* name;
    ui::ComboBox& list;
    POINT place;
  } lists[] = {{"ComboBoxAll", dialog_.ComboBoxAll, {12, 28}},
               {"ComboBoxOne", dialog_.ComboBoxOne, {12, 77}}};
  // The thirteen keys first, then the others.
  std::vector<std::string> items = {"Esc", "F1", "F2", "F3",  "F4",  "F5", "F6",
                                    "F7",  "F8", "F9", "F10", "F11", "F12"};
  for (int i = static_cast<int>(items.size()); i < HotkeyItemCount(); ++i)
    items.push_back(HotkeyItemName(i));
  EXPECT_EQ(items[13], "Pause");
  for (const auto& l : lists) {
    const HWND list = l.list.Handle();
    const RECT actual = BoundsIn(list, dialog_.Panel2.Handle());
    EXPECT_EQ(actual.left, l.place.x) << l.name;
    EXPECT_EQ(actual.top, l.place.y) << l.name;
    EXPECT_EQ(actual.right - actual.left, 197) << l.name;
    EXPECT_EQ(GetWindowLongA(list, GWL_STYLE) & 3, CBS_DROPDOWNLIST) << l.name;
    std::vector<std::string> shown;
    for (int i = 0; i < l.list.ItemCount(); ++i) {
      l.list.SetItemIndex(i);
      shown.push_back(l.list.Text());
    }
    EXPECT_EQ(shown, items) << l.name;
    EXPECT_EQ(l.list.ItemHeight(), 16) << l.name;
    LOGFONTA font = {};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif") << l.name;
    EXPECT_EQ(font.lfHeight, -13) << l.name;
    EXPECT_EQ(l.list.Font().color, ui::kRed) << l.name;
  }

  // Ctrl, Alt, Shift and Win beside each list, on its middle line, unticked, in black.
  const struct {
    const char* name;
    std::array<ui::CheckBox*, 4> boxes;
    int listTop;
  } rows[] = {
      {"hotkey 1",
       {&dialog_.CheckCtrlAll, &dialog_.CheckAltAll, &dialog_.CheckShiftAll, &dialog_.CheckWinAll},
       28},
      {"hotkey 2",
       {&dialog_.CheckCtrlOne, &dialog_.CheckAltOne, &dialog_.CheckShiftOne, &dialog_.CheckWinOne},
       77}};
  const char* captions[] = {"Ctrl", "Alt", "Shift", "Win"};
  for (const auto& row : rows) {
    int right = 12 + 197;
    for (size_t i = 0; i < row.boxes.size(); ++i) {
      const ui::CheckBox& box = *row.boxes[i];
      const RECT bounds = BoundsIn(box.Handle(), dialog_.Panel2.Handle());
      EXPECT_GT(bounds.left, right) << row.name << " " << captions[i];
      EXPECT_EQ(bounds.top, row.listTop + 3) << row.name << " " << captions[i];
      EXPECT_EQ(box.Caption(), captions[i]) << row.name;
      EXPECT_FALSE(box.Checked()) << row.name << " " << captions[i];
      EXPECT_EQ(GetWindowLongA(box.Handle(), GWL_STYLE) & BS_TYPEMASK, BS_AUTOCHECKBOX);
      EXPECT_EQ(box.Font().color, ui::kBlack) << row.name;
      right = bounds.right;
    }
    EXPECT_LE(right, 422 - 12) << row.name;
  }
}

TEST_F(HotkeyWindowTest, ListsDropDownWithTwentyKeysInView) {
  const int result = windows_.ShowHotKeyDialog([&] {
    for (ui::ComboBox* list : {&dialog_.ComboBoxAll, &dialog_.ComboBoxOne}) {
      SendMessageA(list->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
      COMBOBOXINFO info = {sizeof info};
      ASSERT_TRUE(GetComboBoxInfo(list->Handle(), &info));
      ASSERT_TRUE(wt::WaitFor([&] { return IsWindowVisible(info.hwndList) != FALSE; }));
      RECT dropped;
      GetClientRect(info.hwndList, &dropped);
      EXPECT_GE(dropped.bottom, 20 * 16) << "twenty items in view";
      EXPECT_LT(dropped.bottom, 21 * 16) << "and no more";
      SendMessageA(list->Handle(), CB_SHOWDROPDOWN, FALSE, 0);
    }
    dialog_.BtnCancel.Click();
  });
  EXPECT_EQ(result, ui::mrCancel);
}

TEST_F(HotkeyWindowTest, CentresItselfEachTimeItIsShown) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  for (int showing = 0; showing < 2; ++showing) {
    windows_.ShowHotKeyDialog([&] {
      RECT outer;
      GetWindowRect(dialog_.Handle(), &outer);
      EXPECT_EQ(outer.left, (screenWidth - (outer.right - outer.left)) / 2) << showing;
      EXPECT_EQ(outer.top, (screenHeight - (outer.bottom - outer.top)) / 2) << showing;
      dialog_.SetPosition(10, 10);
      dialog_.BtnCancel.Click();
    });
  }
}

TEST_F(HotkeyWindowTest, CreationNamesF11AndF12OnTheGreyedLabelsAndRegistersNothing) {
  // Start-up made the main window's window alone: the dialog named the labels without one.
  EXPECT_TRUE(main_.HandleAllocated());
  for (const ui::Form* hidden : std::initializer_list<const ui::Form*>{
           &dialog_, &windows_.FmKey, &windows_.FmText, &windows_.FmVar, &windows_.FmAbout})
    EXPECT_FALSE(hidden->HandleAllocated()) << hidden->Caption();
  EXPECT_EQ(dialog_.ComboBoxAll.Text(), "F11");
  EXPECT_EQ(dialog_.ComboBoxOne.Text(), "F12");
  ExpectLabels("F11", "F12", false);
  EXPECT_EQ(state_.HotKeyNameAll, "F11");
  EXPECT_FALSE(wt::HotkeyHeld(VK_F11));
  EXPECT_FALSE(wt::HotkeyHeld(VK_F12));
  EXPECT_EQ(state_.HotKeyIdAll, 0);
  EXPECT_EQ(state_.HotKeyIdOne, 0);
}

TEST_F(HotkeyWindowTest, OkRegistersBothKeysForTheMainWindowAndArmsTheLabels) {
  const struct {
    int all, one;
    UINT vkAll, vkOne;
    const char *nameAll, *nameOne;
  } picks[] = {
      {kF11, kF12, VK_F11, VK_F12, "F11", "F12"},
      // Unchanged keys are released and registered again.
      {kF11, kF12, VK_F11, VK_F12, "F11", "F12"},
      {kEsc, kF5, VK_ESCAPE, VK_F5, "Esc", "F5"},
  };
  for (const auto& p : picks) {
    ASSERT_TRUE(Arm(p.all, p.one)) << p.nameAll;
    EXPECT_EQ(state_.HotKeyModifiersAll, 0);
    EXPECT_EQ(state_.HotKeyModifiersOne, 0);
    EXPECT_EQ(state_.HotKeyIdAll, 1);
    EXPECT_EQ(state_.HotKeyIdOne, 2);
    EXPECT_EQ(state_.HotKeyVkAll, static_cast<int>(p.vkAll));
    EXPECT_EQ(state_.HotKeyVkOne, static_cast<int>(p.vkOne));
    ExpectLabels(p.nameAll, p.nameOne, true);
    EXPECT_TRUE(wt::HotkeyHeld(p.vkAll)) << p.nameAll;
    EXPECT_TRUE(wt::HotkeyHeld(p.vkOne)) << p.nameOne;
  }
  // The earlier keys were released on the way.
  EXPECT_FALSE(wt::HotkeyHeld(VK_F11));
  EXPECT_FALSE(wt::HotkeyHeld(VK_F12));
  EXPECT_TRUE(MainWindowHolds(1, VK_ESCAPE));
  EXPECT_TRUE(MainWindowHolds(2, VK_F5));
}

// Ticked as a user ticks them, the boxes add their modifiers: the combination is registered as
// it is, the key alone stays free, and the labels name it (a line too long for the window in
// its shorter form).
TEST_F(HotkeyWindowTest, ACombinationIsRegisteredAndNamedOnTheLabels) {
  const int result = windows_.ShowHotKeyDialog([&] {
    dialog_.ComboBoxAll.SetItemIndex(IndexOf("P"));
    dialog_.CheckCtrlAll.Click();
    dialog_.CheckAltAll.Click();
    dialog_.CheckShiftOne.Click();
    EXPECT_EQ(state_.HotKeyNameAll, "Ctrl+Alt+P") << "the name follows the boxes";
    dialog_.BtnOk.Click();
  });
  ASSERT_EQ(result, ui::mrOk);
  EXPECT_EQ(state_.HotKeyVkAll, 'P');
  EXPECT_EQ(state_.HotKeyModifiersAll, kCtrlAlt);
  EXPECT_EQ(state_.HotKeyVkOne, VK_F12);
  EXPECT_EQ(state_.HotKeyModifiersOne, MOD_SHIFT);
  EXPECT_FALSE(wt::HotkeyHeld('P'));
  EXPECT_FALSE(wt::HotkeyHeld(VK_F12));
  EXPECT_EQ(main_.LblHotKeyAll.Caption(), "Press <Ctrl+Alt+P> key to make all keystrokes.");
  EXPECT_EQ(main_.LblHotKeyOne.Caption(), "<Shift+F12> makes a group of keystrokes.");
  EXPECT_TRUE(main_.LblHotKeyAll.Enabled());
  EXPECT_TRUE(main_.LblHotKeyOne.Enabled());
  EXPECT_TRUE(MainWindowHolds(1, 'P', kCtrlAlt));
  EXPECT_TRUE(MainWindowHolds(2, VK_F12, MOD_SHIFT));
}

// Refused, a combination leaves the dialog open with the reason: the same one twice and a
// letter alone before anything is released, the armed keys staying; one that another process
// holds after the release, with nothing registered.
TEST_F(HotkeyWindowTest, CombinationsAreRefusedWithTheirReason) {
  const struct {
    const char* name;
    const char* all;
    UINT allModifiers;
    const char* one;
    UINT oneModifiers;
    const char* heldElsewhere;  // the holder's arguments, or null
    const char* text;
    bool armedStay;
  } cases[] = {
      {"the same twice", "P", kCtrlAlt, "P", kCtrlAlt, nullptr,
       "Hotkey1 and Hotkey2 can not be same.", true},
      {"held by another process", "P", kCtrlAlt, "F12", 0, "80 3",
       "Register Hotkey1 fails.\r\n\r\nPlease select other key.", false},
      {"a bare letter", "F11", 0, "A", 0, nullptr,
       "Hotkey2 <A> would take that key from every program.\r\n\r\nA letter, a digit, Space, "
       "Enter, Tab or Backspace needs Ctrl, Alt or Win with it.",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Arm(kF11, kF12));
    std::optional<wt::ToolProcess> holder;
    if (c.heldElsewhere) {
      holder.emplace(TOOLS_DIR "/hotkey_holder.exe", c.heldElsewhere, "StrokewrightHotkeyHeld",
                     "StrokewrightReleaseHotkey");
      ASSERT_TRUE(holder->Ready());
    }
    const int result = windows_.ShowHotKeyDialog([&] {
      wt::MessageBoxReader reader(dialog_.Handle());
      PickAndOk(IndexOf(c.all), IndexOf(c.one), c.allModifiers, c.oneModifiers);
      EXPECT_EQ(reader.Box().text, c.text);
      EXPECT_EQ(reader.Box().caption, "Error");
      EXPECT_EQ(reader.Icon(), LoadIconA(nullptr, IDI_ERROR));
      EXPECT_TRUE(IsWindowVisible(dialog_.Handle()));
      EXPECT_EQ(wt::HotkeyHeld(VK_F11), c.armedStay);
      EXPECT_EQ(wt::HotkeyHeld(VK_F12), c.armedStay);
      dialog_.BtnCancel.Click();
    });
    EXPECT_EQ(result, ui::mrCancel);
    EXPECT_EQ(state_.HotkeysRegistered, c.armedStay);
    ExpectLabels("F11", "F12", true);
  }
}

// The dialog's own call answers the picks that its Ok registered, and nothing when it closes
// otherwise, also after a refused Ok.
TEST_F(HotkeyWindowTest, AskAnswersTheRegisteredPicksOrNothing) {
  const std::optional<HotkeyPicks> armed = windows_.AskHotKeys([&] { PickAndOk(kEsc, kF5); });
  ASSERT_TRUE(armed);
  EXPECT_EQ(armed->hotkey1Index, kEsc);
  EXPECT_EQ(armed->hotkey2Index, kF5);
  EXPECT_TRUE(wt::HotkeyHeld(VK_ESCAPE));
  const std::optional<HotkeyPicks> refused = windows_.AskHotKeys([&] {
    wt::MessageBoxReader reader(dialog_.Handle());
    PickAndOk(kF7, kF7);
    EXPECT_EQ(reader.Box().text, "Hotkey1 and Hotkey2 can not be same.");
    dialog_.BtnCancel.Click();
  });
  EXPECT_FALSE(refused);
  EXPECT_FALSE(windows_.AskHotKeys([&] { dialog_.ComboBoxAll.SetItemIndex(kF3); }));
  EXPECT_EQ(state_.HotKeyVkAll, VK_ESCAPE);
}

TEST_F(HotkeyWindowTest, SameKeyTwiceIsRefusedAndTheArmedKeysStay) {
  ASSERT_TRUE(Arm(kF11, kF12));
  const int result = windows_.ShowHotKeyDialog([&] {
    wt::MessageBoxReader reader(dialog_.Handle());
    PickAndOk(kF7, kF7);
    EXPECT_EQ(reader.Box().text, "Hotkey1 and Hotkey2 can not be same.");
    EXPECT_EQ(reader.Box().caption, "Error");
    EXPECT_EQ(reader.Icon(), LoadIconA(nullptr, IDI_ERROR));
    EXPECT_EQ(reader.Owner(), dialog_.Handle());
    EXPECT_TRUE(reader.WatchedWasVisible());
    EXPECT_TRUE(IsWindowVisible(dialog_.Handle()));
    EXPECT_EQ(dialog_.ModalResult(), ui::mrNone);
    dialog_.BtnCancel.Click();
  });
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_EQ(state_.HotKeyVkAll, VK_F11);
  EXPECT_EQ(state_.HotKeyVkOne, VK_F12);
  ExpectLabels("F11", "F12", true);
  EXPECT_TRUE(MainWindowHolds(1, VK_F11));
  EXPECT_TRUE(MainWindowHolds(2, VK_F12));
}

TEST_F(HotkeyWindowTest, KeyThatAnotherProcessHoldsIsRefusedAndNothingStaysRegistered) {
  const struct {
    const char* name;
    UINT held;
    UINT free;
    const char* text;
  } cases[] = {
      {"hotkey 1 held", VK_F9, VK_F10, "Register Hotkey1 fails.\r\n\r\nPlease select other key."},
      {"hotkey 2 held", VK_F10, VK_F9, "Register Hotkey2 fails.\r\n\r\nPlease select other key."},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Arm(kF11, kF12)) << c.name;
    // Another process holds the key as its hotkey.
    wt::ToolProcess holder(TOOLS_DIR "/hotkey_holder.exe", std::to_string(c.held),
                           "StrokewrightHotkeyHeld", "StrokewrightReleaseHotkey");
    ASSERT_TRUE(holder.Ready()) << c.name;
    const int result = windows_.ShowHotKeyDialog([&] {
      wt::MessageBoxReader reader(dialog_.Handle());
      PickAndOk(kF9, kF10);
      EXPECT_EQ(reader.Box().text, c.text) << c.name;
      EXPECT_EQ(reader.Box().caption, "Error") << c.name;
      EXPECT_EQ(reader.Icon(), LoadIconA(nullptr, IDI_ERROR)) << c.name;
      EXPECT_EQ(reader.Owner(), dialog_.Handle()) << c.name;
      EXPECT_TRUE(IsWindowVisible(dialog_.Handle())) << c.name;
      // Neither the new keys nor the old ones are registered now.
      EXPECT_FALSE(wt::HotkeyHeld(c.free)) << c.name;
      EXPECT_FALSE(wt::HotkeyHeld(VK_F11)) << c.name;
      EXPECT_FALSE(wt::HotkeyHeld(VK_F12)) << c.name;
      dialog_.BtnCancel.Click();
    });
    EXPECT_EQ(result, ui::mrCancel) << c.name;
    EXPECT_EQ(state_.HotKeyVkAll, VK_F9) << c.name;
    EXPECT_EQ(state_.HotKeyVkOne, VK_F10) << c.name;
    // The labels stay as they were.
    ExpectLabels("F11", "F12", true);
  }
}

TEST_F(HotkeyWindowTest, CancelAndTheTitleBarCloseChangeNothingButThePicks) {
  const struct {
    const char* name;
    std::function<void(TFmHotKey&)> close;
  } closes[] = {
      {"Cancel", [](TFmHotKey& dialog) { dialog.BtnCancel.Click(); }},
      {"title bar",
       [](TFmHotKey& dialog) { SendMessageA(dialog.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  ASSERT_TRUE(Arm(kF11, kF12));
  for (const auto& c : closes) {
    const int result = windows_.ShowHotKeyDialog([&] {
      dialog_.ComboBoxAll.SetItemIndex(kF3);
      dialog_.ComboBoxOne.SetItemIndex(kF5);
      c.close(dialog_);
    });
    EXPECT_EQ(result, ui::mrCancel) << c.name;
    EXPECT_EQ(state_.HotKeyVkAll, VK_F11) << c.name;
    EXPECT_EQ(state_.HotKeyVkOne, VK_F12) << c.name;
    ExpectLabels("F11", "F12", true);
    EXPECT_TRUE(wt::HotkeyHeld(VK_F11)) << c.name;
    EXPECT_FALSE(wt::HotkeyHeld(VK_F3)) << c.name;
    // The lists keep the picks, and run control names the picked key.
    EXPECT_EQ(dialog_.ComboBoxAll.Text(), "F3") << c.name;
    EXPECT_EQ(dialog_.ComboBoxOne.Text(), "F5") << c.name;
    EXPECT_EQ(state_.HotKeyNameAll, "F3") << c.name;
  }
  EXPECT_TRUE(MainWindowHolds(1, VK_F11));
  EXPECT_TRUE(MainWindowHolds(2, VK_F12));
}

// The focus as the dialog's thread has it, seen from another thread.
HWND FocusOf(DWORD thread) {
  GUITHREADINFO info = {sizeof info};
  return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

TEST_F(HotkeyWindowTest, KeyboardAloneWorksTheDialog) {
  const DWORD thread = GetCurrentThreadId();
  const HWND all = dialog_.ComboBoxAll.Handle();
  const HWND one = dialog_.ComboBoxOne.Handle();
  const HWND ok = dialog_.BtnOk.Handle();
  const HWND cancel = dialog_.BtnCancel.Handle();
  const auto pick = [](HWND list) {
    return static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
  };
  // A pick by the user is a change; a pick by the program is not.
  int changes = 0;
  dialog_.ComboBoxAll.OnChange = [&] { ++changes; };
  std::vector<std::string> failures;
  const auto expect = [&](bool holds, const char* what) {
    if (!holds) failures.push_back(what);
  };
  // The user's hand, on its own thread while the dialog's loop runs on this one.
  std::thread hand([&] {
    expect(wt::WaitFor(
               [&] { return GetForegroundWindow() == dialog_.Handle() && FocusOf(thread) == all; }),
           "shown with the focus on ComboBoxAll");
    // Neither Enter nor Esc presses a button; the pick after them shows they were handled.
    wt::Tap(VK_RETURN);
    wt::Tap(VK_ESCAPE);
    wt::Tap(VK_UP);
    expect(wt::WaitFor([&] { return pick(all) == kF10; }), "Up picks F10");
    expect(IsWindowVisible(dialog_.Handle()), "Enter and Esc leave the dialog open");
    // Tab goes through each list's boxes after it; Space ticks the box in focus.
    wt::Tap(VK_TAB);
    expect(wt::WaitFor([&] { return FocusOf(thread) == dialog_.CheckCtrlAll.Handle(); }),
           "Tab to CheckCtrlAll");
    wt::Tap(VK_SPACE);
    expect(wt::WaitFor([&] { return dialog_.CheckCtrlAll.Checked(); }), "Space ticks Ctrl");
    const struct {
      bool shift;
      HWND to;
      const char* what;
    } tabs[] = {{false, dialog_.CheckAltAll.Handle(), "Tab to CheckAltAll"},
                {false, dialog_.CheckShiftAll.Handle(), "Tab to CheckShiftAll"},
                {false, dialog_.CheckWinAll.Handle(), "Tab to CheckWinAll"},
                {false, one, "Tab to ComboBoxOne"},
                {false, dialog_.CheckCtrlOne.Handle(), "Tab to CheckCtrlOne"},
                {false, dialog_.CheckAltOne.Handle(), "Tab to CheckAltOne"},
                {false, dialog_.CheckShiftOne.Handle(), "Tab to CheckShiftOne"},
                {false, dialog_.CheckWinOne.Handle(), "Tab to CheckWinOne"},
                {false, ok, "Tab to BtnOk"},
                {false, cancel, "Tab to BtnCancel"},
                {false, all, "Tab round to ComboBoxAll"},
                {true, cancel, "Shift+Tab back to BtnCancel"}};
    for (const auto& t : tabs) {
      if (t.shift)
        wt::Tap(VK_TAB, {VK_SHIFT});
      else
        wt::Tap(VK_TAB);
      expect(wt::WaitFor([&] { return FocusOf(thread) == t.to; }), t.what);
    }
    // Alt and the access key of "&Ok".
    wt::Tap('O', {VK_MENU});
  });
  const int result = dialog_.ShowModal();
  hand.join();
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(state_.HotKeyVkAll, VK_F10);
  EXPECT_EQ(state_.HotKeyModifiersAll, MOD_CONTROL);
  EXPECT_EQ(state_.HotKeyVkOne, VK_F12);
  ExpectLabels("Ctrl+F10", "F12", true);

  // Shown again, the focus is back on the button that Alt+O pressed; Tab moves it to
  // BtnCancel. Enter does not press it: the focus still goes back to BtnOk, where Space
  // presses OK.
  failures.clear();
  std::thread again([&] {
    expect(wt::WaitFor([&] { return FocusOf(thread) == ok; }), "focus back on BtnOk");
    wt::Tap(VK_TAB);
    expect(wt::WaitFor([&] { return FocusOf(thread) == cancel; }), "Tab to BtnCancel");
    wt::Tap(VK_RETURN);
    wt::Tap(VK_TAB, {VK_SHIFT});
    expect(wt::WaitFor([&] { return FocusOf(thread) == ok; }), "Shift+Tab back to BtnOk");
    wt::Tap(VK_SPACE);
  });
  const int second = dialog_.ShowModal();
  again.join();
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
  EXPECT_EQ(second, ui::mrOk);
  EXPECT_EQ(state_.HotKeyVkAll, VK_F10);
}

// With a combination picked for hotkey 1, as the README shows the dialog.
TEST_F(HotkeyWindowTest, Screenshot) {
  windows_.ShowHotKeyDialog([&] {
    dialog_.ComboBoxAll.SetItemIndex(IndexOf("P"));
    dialog_.SetHotkey1Modifiers(kCtrlAlt);
    ASSERT_TRUE(wt::ShootForm(dialog_, ARTEFACT_DIR "/hotkey_window.bmp"));
    // The border band has the window colour.
    POINT origin = {0, 0};
    ClientToScreen(dialog_.Handle(), &origin);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetPixel(screen, origin.x - 3, origin.y + 50), RGB(203, 201, 184));
    EXPECT_EQ(GetPixel(screen, origin.x + 200, origin.y + 166 + 3), RGB(203, 201, 184));
    ReleaseDC(nullptr, screen);
    dialog_.BtnCancel.Click();
  });
}

}  // namespace
