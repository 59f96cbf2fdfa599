// The editor's clipboard for steps, on Wine's real clipboard: both forms put and read back,
// text that another program put, a clipboard another program holds, and blocks too large.
#include "platform/win32_step_clipboard.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "group/step_text_form.h"
#include "platform/win32_handles.h"
#include "tool_process.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

HWND NewOwner() {
  return CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
}

// A raw block of the given format and size, put as another program would.
bool PutBlock(HWND owner, UINT format, size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (!memory || !OpenClipboard(owner)) return false;
  EmptyClipboard();
  const bool put = SetClipboardData(format, memory) != nullptr;
  CloseClipboard();
  if (!put) GlobalFree(memory);
  return put;
}

// Empty and owned by no window: a program that takes the clipboard over then sends no
// WM_DESTROYCLIPBOARD to a window of the test, whose thread may be waiting on that program
// (Wine waits 5 s for the answer).
void EmptyTheClipboard() {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
}

class StepClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner_);
    EmptyTheClipboard();
  }

  WindowHandle owner_{NewOwner()};
};

// Steps of each kind, with odd cells and widths.
CopiedSteps Steps() {
  const GroupDocument::Cells cells[] = {
      {"a", "65", "0", "0", "0", "0", "", ""},
      {"[Text]", "Gr\u00FC\u00DFe \U0001F600\r\n\t\"x\"\\", "0", "1", "0", "50", "", "1"},
      {"", "\xFF", "2", "", "abc", "", "0", "x"},
  };
  const int widths[] = {28, 200, -3};
  CopiedSteps steps;
  for (size_t i = 0; i < std::size(cells); ++i) steps.Add(widths[i], cells[i]);
  return steps;
}
const CopiedSteps kSteps = Steps();

TEST_F(StepClipboardTest, BothFormsComeBackAsPutAndStayWhenTheirOwnerIsGone) {
  EXPECT_FALSE(ClipboardHasPaste());
  const ClipboardSteps none = ReadClipboardSteps(owner_.Get());
  EXPECT_EQ(none.privateBytes, std::nullopt);
  EXPECT_EQ(none.text, std::nullopt);

  const std::string text = StepsText(kSteps);
  PutSteps(owner_.Get(), StepsBytes(kSteps), text);
  EXPECT_TRUE(ClipboardHasPaste());
  const ClipboardSteps read = ReadClipboardSteps(owner_.Get());
  ASSERT_TRUE(read.privateBytes.has_value());
  EXPECT_EQ(ReadStepsBytes(*read.privateBytes), kSteps);
  EXPECT_EQ(read.text, text);

  // Rendered at once: the window that copied them, and with it the program, may go.
  owner_.Reset();
  WindowHandle other(NewOwner());
  const ClipboardSteps kept = ReadClipboardSteps(other.Get());
  ASSERT_TRUE(kept.privateBytes.has_value());
  EXPECT_EQ(ReadStepsBytes(*kept.privateBytes), kSteps);
  ASSERT_TRUE(kept.text.has_value());
  EXPECT_EQ(ReadStepsText(*kept.text)->Count(), kSteps.Count());
}

// Another program's text, also in the steps' readable form, is text, and stays so after that
// program has ended; a program that puts only CF_TEXT is read in the ANSI code page.
TEST_F(StepClipboardTest, TextThatAnotherProgramPutReadsAsTextAlone) {
  const struct {
    const char* argument;
    std::string text;
  } cases[] = {
      {"", "Strokewright steps 1\r\n[Text] \"Gr\u00FC\u00DFe \U0001F600\" type\r\n"},
      {"ansi", "Gr\u00FC\u00DFe"},
  };
  ASSERT_EQ(GetACP(), 1252u) << "the tool's ANSI text is Windows-1252";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    wt::ToolProcess writer(TOOLS_DIR "/clipboard_writer.exe", c.argument,
                           "StrokewrightClipboardWritten", "StrokewrightClipboardWriterEnd");
    ASSERT_TRUE(writer.Ready());
    ASSERT_EQ(writer.WaitForExit(10000), 0u);
    EXPECT_TRUE(ClipboardHasPaste());
    const ClipboardSteps read = ReadClipboardSteps(owner_.Get());
    EXPECT_EQ(read.privateBytes, std::nullopt);
    EXPECT_EQ(read.text, c.text);
  }
}

// Each tool starts while no window of the test owns the clipboard: a tool started while one
// did, its thread waiting for the tool without serving messages, took 5 s to be ready under
// Wine.
TEST_F(StepClipboardTest, AClipboardHeldLongerIsRefusedAndOneHeldForAMomentIsWaitedFor) {
  {
    wt::ToolProcess holder(TOOLS_DIR "/clipboard_holder.exe", "8000", "StrokewrightClipboardHeld",
                           "StrokewrightReleaseClipboard");
    ASSERT_TRUE(holder.Ready());
    const std::function<void()> attempts[] = {
        [&] { PutSteps(owner_.Get(), "bytes", "text"); },
        [&] { ReadClipboardSteps(owner_.Get()); },
    };
    for (const auto& attempt : attempts) {
      const auto start = Clock::now();
      try {
        attempt();
        ADD_FAILURE() << "the clipboard opened while another program held it";
      } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "Cannot open clipboard");
      }
      const auto waited = Clock::now() - start;
      EXPECT_GE(waited, 1000ms);
      EXPECT_LT(waited, 3500ms);
    }
  }
  EXPECT_FALSE(ClipboardHasPaste()) << "nothing was put";
  wt::ToolProcess holder(TOOLS_DIR "/clipboard_holder.exe", "300", "StrokewrightClipboardHeld",
                         "StrokewrightReleaseClipboard");
  ASSERT_TRUE(holder.Ready());
  PutSteps(owner_.Get(), StepsBytes(kSteps), StepsText(kSteps));
  EXPECT_EQ(ReadClipboardSteps(owner_.Get()).text, StepsText(kSteps));
}

// A paste larger than the limit is refused before it is read, and so is a copy: the clipboard
// then keeps what it had.
TEST_F(StepClipboardTest, BlocksLargerThanTheLimitAreRefused) {
  ASSERT_TRUE(PutBlock(owner_.Get(), CF_UNICODETEXT, kMaxStepClipboardBytes + 2));
  EXPECT_TRUE(ClipboardHasPaste());
  EXPECT_THROW(ReadClipboardSteps(owner_.Get()), UserError);
  ASSERT_TRUE(PutBlock(owner_.Get(), StepsClipboardFormat(), kMaxStepClipboardBytes + 1));
  EXPECT_THROW(ReadClipboardSteps(owner_.Get()), UserError);

  PutSteps(owner_.Get(), "kept", "kept");
  EXPECT_THROW(PutSteps(owner_.Get(), std::string(kMaxStepClipboardBytes + 1, 's'), "text"),
               UserError);
  EXPECT_THROW(PutSteps(owner_.Get(), "bytes", std::string(kMaxStepClipboardBytes / 2, 't')),
               UserError);
  const ClipboardSteps read = ReadClipboardSteps(owner_.Get());
  EXPECT_EQ(read.privateBytes, "kept");
  EXPECT_EQ(read.text, "kept");
}

}  // namespace
