// The editor's Keystroke button and its named-key menu PopupMenuKey: where it opens, what its
// items add (with the modifiers held while choosing), the whole menu against its table, and
// screenshots of the menu and of a submenu with its pictures.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "form_driver.h"
#include "editor_windows.h"
#include "grid_steps.h"
#include "playback/run_state.h"
#include "program_windows.h"
#include "wine_support.h"

namespace {

// Steps run inside the menu's own loop, from a thread timer: each waits for its condition,
// in turn. Should a condition never come, the menu is ended.
struct MenuStage {
  std::function<bool()> ready;
  std::function<void()> act;
};

std::vector<MenuStage> stages;
size_t nextStage = 0;
int ticks = 0;

void CALLBACK RunStages(HWND, UINT, UINT_PTR id, DWORD) {
  constexpr int kMaxTicks = 250;  // 5 seconds
  if (nextStage < stages.size() && stages[nextStage].ready()) {
    stages[nextStage++].act();
  } else if (++ticks > kMaxTicks) {
    ADD_FAILURE() << "the menu never reached stage " << nextStage;
    KillTimer(nullptr, id);
    EndMenu();
  }
  if (nextStage == stages.size()) KillTimer(nullptr, id);
}

std::vector<HWND> OpenMenus() {
  return wt::TopWindows(0, "#32768");
}

void Key(BYTE vk, DWORD flags = 0) {
  keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), flags, 0);
}

void Tap(BYTE vk, int times = 1) {
  for (int i = 0; i < times; ++i) {
    Key(vk);
    Key(vk, KEYEVENTF_KEYUP);
  }
}

class KeyMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wt::ShowInFront(*form_));
    ASSERT_TRUE(wt::WaitInApp([&] { return form_->sg.Focused(); }));
  }
  void TearDown() override { stages.clear(); }

  TFmKey& Form() { return *form_; }

  // Presses the Keystroke button and runs the stages inside the menu; returns once the menu
  // has closed and what was chosen has been added.
  void OpenMenu(std::vector<MenuStage> inMenu) {
    stages = std::move(inMenu);
    nextStage = 0;
    ticks = 0;
    SetTimer(nullptr, 0, 20, RunStages);
    Form().SBtnKey.Click();
    EXPECT_EQ(nextStage, stages.size());
    EXPECT_TRUE(OpenMenus().empty());
  }

  // Walks the menu with the keyboard once it is open: keys, then Enter with Shift held
  // around it when shift.
  void Choose(const std::vector<BYTE>& keys, bool shift = false) {
    OpenMenu({{[] { return !OpenMenus().empty(); },
               [=] {
                 for (BYTE vk : keys) Tap(vk);
                 if (shift) Key(VK_SHIFT);
                 Tap(VK_RETURN);
                 if (shift) Key(VK_SHIFT, KEYEVENTF_KEYUP);
               }}});
    wt::PumpApp();
  }

  std::vector<std::string> Steps() { return StepsOf(Form().Grid()); }

  // One row per item: "submenu|caption|hint|code|picture", "submenu|-" for a separator;
  // the submenu is empty on the main level, and a submenu's own row ends in ">".
  std::vector<std::string> MenuRows(HMENU menu, const std::string& submenu) {
    std::vector<std::string> rows;
    for (int pos = 0; pos < GetMenuItemCount(menu); ++pos) {
      char caption[128] = {};
      MENUITEMINFOA info = {};
      info.cbSize = sizeof info;
      info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU | MIIM_ID | MIIM_BITMAP;
      info.dwTypeData = caption;
      info.cch = sizeof caption;
      EXPECT_TRUE(GetMenuItemInfoA(menu, pos, TRUE, &info));
      if (info.fType & MFT_SEPARATOR) {
        rows.push_back(submenu + "|-");
        continue;
      }
      if (info.hSubMenu) {
        rows.push_back(submenu + "|" + caption + ">");
        const std::vector<std::string> inner = MenuRows(info.hSubMenu, caption);
        rows.insert(rows.end(), inner.begin(), inner.end());
        continue;
      }
      const ui::MenuItem* item = Form().PopupMenuKey.ItemOfId(info.wID);
      std::string row = submenu + "|" + caption + "|";
      if (item && item->OnClick) row += item->hint + "|" + std::to_string(item->helpContext);
      row += "|";
      // The menu asks its owner to draw each picture.
      if (item && item->imageIndex >= 0 && info.hbmpItem == HBMMENU_CALLBACK)
        row += std::to_string(item->imageIndex);
      else if (info.hbmpItem)
        row += "?";
      rows.push_back(row);
    }
    return rows;
  }

  void Screenshot(const char* path) {
    RECT area = {};
    for (HWND menu : OpenMenus()) {
      // The highlight has moved in the menu's state; its window may not have painted it yet.
      UpdateWindow(menu);
      RECT rect;
      GetWindowRect(menu, &rect);
      UnionRect(&area, &area, &rect);
    }
    RECT button = Form().SBtnKey.BoundsRect();
    MapWindowPoints(Form().PanelTop.Handle(), nullptr, reinterpret_cast<POINT*>(&button), 2);
    UnionRect(&area, &area, &button);
    InflateRect(&area, 12, 12);
    EXPECT_TRUE(wt::SaveScreenshot(path, area));
  }

  RunState state_;
  wt::EditorWindows windows_{state_};
  TFmKey* form_ = &windows_.FmKey;
};

TEST_F(KeyMenuTest, OpensAtTheKeystrokeButtonsBottomLeftCorner) {
  // The button is at x = 152, y = 8 in the toolbar, 64 pixels high.
  POINT corner = {152, 72};
  ClientToScreen(Form().PanelTop.Handle(), &corner);
  RECT menuRect = {};
  OpenMenu({{[] { return !OpenMenus().empty(); },
             [&] {
               GetWindowRect(OpenMenus().front(), &menuRect);
               Tap(VK_ESCAPE);
             }}});
  EXPECT_EQ(menuRect.left, corner.x);
  EXPECT_EQ(menuRect.top, corner.y);
  EXPECT_TRUE(Steps().empty());
}

TEST_F(KeyMenuTest, ChosenItemsAddTheirNameAndCodeWithTheModifiersHeldWhileChoosing) {
  const struct {
    const char* what;
    std::vector<BYTE> keys;
    bool shift;
    const char* step;  // null: nothing added
  } cases[] = {
      // The main level: Function Key, Edit Key, Character Key, a separator, Esc...
      {"Left_Windows", std::vector<BYTE>(9, VK_DOWN), false, "Left_Win|91|0|0|0|0"},
      {"Right_Windows", std::vector<BYTE>(13, VK_DOWN), false, "Right_Win|92|0|0|0|0"},
      {"Esc", std::vector<BYTE>(4, VK_DOWN), false, "Esc|27|0|0|0|0"},
      {"Num_Lock", {VK_UP}, false, "Num_Lock|144|0|0|0|0"},
      {"F4 with Shift", {VK_DOWN, VK_RIGHT, VK_DOWN, VK_DOWN, VK_DOWN}, true, "F4|115|1|0|0|0"},
      {"Up", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_UP, VK_UP, VK_UP, VK_UP}, false, "Up|38|0|0|0|0"},
      {"Please enter character key from keyboard.",
       {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT},
       false,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Form().SBtnClear.Click();
    Choose(c.keys, c.shift);
    EXPECT_EQ(Steps(), c.step ? std::vector<std::string>{c.step} : std::vector<std::string>{});
  }
}

TEST_F(KeyMenuTest, TheMenuHoldsTheNamedKeysInOrder) {
  const std::vector<std::string> expected = {
      "|Function Key>",
      "Function Key|F1|F1|112|",
      "Function Key|F2|F2|113|",
      "Function Key|F3|F3|114|",
      "Function Key|F4|F4|115|",
      "Function Key|-",
      "Function Key|F5|F5|116|",
      "Function Key|F6|F6|117|",
      "Function Key|F7|F7|118|",
      "Function Key|F8|F8|119|",
      "Function Key|-",
      "Function Key|F9|F9|120|",
      "Function Key|F10|F10|121|",
      "Function Key|F11|F11|122|",
      "Function Key|F12|F12|123|",
      "|Edit Key>",
      "Edit Key|Print_Screen|Print_Screen|44|",
      "Edit Key|Scroll_Lock|Scroll_Lock|145|",
      "Edit Key|Pause/Break|Pause/Break|19|",
      "Edit Key|-",
      "Edit Key|Insert|Insert|45|",
      "Edit Key|Delete|Delete|46|",
      "Edit Key|Home|Home|36|",
      "Edit Key|End|End|35|",
      "Edit Key|Page_Up|Page_Up|33|",
      "Edit Key|Page_Down|Page_Down|34|",
      "Edit Key|-",
      "Edit Key|Up|Up|38|0",
      "Edit Key|Down|Down|40|1",
      "Edit Key|Left|Left|37|2",
      "Edit Key|Right|Right|39|3",
      "|Character Key>",
      "Character Key|Please enter character key from keyboard.||",
      "|-",
      "|Esc|Esc|27|",
      "|Tab|Tab|9|",
      "|Caps_Lock|Caps_Lock|20|",
      "|Shift|Shift|16|",
      "|Ctrl|Ctrl|17|",
      "|Left_Windows|Left_Win|91|4",
      "|Alt|Alt|18|",
      "|-",
      "|Backspace|Backspace|8|",
      "|Enter|Enter|13|",
      "|Right_Windows|Right_Win|92|4",
      "|Applications|Applications|93|5",
      "|-",
      "|Num_Lock|Num_Lock|144|",
  };
  EXPECT_EQ(MenuRows(Form().PopupMenuKey.Handle(), ""), expected);
  ASSERT_EQ(Form().PopupMenuKey.ImageCount(), 6);
  BITMAP picture = {};
  GetObjectA(Form().PopupMenuKey.Image(0), sizeof picture, &picture);
  EXPECT_EQ(picture.bmWidth, 16);
  EXPECT_EQ(picture.bmHeight, 16);
  // The pixels as the menu blends them, premultiplied BGRA: a clear corner, and the opaque
  // fills of an arrow and of the Windows key's lower right pane (the alpha comes from the
  // resource's palette, which the system's loader would drop).
  const auto pixel = [](HBITMAP bitmap, int x, int y) {
    DIBSECTION dib = {};
    GetObjectA(bitmap, sizeof dib, &dib);
    return static_cast<const uint32_t*>(dib.dsBm.bmBits)[y * 16 + x];
  };
  EXPECT_EQ(pixel(Form().PopupMenuKey.Image(0), 0, 0), 0x00000000u);
  EXPECT_EQ(pixel(Form().PopupMenuKey.Image(0), 8, 8), 0xFF28B028u);
  EXPECT_EQ(pixel(Form().PopupMenuKey.Image(4), 8, 8), 0xFFA06400u);
}

TEST_F(KeyMenuTest, ScreenshotsOfTheMenuAndOfASubmenuWithPictures) {
  const HMENU menu = Form().PopupMenuKey.Handle();
  const HMENU editKeys = GetSubMenu(menu, 1);
  const auto highlighted = [](HMENU m, int pos) {
    return (GetMenuState(m, pos, MF_BYPOSITION) & MF_HILITE) != 0;
  };
  OpenMenu({
      // The main level with Applications highlighted.
      {[] { return !OpenMenus().empty(); }, [] { Tap(VK_UP, 2); }},
      {[&] { return highlighted(menu, 15); },
       [&] {
         Screenshot(ARTEFACT_DIR "/key_menu.bmp");
         Tap(VK_HOME);
         Tap(VK_DOWN);
         Tap(VK_RIGHT);
         // Print_Screen is selected; Up is ten items further, the separators skipped.
         Tap(VK_DOWN, 9);
       }},
      {[&] { return OpenMenus().size() == 2 && highlighted(editKeys, 11); },
       [&] {
         Screenshot(ARTEFACT_DIR "/key_menu_edit_keys.bmp");
         Tap(VK_ESCAPE, 2);
       }},
  });
  EXPECT_TRUE(Steps().empty());
}

}  // namespace
