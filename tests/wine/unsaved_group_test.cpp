// A group changed since it was last opened or saved is not lost unasked: the program's end,
// Open and a drop on the main window ask "Save changes?" first. Yes saves as Save does, No
// goes on without saving, Cancel leaves everything as it was. An unchanged group asks nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "drop.h"
#include "fake_key_file_grid.h"
#include "form_driver.h"
#include "keyfile/key_file.h"
#include "keyfile/memory_byte_source.h"
#include "keyfile/string_byte_sink.h"
#include "modal_steps.h"
#include "platform/win32_ansi_code_page.h"
#include "program_windows.h"
#include "test_folder.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

std::string KeyFileBytes(const std::string& stepName, uint8_t vk) {
  FakeKeyFileGrid grid;
  grid.AddStep(40, {stepName, std::to_string(vk), "0", "0", "0", "0"});
  StringByteSink sink;
  WriteKeyFile(sink, grid, 96, Win32AnsiCodePage());
  return sink.Bytes();
}

// Answers, from a thread of its own, the question with button and then, given a path, the
// file dialog that follows with that path.
class Answers {
 public:
  Answers(int button, std::string path = "")
      : thread_([this, button, path] {
          question_ = wt::WaitForMessageBox(GetCurrentProcessId(), 10s);
          if (!question_.hwnd) return;
          wt::CloseMessageBox(question_.hwnd, button);
          wt::WaitFor([&] { return !IsWindow(question_.hwnd); });
          if (!path.empty()) dialogAnswered_ = wt::AnswerFileDialog(path);
        }) {}
  ~Answers() { Join(); }
  Answers(const Answers&) = delete;
  Answers& operator=(const Answers&) = delete;

  const wt::MessageBoxInfo& Question() {
    Join();
    return question_;
  }
  bool DialogAnswered() {
    Join();
    return dialogAnswered_;
  }

 private:
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

  wt::MessageBoxInfo question_;
  bool dialogAnswered_ = false;
  std::thread thread_;
};

class UnsavedGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testFolder_.Made()) << folder_;
    ASSERT_TRUE(wt::WaitInApp([&] { return IsWindowVisible(FmMain.Handle()) != FALSE; }));
    hotKeySteps_.steps = [this] { FmHotKey.BtnOk.Click(); };
    other_ = folder_ + "other.swq";
    ASSERT_TRUE(wt::WriteFileBytes(other_, KeyFileBytes("B", 'B')));
    FmKey.AddKeystroke("a", "65");
    ASSERT_TRUE(Group().Modified());
  }

  GroupDocument& Group() { return FmKey.Grid().Document(); }
  std::string FirstStep() { return std::string(FmKey.Grid().Cell(1, 0)); }

  // The question's text, once the program has asked it and run on.
  static bool AskedToSave(Answers& answers) {
    const std::string& text = answers.Question().text;
    return text.find("Save changes?") != std::string::npos;
  }

  RunState state_;
  wt::ProgramWindows windows_{state_};
  TFmMain& FmMain = windows_.FmMain;
  TFmKey& FmKey = windows_.FmKey;
  TFmHotKey& FmHotKey = windows_.FmHotKey;
  wt::ModalSteps hotKeySteps_{FmHotKey, nullptr};
  wt::ModalStepsRunner modalSteps_{&hotKeySteps_};
  wt::TestFolder testFolder_{"swq_unsaved_"};
  const std::string folder_ = testFolder_.Path();
  std::string other_;
};

TEST_F(UnsavedGroupTest, ClosingAsksAndCancelKeepsTheProgramAndTheGroup) {
  Answers answers(IDCANCEL);
  PostMessageW(FmMain.Handle(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(wt::WaitInApp([&] { return answers.Question().hwnd != nullptr; }, 15s));
  EXPECT_TRUE(AskedToSave(answers)) << answers.Question().text;
  wt::PumpApp();
  EXPECT_TRUE(IsWindowVisible(FmMain.Handle()));
  EXPECT_EQ(FirstStep(), "a");
  EXPECT_TRUE(Group().Modified());
  // Saved or unchanged, the program may end without a question.
  Group().MarkSaved();
  EXPECT_TRUE(FmMain.OnCloseQuery());
}

TEST_F(UnsavedGroupTest, ADropAnsweredNoReplacesTheGroupWithoutSaving) {
  Answers answers(IDNO);
  wt::PostDrop(FmMain.Handle(), {other_});
  ASSERT_TRUE(wt::WaitInApp([&] { return hotKeySteps_.shown == 1 && !FmHotKey.Visible(); }, 15s));
  EXPECT_TRUE(AskedToSave(answers));
  EXPECT_EQ(FirstStep(), "B");
  EXPECT_FALSE(Group().Modified());
}

TEST_F(UnsavedGroupTest, OpenAnsweredYesSavesTheGroupFirstAndCancelOpensNothing) {
  const std::string saved = folder_ + "saved.swq";
  {
    Answers answers(IDYES, saved);
    wt::PostDrop(FmMain.Handle(), {other_});
    ASSERT_TRUE(wt::WaitInApp([&] { return hotKeySteps_.shown == 1 && !FmHotKey.Visible(); }, 15s));
    EXPECT_TRUE(AskedToSave(answers));
    EXPECT_TRUE(answers.DialogAnswered());
  }
  std::ifstream file(wt::WinPath(saved), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  FakeKeyFileGrid read;
  MemoryByteSource in(bytes);
  ASSERT_TRUE(ReadKeyFile(in, read, 96, Win32AnsiCodePage())) << "the changed group was not saved";
  ASSERT_EQ(read.state.cells.size(), 3u);
  EXPECT_EQ(read.state.cells[1][0], "a");
  EXPECT_EQ(FirstStep(), "B");

  // Changed again: Cancel leaves the group as it is and shows no file dialog.
  FmKey.AddKeystroke("c", "67");
  Answers answers(IDCANCEL);
  FmMain.SBtnOpen.Click();
  EXPECT_TRUE(AskedToSave(answers));
  wt::PumpApp();
  EXPECT_EQ(FirstStep(), "B");
  EXPECT_EQ(FmKey.Grid().Cell(2, 0), "c");
  EXPECT_EQ(hotKeySteps_.shown, 1);
}

}  // namespace
