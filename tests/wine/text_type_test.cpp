// Typed text steps into a window of another process that we did not write, Wine's notepad:
// every character arrives as written, the letters whatever Caps Lock says, the characters that
// the layout has no key for and those beyond U+FFFF too, and the clipboard is left alone.
// Also run with the French layout (see CMakeLists.txt), on which the digits need Shift and the
// letters lie elsewhere.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "notepad.h"
#include "platform/win32_keyboard_output.h"
#include "platform/win32_text.h"
#include "playback/key_synthesis.h"
#include "step_builders.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

bool CapsLockOn() {
  return (GetKeyState(VK_CAPITAL) & 1) != 0;
}

// Caps Lock pressed on for the test's time, as a user's key (without the program's mark), and
// off again after it.
class CapsLockPressed {
 public:
  CapsLockPressed() { Press(); }
  ~CapsLockPressed() { Press(); }
  CapsLockPressed(const CapsLockPressed&) = delete;
  CapsLockPressed& operator=(const CapsLockPressed&) = delete;

 private:
  static void Press() {
    const bool was = CapsLockOn();
    keybd_event(VK_CAPITAL, 0x3A, 0, 0);
    keybd_event(VK_CAPITAL, 0x3A, KEYEVENTF_KEYUP, 0);
    EXPECT_TRUE(wt::WaitFor([&] { return CapsLockOn() != was; })) << "Caps Lock did not toggle";
  }
};

TKeyInfo Typed(const std::string& text) {
  TKeyInfo step = TextStep(text);
  step.Mode = TextMode::kType;
  return step;
}

// Letters of both cases, digits and signs that need Shift on one layout or the other, letters
// that one layout has keys for and the other not, one that only a dead key reaches, other
// scripts, a character beyond U+FFFF, a tab and a line break. No AltGr character: Wine
// translates no injected AltGr chord into its character (Windows does).
const std::string kText =
    "Hello, World! 1+1=2 (ok); \u00EAtre \u00E9t\u00E9 Gr\u00FC\u00DFe "
    "\u0395\u03BB\u03BB\u03AC\u03B4\u03B1 \u65E5\u672C\u8A9E \U0001F600 \u2713\tend\r\nnext line";

class TextTypeTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(notepad_.Ready());
    if (GetParam()) capsLock_.emplace();
    ASSERT_EQ(CapsLockOn(), GetParam());
  }

  std::string TextOnceItIs(const std::string& expected) {
    wt::WaitFor([&] { return wt::WindowText(notepad_.Edit()) == expected; }, 10s);
    return wt::WindowText(notepad_.Edit());
  }

  wt::Notepad notepad_;
  std::optional<CapsLockPressed> capsLock_;
  Win32KeyboardOutput out_;
};

TEST_P(TextTypeTest, TypedTextArrivesAsWrittenOnTheCurrentLayout) {
  TKeyInfos group = Group({Typed(kText), KeyStep(VK_SPACE), Typed("\u00C0 A")});
  PlayGroup(out_, group);
  const std::string expected = kText + " \u00C0 A";
  EXPECT_EQ(TextOnceItIs(expected), expected);
}

// Typing never touches the clipboard: what the user left there stays, and nothing replaced it
// for a moment meanwhile.
TEST_P(TextTypeTest, TypedTextLeavesTheClipboardAlone) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const char kept[] = "the user's own";
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof kept);
  ASSERT_NE(memory, nullptr);
  CopyMemory(GlobalLock(memory), kept, sizeof kept);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
  const DWORD sequence = GetClipboardSequenceNumber();

  TKeyInfos group = Group({Typed("typed, not pasted")});
  PlayGroup(out_, group);
  EXPECT_EQ(TextOnceItIs("typed, not pasted"), "typed, not pasted");
  EXPECT_EQ(GetClipboardSequenceNumber(), sequence);
  EXPECT_EQ(wt::ClipboardText(), kept);
}

INSTANTIATE_TEST_SUITE_P(CapsLock, TextTypeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
