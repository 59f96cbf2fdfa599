// Text steps through the real clipboard into windows of other processes: Wine's own notepad,
// which we did not write, and our edit target. Each text must be pasted before the next one
// replaces the clipboard, however short the pauses; a clipboard held for a moment is waited
// for; the program answers sent messages during a pause; and the clipboard keeps the last
// text, marked as private, after the output has ended.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "step_builders.h"
#include "base/user_error.h"
#include "notepad.h"
#include "platform/win32_keyboard_output.h"
#include "platform/win32_text.h"
#include "playback/key_synthesis.h"
#include "tool_process.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A window of another process whose edit control takes the keystrokes.
class Target {
 public:
  virtual ~Target() = default;
  virtual HWND Edit() const = 0;
  virtual HWND TopLevel() const = 0;
  std::string Text() const { return wt::WindowText(Edit()); }
};

class EditTarget : public Target {
 public:
  EditTarget() {
    const auto windows = wt::TopWindows(tool_.Pid(), "Edit");
    if (tool_.Ready() && !windows.empty()) edit_ = windows.front();
  }
  HWND Edit() const override { return edit_; }
  HWND TopLevel() const override { return edit_; }

 private:
  wt::ToolProcess tool_{TOOLS_DIR "/edit_target.exe", "", "StrokewrightTargetReady",
                        "StrokewrightReleaseTarget"};
  HWND edit_ = nullptr;
};

class NotepadTarget : public Target {
 public:
  HWND Edit() const override { return notepad_.Edit(); }
  HWND TopLevel() const override { return notepad_.Window(); }

 private:
  wt::Notepad notepad_;
};

class TextPasteTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (std::string(GetParam()) == "notepad") {
      target_ = std::make_unique<NotepadTarget>();
    } else {
      target_ = std::make_unique<EditTarget>();
    }
    ASSERT_NE(target_->Edit(), nullptr);
    SetForegroundWindow(target_->TopLevel());
    ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == target_->TopLevel(); }));
  }

  // The target's text once it has become expected, or what it was when the wait ended.
  std::string TextOnceItIs(const std::string& expected) {
    wt::WaitFor([&] { return target_->Text() == expected; }, 10s);
    return target_->Text();
  }

  std::unique_ptr<Target> target_;
  Win32KeyboardOutput out_;
};

TEST_P(TextPasteTest, TenTextStepsWithoutPausesArriveAllInOrder) {
  TKeyInfos group{TKeyInfo{}};
  std::string expected;
  for (int i = 0; i < 10; ++i) {
    const std::string text = "<" + std::to_string(i) + ">";
    group.push_back(TextStep(text));
    expected += text;
  }
  group.push_back(TKeyInfo{});
  PlayGroup(out_, group);
  EXPECT_EQ(TextOnceItIs(expected), expected);
}

TEST_P(TextPasteTest, TextKeyAndVariableStepsMixedWithoutPausesGiveTheExactText) {
  TKeyInfos group = Group({TextStep("one "), KeyStep('X', 0, true), VarStep(7, -3),
                           TextStep(" two"), KeyStep(VK_SPACE), TextStep("3"), TextStep("|")});
  PlayGroup(out_, group);
  PlayGroup(out_, group);
  const std::string expected = "one X7 two 3|one X4 two 3|";
  EXPECT_EQ(TextOnceItIs(expected), expected);
}

TEST_P(TextPasteTest, AClipboardHeldForAMomentIsWaitedFor) {
  wt::ToolProcess holder(TOOLS_DIR "/clipboard_holder.exe", "300", "StrokewrightClipboardHeld",
                         "StrokewrightReleaseClipboard");
  ASSERT_TRUE(holder.Ready());
  TKeyInfos group = Group({KeyStep('A'), TextStep("late"), KeyStep('Z')});
  EXPECT_NO_THROW(PlayGroup(out_, group));
  EXPECT_EQ(TextOnceItIs("alatez"), "alatez");
}

INSTANTIATE_TEST_SUITE_P(Targets, TextPasteTest, ::testing::Values("notepad", "edit_target"),
                         [](const auto& info) { return std::string(info.param); });

// The text as a program of this process reads it in a format: UTF-16 as UTF-8, CF_TEXT as the
// bytes it holds; "<none>" when the clipboard has no such data.
std::string ClipboardAs(UINT format) {
  if (!OpenClipboard(nullptr)) return "<closed>";
  std::string text = "<none>";
  if (HANDLE data = GetClipboardData(format)) {
    if (const void* p = GlobalLock(data)) {
      text = format == CF_UNICODETEXT ? Utf8(static_cast<const wchar_t*>(p))
                                      : std::string(static_cast<const char*>(p));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

const std::string kMixedText =
    "Gr\u00FC\u00DFe \u0395\u03BB\u03BB\u03AC\u03B4\u03B1 \u65E5\u672C\u8A9E \U0001F600 \u2713";

// Pasted into a program that reads Unicode, a text of many scripts arrives exactly, a character
// beyond U+FFFF whole.
TEST(UnicodePasteTest, TextOfManyScriptsArrivesExactlyInNotepad) {
  wt::Notepad notepad;
  ASSERT_TRUE(notepad.Ready());
  Win32KeyboardOutput out;
  TKeyInfos group = Group({TextStep(kMixedText), TextStep("|" + kMixedText)});
  PlayGroup(out, group);
  const std::string expected = kMixedText + "|" + kMixedText;
  wt::WaitFor([&] { return wt::WindowText(notepad.Edit()) == expected; }, 10s);
  EXPECT_EQ(wt::WindowText(notepad.Edit()), expected);
}

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(target_.Edit(), nullptr);
    SetForegroundWindow(target_.TopLevel());
    ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == target_.TopLevel(); }));
  }
  EditTarget target_;
};

TEST_F(ClipboardTest, AClipboardHeldLongerEndsTheGroupWithTheErrorAfterAboutASecond) {
  wt::ToolProcess holder(TOOLS_DIR "/clipboard_holder.exe", "5000", "StrokewrightClipboardHeld",
                         "StrokewrightReleaseClipboard");
  ASSERT_TRUE(holder.Ready());
  Win32KeyboardOutput out;
  TKeyInfos group = Group({KeyStep('A'), TextStep("never"), KeyStep('Z')});
  const auto start = Clock::now();
  try {
    PlayGroup(out, group);
    ADD_FAILURE() << "the group went on although the clipboard was held";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "Cannot open clipboard");
  }
  const auto waited = Clock::now() - start;
  EXPECT_GE(waited, 1000ms);
  EXPECT_LT(waited, 4000ms);  // given up long before the holder lets go
  // Nothing after the failed text step was sent: a key injected now lands right behind "a".
  SendKey(out, '1', 0);
  SendKey(out, '1', KEYEVENTF_KEYUP);
  EXPECT_TRUE(wt::WaitFor([&] { return target_.Text() == "a1"; })) << target_.Text();
}

TEST_F(ClipboardTest, SentMessagesAreAnsweredDuringAPauseThatIsNotCutShort) {
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  char handle[32];
  wsprintfA(handle, "%lx", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
  wt::ToolProcess probe(TOOLS_DIR "/send_probe.exe", handle, "StrokewrightProbeReady",
                        "StrokewrightProbeSend");
  ASSERT_TRUE(probe.Ready());
  Win32KeyboardOutput out;
  TKeyInfos group = Group({KeyStep(0, 2000)});
  probe.Release();  // the probe sends now, while the pause runs
  const auto start = Clock::now();
  PlayGroup(out, group);
  EXPECT_GE(Clock::now() - start, 2000ms);
  const DWORD answeredMs = probe.WaitForExit(10000);
  EXPECT_LT(answeredMs, 200u);
  DestroyWindow(window);
}

// The text is offered in UTF-16 and in the ANSI code page, for programs that ask for that; a
// read of either form gets the text and takes it, so that the next text does not wait for a
// read. Broken UTF-8 goes out as U+FFFD.
TEST_F(ClipboardTest, EitherFormatGivesTheTextAndAReadOfItTakesIt) {
  const struct {
    UINT format;
    std::string text;
    std::string read;
  } cases[] = {
      {CF_UNICODETEXT, kMixedText, kMixedText},
      {CF_UNICODETEXT,
       "a\xFF"
       "b\xED\xA0\x80",
       "a\uFFFDb\uFFFD\uFFFD\uFFFD"},
      // Windows-1252 has the German letters; each UTF-16 unit of the others is a "?".
      {CF_TEXT, kMixedText,
       "Gr\xFC\xDF"
       "e ?????? ??? ?? ?"},
  };
  ASSERT_EQ(GetACP(), 1252u) << "the ANSI text expected is the Windows-1252 form";
  for (const auto& c : cases) {
    Win32KeyboardOutput out;
    out.SetClipboardText(c.text);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(ClipboardAs(c.format), c.read);
    const auto start = Clock::now();
    out.SetClipboardText("next");
    EXPECT_LT(Clock::now() - start, 500ms) << "the read did not take the text";
  }
}

TEST_F(ClipboardTest, TheLastTextStaysOnTheClipboardAfterTheOutputHasEndedAndIsMarkedPrivate) {
  {
    Win32KeyboardOutput out;
    // Offered and never pasted: rendered when the output ends.
    out.SetClipboardText("kept\r\nlast");
    ASSERT_TRUE(OpenClipboard(nullptr));
    for (const char* name : {"ExcludeClipboardContentFromMonitorProcessing",
                             "CanIncludeInClipboardHistory", "CanUploadToCloudClipboard"}) {
      const UINT format = RegisterClipboardFormatA(name);
      HANDLE data = GetClipboardData(format);
      ASSERT_NE(data, nullptr) << name;
      const auto* value = static_cast<const DWORD*>(GlobalLock(data));
      ASSERT_NE(value, nullptr) << name;
      EXPECT_EQ(*value, 0u) << name;
      GlobalUnlock(data);
    }
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    CloseClipboard();
  }
  EXPECT_EQ(wt::ClipboardText(), "kept\r\nlast");
}

}  // namespace
