#include "hotkeys/hotkey_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fake_hotkey_port.h"
#include "fake_run_host.h"
#include "platform/win_constants.h"

namespace {

using Log = std::vector<std::string>;

class FakeMessageBox : public MessageBoxPort {
 public:
  explicit FakeMessageBox(Log& log) : log_(log) {}
  void ShowError(const std::string& text, const std::string& caption) override {
    log_.push_back("box " + caption + ": " + text);
  }

 private:
  Log& log_;
};

constexpr int32_t kF11 = 122;
constexpr int32_t kF12 = 123;
constexpr uint8_t kCtrlAlt = win::MOD_CONTROL | win::MOD_ALT;

// The index of the item named name; -1 when there is none.
int IndexOf(const std::string& name) {
  for (int i = 0; i < HotkeyItemCount(); ++i)
    if (HotkeyItemName(i) == name) return i;
  return -1;
}

const std::string kHotkey1Refused =
    "box Error: Register Hotkey1 fails.\r\n\r\nPlease select other key.";
const std::string kHotkey2Refused =
    "box Error: Register Hotkey2 fails.\r\n\r\nPlease select other key.";

// The dialog's logic over fakes that log every call, before its creation.
class HotkeyChoiceFakes : public ::testing::Test {
 protected:
  Log log;
  RunState state;
  FakeHotkeyPort port{log};
  FakeRunHost labels{log};
  FakeMessageBox messages{log};
  HotkeyChoice choice{state, port, labels, messages};
};

// The dialog as created at start-up, over a main window whose hotkeys F11 and F12 were
// armed by an earlier OK and whose run is paused halfway.
class HotkeyChoiceTest : public HotkeyChoiceFakes {
 protected:
  void SetUp() override {
    choice.Create();
    Arm();
  }

  void Arm() {
    state.HotKeyIdAll = 1;
    state.HotKeyIdOne = 2;
    state.HotKeyVkAll = kF11;
    state.HotKeyVkOne = kF12;
    state.TotalTimes = 5;
    state.CurrentTimes = 2;
    port.registered = {{1, kF11}, {2, kF12}};
    state.HotkeysRegistered = true;
    log.clear();
  }

  void ExpectStateKept() const {
    EXPECT_EQ(state.HotKeyVkAll, kF11);
    EXPECT_EQ(state.HotKeyVkOne, kF12);
    EXPECT_EQ(port.registered, (std::map<int32_t, int32_t>{{1, kF11}, {2, kF12}}));
  }
};

// Esc and F1 to F12 come first with their codes; the keys after them have theirs, and no two
// items share a name or a code.
TEST(HotkeyItemCodeTest, EscAndFunctionKeysFirstThenTheOtherKeys) {
  EXPECT_STREQ(HotkeyItemName(0), "Esc");
  EXPECT_EQ(HotkeyItemCode(0), 27);
  for (int index = 1; index <= 12; ++index) {
    EXPECT_EQ(HotkeyItemName(index), "F" + std::to_string(index));
    EXPECT_EQ(HotkeyItemCode(index), 111 + index);
  }
  const std::pair<const char*, int32_t> others[] = {
      {"Pause", 19},   {"Scroll Lock", 145}, {"Insert", 45}, {"Home", 36},   {"End", 35},
      {"Page Up", 33}, {"Page Down", 34},    {"Num 0", 96},  {"Num 9", 105}, {"Num /", 111},
      {"F13", 124},    {"F24", 135},         {"A", 65},      {"Z", 90},      {"0", 48},
      {"9", 57},       {"Space", 32},        {"Enter", 13},  {"Right", 39}};
  for (const auto& [name, code] : others) {
    SCOPED_TRACE(name);
    ASSERT_GT(IndexOf(name), 12);
    EXPECT_EQ(HotkeyItemCode(IndexOf(name)), code);
  }
  EXPECT_STREQ(HotkeyItemName(HotkeyItemCount() - 1), "Right");
  std::set<std::string> names;
  std::set<int32_t> codes;
  for (int i = 0; i < HotkeyItemCount(); ++i) {
    names.insert(HotkeyItemName(i));
    codes.insert(HotkeyItemCode(i));
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(HotkeyItemCount()));
  EXPECT_EQ(codes.size(), static_cast<size_t>(HotkeyItemCount()));
}

TEST(HotkeyNameTest, ModifiersInTheirOrderThenTheKey) {
  const std::pair<uint8_t, const char*> cases[] = {
      {0, "P"},
      {win::MOD_SHIFT, "Shift+P"},
      {kCtrlAlt, "Ctrl+Alt+P"},
      {win::MOD_WIN | win::MOD_SHIFT, "Shift+Win+P"},
      {kCtrlAlt | win::MOD_SHIFT | win::MOD_WIN, "Ctrl+Alt+Shift+Win+P"}};
  for (const auto& [modifiers, name] : cases) EXPECT_EQ(HotkeyName(modifiers, "P"), name);
}

// Creation names F11 and F12 on the labels, leaves them disabled and registers nothing.
TEST_F(HotkeyChoiceFakes, CreateWritesTheDefaultLabelsOnly) {
  choice.Create();

  EXPECT_EQ(log, (Log{"all caption Press <F11> key to make all keystrokes.",
                      "one caption Press <F12> key to make a group of keystrokes."}));
  EXPECT_EQ(choice.Hotkey1Text(), "F11");
  EXPECT_EQ(choice.Hotkey2Text(), "F12");
  EXPECT_FALSE(labels.allEnabled || labels.oneEnabled);
  EXPECT_EQ(state.HotKeyIdAll, 0);
}

struct OkCase {
  const char* all;
  uint8_t allModifiers;
  const char* one;
  uint8_t oneModifiers;
  int32_t allCode;
  int32_t oneCode;
  const char* allName;
  const char* oneName;
};

// Also with unchanged keys OK releases both and registers them again; the run goes on. A
// combination is registered with its modifiers and named with them on the labels.
TEST_F(HotkeyChoiceTest, OkReleasesRegistersAndArmsTheLabelsInOrder) {
  const OkCase cases[] = {
      {"F11", 0, "F12", 0, kF11, kF12, "F11", "F12"},
      {"Esc", 0, "F5", 0, 27, 116, "Esc", "F5"},
      {"P", kCtrlAlt, "F12", win::MOD_SHIFT, 'P', kF12, "Ctrl+Alt+P", "Shift+F12"},
      {"Num 5", 0, "Num 5", win::MOD_WIN, 101, 101, "Num 5", "Win+Num 5"},
  };
  for (const OkCase& c : cases) {
    SCOPED_TRACE(std::string(c.allName) + "/" + c.oneName);
    log.clear();
    choice.SelectHotkey1(IndexOf(c.all));
    choice.SetHotkey1Modifiers(c.allModifiers);
    choice.SelectHotkey2(IndexOf(c.one));
    choice.SetHotkey2Modifiers(c.oneModifiers);
    EXPECT_TRUE(choice.Ok());

    const int32_t all = c.allCode + 256 * c.allModifiers, one = c.oneCode + 256 * c.oneModifiers;
    EXPECT_EQ(log,
              (Log{"unregister 1", "unregister 2", "register 1 " + std::to_string(all),
                   "register 2 " + std::to_string(one),
                   "all caption Press <" + std::string(c.allName) + "> key to make all keystrokes.",
                   "one caption Press <" + std::string(c.oneName) +
                       "> key to make a group of keystrokes.",
                   "enable all", "enable one"}));
    EXPECT_EQ(port.registered, (std::map<int32_t, int32_t>{{1, all}, {2, one}}));
    EXPECT_TRUE(state.HotkeysRegistered);
    EXPECT_EQ(state.HotKeyVkAll, c.allCode);
    EXPECT_EQ(state.HotKeyVkOne, c.oneCode);
    EXPECT_EQ(state.HotKeyModifiersAll, c.allModifiers);
    EXPECT_EQ(state.HotKeyModifiersOne, c.oneModifiers);
    EXPECT_EQ(state.HotKeyNameAll, c.allName);
    EXPECT_EQ(state.CurrentTimes, 2);
    EXPECT_EQ(state.TotalTimes, 5);
  }
}

// The same key with the same modifiers twice is refused; with other modifiers it is another
// combination.
TEST_F(HotkeyChoiceTest, SameCombinationIsRefusedAndTheOldHotkeysStay) {
  for (const uint8_t modifiers : {uint8_t{0}, kCtrlAlt}) {
    SCOPED_TRACE(modifiers);
    log.clear();
    choice.SelectHotkey1(12);
    choice.SetHotkey1Modifiers(modifiers);
    choice.SetHotkey2Modifiers(modifiers);
    EXPECT_FALSE(choice.Ok());
    EXPECT_EQ(log, (Log{"box Error: Hotkey1 and Hotkey2 can not be same."}));
    ExpectStateKept();
    EXPECT_TRUE(state.HotkeysRegistered);
  }
  choice.SetHotkey2Modifiers(win::MOD_SHIFT);
  EXPECT_TRUE(choice.Ok());
}

// A key that types text, without Ctrl, Alt or Win, would be taken from every program: it is
// refused before anything is released, hotkey 1's first. With one of those three, or for any
// other key, the combination goes on to be registered.
TEST_F(HotkeyChoiceTest, KeysThatTypeNeedCtrlAltOrWin) {
  const struct {
    const char* key;
    uint8_t modifiers;
    bool refused;
  } cases[] = {
      {"A", 0, true},
      {"Z", win::MOD_SHIFT, true},
      {"0", 0, true},
      {"Space", 0, true},
      {"Enter", 0, true},
      {"Tab", 0, true},
      {"Backspace", 0, true},
      {"A", win::MOD_CONTROL, false},
      {"7", win::MOD_ALT, false},
      {"Space", win::MOD_WIN, false},
      {"Pause", 0, false},
      {"Num 0", 0, false},
      {"F13", 0, false},
      {"Delete", 0, false},
  };
  for (const auto& c : cases) {
    for (const bool asHotkey1 : {true, false}) {
      SCOPED_TRACE(std::string(c.key) + (asHotkey1 ? " as hotkey 1" : " as hotkey 2"));
      Arm();
      choice.SelectHotkey1(asHotkey1 ? IndexOf(c.key) : 11);
      choice.SetHotkey1Modifiers(asHotkey1 ? c.modifiers : 0);
      choice.SelectHotkey2(asHotkey1 ? 12 : IndexOf(c.key));
      choice.SetHotkey2Modifiers(asHotkey1 ? 0 : c.modifiers);
      EXPECT_EQ(choice.Ok(), !c.refused);
      if (!c.refused) continue;
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log[0],
                "box Error: " + std::string(asHotkey1 ? "Hotkey1" : "Hotkey2") + " <" +
                    HotkeyName(c.modifiers, c.key) +
                    "> would take that key from every program.\r\n\r\nA letter, a "
                    "digit, Space, Enter, Tab or Backspace needs Ctrl, Alt or Win with it.");
      ExpectStateKept();
      EXPECT_TRUE(state.HotkeysRegistered);
    }
  }
}

struct RefusalCase {
  int32_t heldKey;
  Log expected;
};

// After a refusal nothing is registered, the new codes are kept unregistered and the
// labels are left alone. Hotkey 1 is released again only after the hotkey-2 message.
TEST_F(HotkeyChoiceTest, RefusedRegistrationLeavesNothingRegistered) {
  const int32_t ctrlAltF12 = kF12 + 256 * kCtrlAlt;
  const RefusalCase cases[] = {
      {kF11, {"unregister 1", "unregister 2", "register 1 122 refused", kHotkey1Refused}},
      {kF12,
       {"unregister 1", "unregister 2", "register 1 122", "register 2 123 refused", kHotkey2Refused,
        "unregister 1"}},
      {ctrlAltF12,
       {"unregister 1", "unregister 2", "register 1 122",
        "register 2 " + std::to_string(ctrlAltF12) + " refused", kHotkey2Refused, "unregister 1"}},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE("held key " + std::to_string(c.heldKey));
    Arm();
    choice.SetHotkey2Modifiers(c.heldKey == ctrlAltF12 ? kCtrlAlt : 0);
    port.heldElsewhere = {c.heldKey};
    state.HotKeyVkAll = state.HotKeyVkOne = 0;
    EXPECT_FALSE(choice.Ok());
    EXPECT_EQ(log, c.expected);
    EXPECT_TRUE(port.registered.empty());
    EXPECT_FALSE(state.HotkeysRegistered) << "the run knows that no hotkey is left";
    EXPECT_EQ(state.HotKeyVkAll, kF11);
    EXPECT_EQ(state.HotKeyVkOne, kF12);
  }
}

// Picking items alone (then Cancel, which only closes the dialog) changes nothing: the old
// hotkeys stay registered while the picked item is what the lists, and the captions built
// from ComboBoxAll, show; the next OK registers it.
TEST_F(HotkeyChoiceTest, PickingWithoutOkKeepsRegistrationsAndThePick) {
  choice.SelectHotkey1(3);
  choice.SelectHotkey2(-1);
  choice.SelectHotkey2(HotkeyItemCount());
  EXPECT_TRUE(log.empty());
  ExpectStateKept();
  EXPECT_EQ(choice.Hotkey1Text(), "F3");
  EXPECT_EQ(choice.Hotkey2Text(), "F12");

  EXPECT_TRUE(choice.Ok());
  EXPECT_EQ(port.registered, (std::map<int32_t, int32_t>{{1, 114}, {2, kF12}}));
}

}  // namespace
