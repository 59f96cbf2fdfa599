#include "hotkeys/hotkey_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_hotkey_port.h"
#include "fake_run_host.h"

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

TEST(HotkeyItemCodeTest, EscAndFunctionKeys) {
  const std::pair<int, int32_t> cases[] = {{0, 27}, {1, 112}, {11, 122}, {12, 123}};
  for (const auto& [index, code] : cases) {
    SCOPED_TRACE(kHotkeyItems[index]);
    EXPECT_EQ(HotkeyItemCode(index), code);
  }
  for (int index = 1; index <= 12; ++index) {
    EXPECT_EQ(kHotkeyItems[index], "F" + std::to_string(index));
    EXPECT_EQ(HotkeyItemCode(index), 111 + index);
  }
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
  int allIndex;
  int oneIndex;
  int32_t allCode;
  int32_t oneCode;
};

// Also with unchanged keys OK releases both and registers them again; the run goes on.
TEST_F(HotkeyChoiceTest, OkReleasesRegistersAndArmsTheLabelsInOrder) {
  const OkCase cases[] = {{11, 12, kF11, kF12}, {0, 5, 27, 116}};
  for (const OkCase& c : cases) {
    SCOPED_TRACE(std::string(kHotkeyItems[c.allIndex]) + "/" + kHotkeyItems[c.oneIndex]);
    log.clear();
    choice.SelectHotkey1(c.allIndex);
    choice.SelectHotkey2(c.oneIndex);
    EXPECT_TRUE(choice.Ok());

    const std::string all = kHotkeyItems[c.allIndex], one = kHotkeyItems[c.oneIndex];
    EXPECT_EQ(log, (Log{"unregister 1", "unregister 2", "register 1 " + std::to_string(c.allCode),
                        "register 2 " + std::to_string(c.oneCode),
                        "all caption Press <" + all + "> key to make all keystrokes.",
                        "one caption Press <" + one + "> key to make a group of keystrokes.",
                        "enable all", "enable one"}));
    EXPECT_EQ(port.registered, (std::map<int32_t, int32_t>{{1, c.allCode}, {2, c.oneCode}}));
    EXPECT_TRUE(state.HotkeysRegistered);
    EXPECT_EQ(state.HotKeyVkAll, c.allCode);
    EXPECT_EQ(state.HotKeyVkOne, c.oneCode);
    EXPECT_EQ(state.CurrentTimes, 2);
    EXPECT_EQ(state.TotalTimes, 5);
  }
}

TEST_F(HotkeyChoiceTest, SameKeyIsRefusedAndTheOldHotkeysStay) {
  choice.SelectHotkey1(12);
  EXPECT_FALSE(choice.Ok());
  EXPECT_EQ(log, (Log{"box Error: Hotkey1 and Hotkey2 can not be same."}));
  ExpectStateKept();
  EXPECT_TRUE(state.HotkeysRegistered);
}

struct RefusalCase {
  int32_t heldKey;
  Log expected;
};

// After a refusal nothing is registered, the new codes are kept unregistered and the
// labels are left alone. Hotkey 1 is released again only after the hotkey-2 message.
TEST_F(HotkeyChoiceTest, RefusedRegistrationLeavesNothingRegistered) {
  const RefusalCase cases[] = {
      {kF11, {"unregister 1", "unregister 2", "register 1 122 refused", kHotkey1Refused}},
      {kF12,
       {"unregister 1", "unregister 2", "register 1 122", "register 2 123 refused", kHotkey2Refused,
        "unregister 1"}},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE("held key " + std::to_string(c.heldKey));
    Arm();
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
  choice.SelectHotkey2(13);
  EXPECT_TRUE(log.empty());
  ExpectStateKept();
  EXPECT_EQ(choice.Hotkey1Text(), "F3");
  EXPECT_EQ(choice.Hotkey2Text(), "F12");

  EXPECT_TRUE(choice.Ok());
  EXPECT_EQ(port.registered, (std::map<int32_t, int32_t>{{1, 114}, {2, kF12}}));
}

}  // namespace
