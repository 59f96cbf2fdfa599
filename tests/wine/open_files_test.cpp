// Keystroke files handed to the program from outside its windows, in this process: dropped on
// the main window (Open's road: read, compiled, Set Hotkey) and on the editor (read into the
// grid only), through a real drop handle; and a second start of the real program, which
// finds this process as the first instance (it holds the instance's mutex and has the main
// window), hands over its file or only brings the program to the front, and ends.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

#include "app/program_flows.h"
#include "drop.h"
#include "fake_key_file_grid.h"
#include "form_driver.h"
#include "keyfile/key_file.h"
#include "platform/win32_ansi_code_page.h"
#include "keyfile/string_byte_sink.h"
#include "message_box_reader.h"
#include "platform/hand_over.h"
#include "platform/win32_single_instance.h"
#include "program.h"
#include "modal_steps.h"
#include "program_windows.h"
#include "wine_support.h"
#include "test_folder.h"

namespace {

using namespace std::chrono_literals;

std::string KeyFileBytes(const std::string& stepName, uint8_t vk, const std::string& repeat) {
  FakeKeyFileGrid grid;
  grid.state.repeatText = repeat;
  grid.AddStep(40, {stepName, std::to_string(vk), "0", "0", "0", "0"});
  StringByteSink sink;
  WriteKeyFile(sink, grid, 96, Win32AnsiCodePage());
  return sink.Bytes();
}

class OpenFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testFolder_.Made()) << folder_;
    ASSERT_TRUE(wt::WaitInApp([&] { return IsWindowVisible(FmMain.Handle()) != FALSE; }));
    hotKeySteps_.steps = [this] { FmHotKey.BtnOk.Click(); };
    keySteps_.steps = [this] { FmKey.BtnExit.Click(); };
    good_ = WriteFile("group one.swq", KeyFileBytes("A", 'A', "4"));
    other_ = WriteFile("group two.swq", KeyFileBytes("B", 'B', "9"));
  }

  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // The hotkey dialog has been shown and closed again.
  bool HotkeysOffered(int times = 1) {
    return wt::WaitInApp([&] { return hotKeySteps_.shown == times && !FmHotKey.Visible(); });
  }

  // What the first step of the editor's grid is named, and the run's total.
  std::string FirstStep() { return std::string(FmKey.Grid().Cell(1, 0)); }

  // The real program started as a second instance with arguments, this process's messages
  // run meanwhile; its exit code.
  int SecondStart(const std::string& arguments, const std::string& folder = "") {
    return wt::RunToEnd(STROKEWRIGHT_EXE, arguments, wt::PumpApp, folder);
  }

  RunState state_;
  wt::ProgramWindows windows_{state_};
  TFmMain& FmMain = windows_.FmMain;
  TFmKey& FmKey = windows_.FmKey;
  TFmHotKey& FmHotKey = windows_.FmHotKey;
  wt::ModalSteps keySteps_{FmKey, nullptr};
  wt::ModalSteps hotKeySteps_{FmHotKey, nullptr};
  wt::ModalStepsRunner modalSteps_{&keySteps_, &hotKeySteps_};
  wt::TestFolder testFolder_{"swq_open_"};
  const std::string folder_ = testFolder_.Path();
  std::string good_;
  std::string other_;
};

TEST_F(OpenFilesTest, ADropOnTheMainWindowTakesOpensRoadWithTheFirstFile) {
  bool disarmedWhileShown = false;
  hotKeySteps_.steps = [&] {
    disarmedWhileShown = !FmMain.LblHotKeyAll.Enabled() && !FmMain.LblHotKeyOne.Enabled();
    FmHotKey.BtnOk.Click();
  };
  wt::PostDrop(FmMain.Handle(), {good_, other_});
  ASSERT_TRUE(HotkeysOffered());
  EXPECT_TRUE(disarmedWhileShown);
  EXPECT_EQ(FirstStep(), "A");
  EXPECT_EQ(state_.TotalTimes, 4);
  EXPECT_EQ(FmMain.StcTextTotal.Caption(), "4");
  EXPECT_EQ(state_.KeyInfos.size(), 3u);
  EXPECT_TRUE(FmMain.LblHotKeyAll.Enabled());
  EXPECT_TRUE(FmMain.StayOnTop());
}

TEST_F(OpenFilesTest, ADropOfAMissingFileNamesItAndTheReasonAndGoesNoFurther) {
  const std::string missing = folder_ + "gone.swq";
  wt::MessageBoxReader reader;
  wt::PostDrop(FmMain.Handle(), {missing});
  ASSERT_TRUE(wt::WaitInApp([&] { return reader.Finished(); }, 15s));
  const wt::MessageBoxInfo& box = reader.Box();
  ASSERT_NE(box.hwnd, nullptr);
  EXPECT_EQ(box.caption, "Strokewright");
  EXPECT_NE(box.text.find("Cannot open file \"" + missing + "\"."), std::string::npos) << box.text;
  // The system's reason follows the path.
  EXPECT_GT(box.text.size(), ("Cannot open file \"" + missing + "\". ").size()) << box.text;
  EXPECT_EQ(hotKeySteps_.shown, 0);
  EXPECT_EQ(state_.TotalTimes, 0);
}

TEST_F(OpenFilesTest, ADropOfAnotherKindOfFileIsIgnoredSilently) {
  const std::string text = WriteFile("notes.swq", std::string(400, 'x'));
  wt::MessageBoxReader reader(nullptr, 1500ms);
  wt::PostDrop(FmMain.Handle(), {text});
  ASSERT_TRUE(wt::WaitInApp([&] { return reader.Finished(); }, 5s));
  EXPECT_EQ(reader.Box().hwnd, nullptr) << reader.Box().text;
  EXPECT_EQ(hotKeySteps_.shown, 0);
  EXPECT_EQ(state_.TotalTimes, 0);
  EXPECT_FALSE(FmKey.KeyFileLoaded());
}

TEST_F(OpenFilesTest, ADropOnTheEditorReadsTheFileIntoTheGridWithoutCompiling) {
  std::string shown;
  std::string repeat;
  keySteps_.steps = [&] {
    wt::PostDrop(FmKey.Handle(), {other_, good_});
    wt::WaitInApp([&] { return FirstStep() == "B"; });
    shown = FirstStep();
    repeat = FmKey.RepeatTimesText();
    FmKey.BtnExit.Click();
  };
  EXPECT_EQ(FmKey.ShowModal(), ui::mrCancel);
  EXPECT_EQ(shown, "B");
  EXPECT_EQ(repeat, "9");
  EXPECT_EQ(hotKeySteps_.shown, 0);
  EXPECT_EQ(state_.TotalTimes, 0);
  EXPECT_TRUE(state_.KeyInfos.empty());
}

// A modal editor disables the main window: a drop there is not taken.
TEST_F(OpenFilesTest, ADropOnTheMainWindowWhileTheEditorIsModalIsIgnored) {
  keySteps_.steps = [&] {
    wt::PostDrop(FmMain.Handle(), {good_});
    wt::WaitInApp([] { return false; }, 300ms);
    FmKey.BtnExit.Click();
  };
  FmKey.ShowModal();
  wt::WaitInApp([] { return false; }, 300ms);
  EXPECT_EQ(hotKeySteps_.shown, 0);
  EXPECT_FALSE(FmKey.KeyFileLoaded());
}

TEST_F(OpenFilesTest, ASecondStartWithAFileHandsItToTheFirstAndEnds) {
  const SingleInstance instance(InstanceMutexName(OwnIntegrityLevel()));
  ASSERT_TRUE(instance.First());
  EXPECT_EQ(SecondStart("\"" + good_ + "\""), 0);
  ASSERT_TRUE(HotkeysOffered());
  EXPECT_EQ(FirstStep(), "A");
  EXPECT_EQ(state_.TotalTimes, 4);

  // A name relative to the second start's folder, which is not this process's.
  EXPECT_EQ(SecondStart("\"group two.swq\" ignored.swq", folder_), 0);
  ASSERT_TRUE(HotkeysOffered(2));
  EXPECT_EQ(FirstStep(), "B");
  EXPECT_EQ(state_.TotalTimes, 9);
}

TEST_F(OpenFilesTest, ASecondStartWithoutAFileBringsTheFirstBackToTheFront) {
  const SingleInstance instance(InstanceMutexName(OwnIntegrityLevel()));
  ui::Application& application = wt::TestApplication();
  application.Minimize();
  ASSERT_FALSE(IsWindowVisible(FmMain.Handle()));
  EXPECT_EQ(SecondStart(""), 0);
  EXPECT_TRUE(wt::WaitInApp([&] { return IsWindowVisible(FmMain.Handle()) != FALSE; }));
  EXPECT_FALSE(application.Minimized());
  EXPECT_TRUE(wt::WaitInApp([&] { return GetForegroundWindow() == FmMain.Handle(); }));
  EXPECT_EQ(hotKeySteps_.shown, 0);
}

// While the editor is modal the handed file is not opened: the editor comes to the front
// and a short message over it says why; the group being edited stays.
TEST_F(OpenFilesTest, ASecondStartWhileTheEditorShowsBringsTheEditorForwardAndLeavesTheFile) {
  const SingleInstance instance(InstanceMutexName(OwnIntegrityLevel()));
  int withFile = -2;
  int withoutFile = -2;
  HWND owner = nullptr;
  wt::MessageBoxInfo box;
  HWND inFront = nullptr;
  keySteps_.steps = [&] {
    {
      wt::MessageBoxReader reader;
      withFile = SecondStart("\"" + good_ + "\"");
      wt::WaitInApp([&] { return reader.Finished(); }, 15s);
      box = reader.Box();
      owner = reader.Owner();
    }
    withoutFile = SecondStart("");
    wt::WaitInApp([&] { return GetForegroundWindow() == FmKey.Handle(); });
    inFront = GetForegroundWindow();
    FmKey.BtnExit.Click();
  };
  FmKey.ShowModal();
  EXPECT_EQ(withFile, 0);
  EXPECT_EQ(withoutFile, 0);
  ASSERT_NE(box.hwnd, nullptr);
  EXPECT_EQ(box.text, ProgramFlows::BusyText(good_));
  EXPECT_EQ(owner, FmKey.Handle());
  EXPECT_EQ(inFront, FmKey.Handle());
  EXPECT_EQ(hotKeySteps_.shown, 0);
  EXPECT_FALSE(FmKey.KeyFileLoaded());
  EXPECT_EQ(state_.TotalTimes, 0);
}

// WM_COPYDATA comes from any process: only the program's own hand-over is taken.
TEST_F(OpenFilesTest, TheMainWindowRefusesCopyDataThatIsNotAHandOver) {
  const std::string bytes = HandOverBytes(good_);
  COPYDATASTRUCT data = {};
  data.dwData = kHandOverMagic + 1;
  data.cbData = static_cast<DWORD>(bytes.size());
  data.lpData = const_cast<char*>(bytes.data());
  EXPECT_EQ(SendMessageA(FmMain.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), FALSE);
  data.dwData = kHandOverMagic;
  data.cbData = static_cast<DWORD>(bytes.size() - 1);
  EXPECT_EQ(SendMessageA(FmMain.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), FALSE);
  wt::WaitInApp([] { return false; }, 300ms);
  EXPECT_EQ(hotKeySteps_.shown, 0);

  data.cbData = static_cast<DWORD>(bytes.size());
  EXPECT_EQ(SendMessageA(FmMain.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
  EXPECT_TRUE(HotkeysOffered());
}

}  // namespace
