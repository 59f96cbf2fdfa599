// The calls whose failure would silently break a promise, made to fail: the user is told, or
// the program falls back to something that still works. The program's message windows, the
// stop watch's raw input, a control's subclassing, an exception of no known type at the
// message loop's boundary, and a paint for which the system has no buffer bitmap.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "form_driver.h"
#include "base/user_error.h"
#include "message_box_reader.h"
#include "program_windows.h"
#include "platform/win32_message_window.h"
#include "platform/win32_system_error.h"
#include "playback/win32_playback_watch.h"
#include "ui/application.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "wine_support.h"

namespace {

ui::Application& App() {
  return wt::TestApplication();
}

constexpr UINT kProbe = WM_APP + 9;

// Keeps the messages it is given; throws on kProbe when told to.
class RecordingOwner : public MessageWindowOwner {
 public:
  LRESULT WindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    messages.push_back(message);
    if (message == kProbe) {
      if (throws) throw 42;
      return 7;
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
  std::vector<UINT> messages;
  bool throws = false;
};

bool Saw(const std::vector<UINT>& messages, UINT message) {
  for (UINT seen : messages)
    if (seen == message) return true;
  return false;
}

TEST(MessageWindowTest, GivesItsOwnerEveryMessageUntilItsEndAndKeepsAThrowInside) {
  RecordingOwner owner;
  HWND hwnd = nullptr;
  {
    Win32MessageWindow window("StrokewrightTestWindow", owner);
    hwnd = window.Handle();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(Saw(owner.messages, WM_NCCREATE));
    EXPECT_EQ(SendMessageA(hwnd, kProbe, 0, 0), 7);
    owner.throws = true;
    EXPECT_EQ(SendMessageA(hwnd, kProbe, 0, 0), 0) << "a throw is answered 0, not passed on";
    // A second window of the class, registered once, reaches its own owner.
    RecordingOwner second;
    Win32MessageWindow other("StrokewrightTestWindow", second);
    EXPECT_EQ(SendMessageA(other.Handle(), kProbe, 0, 0), 7);
  }
  EXPECT_TRUE(Saw(owner.messages, WM_NCDESTROY));
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST(MessageWindowTest, AClassTheSystemRefusesThrowsItsReason) {
  RecordingOwner owner;
  const std::string name(300, 'x');  // class names end at 256 characters
  try {
    Win32MessageWindow window(name.c_str(), owner);
    ADD_FAILURE() << "a window was made";
  } catch (const UserError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Cannot register the window class \"xxx", 0), 0u)
        << error.what();
  }
}

BOOL WINAPI RefusedRegistration(PCRAWINPUTDEVICE, UINT, UINT) {
  SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}

// The group is refused with the system's reason before it types: run control pauses the run
// and the window's boundary shows the error box.
TEST(PlaybackWatchFailureTest, RawInputThatCannotBeRegisteredRefusesTheGroupWithTheReason) {
  Win32PlaybackWatch watch(App().Handle(), RefusedRegistration);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      watch.Begin({VK_F11, 0}, {VK_F12, 0});
      ADD_FAILURE() << "the watch began, attempt " << attempt;
    } catch (const UserError& error) {
      const std::string text = error.what();
      EXPECT_NE(text.find("your keys could not stop the group: it is not played."),
                std::string::npos)
          << text;
      EXPECT_NE(text.find(SystemErrorText(ERROR_ACCESS_DENIED)), std::string::npos) << text;
    }
    watch.End();
  }
}

class UnhookableEdit : public ui::Edit {
 public:
  using ui::Edit::Edit;

 protected:
  bool HookSystemWindow(HWND) override {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
};

class FormFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = &App().CreateForm<ui::Form>("FailureForm");
    form_->SetClientSize(200, 100);
  }
  void TearDown() override {
    App().SetMessageHook(nullptr);
    App().DestroyForms();
  }
  ui::Form* form_ = nullptr;
};

TEST_F(FormFailureTest, AControlThatCannotBeSubclassedIsNotMadeAndSaysWhy) {
  UnhookableEdit edit(*form_);
  try {
    form_->Handle();
    ADD_FAILURE() << "the form was made with a control that hears nothing";
  } catch (const UserError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot create a window of class EDIT. " + SystemErrorText(ERROR_NOT_ENOUGH_MEMORY));
  }
  EXPECT_FALSE(edit.HandleAllocated());
}

TEST_F(FormFailureTest, AnExceptionOfNoKnownTypeAtTheLoopShowsTheErrorBox) {
  form_->Show();
  App().SetMessageHook([](MSG& message, bool&) {
    if (message.message == kProbe) throw 42;
  });
  wt::MessageBoxReader reader;
  PostMessageA(form_->Handle(), kProbe, 0, 0);
  EXPECT_TRUE(wt::WaitInApp([&] { return reader.Finished(); }, std::chrono::seconds(10)));
  EXPECT_EQ(reader.Box().caption, "Strokewright");
  EXPECT_EQ(reader.Box().text, "Unexpected error.");
}

// 32,767 pixels square at 32 bits a pixel is more than a 32-bit program can hold: the panel
// paints straight onto the screen, in its colour.
TEST_F(FormFailureTest, APaintWithoutABufferBitmapDrawsStraightOntoTheScreen) {
  ui::Panel panel(*form_);
  panel.SetBounds(0, 0, 32767, 32767);
  panel.SetBackColor(static_cast<ui::Color>(RGB(0x20, 0x80, 0x40)));
  form_->Show();
  {
    HDC screen = GetDC(nullptr);
    HBITMAP probe = CreateCompatibleBitmap(screen, 32767, 32767);
    ReleaseDC(nullptr, screen);
    if (probe) DeleteObject(probe);
    ASSERT_EQ(probe, nullptr) << "the system gave the bitmap: this test forces nothing here";
  }
  RedrawWindow(panel.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_TRUE(wt::WaitFor([&] {
    HDC dc = GetDC(panel.Handle());
    const COLORREF pixel = GetPixel(dc, 10, 10);
    ReleaseDC(panel.Handle(), dc);
    return pixel == RGB(0x20, 0x80, 0x40);
  }));
}

}  // namespace
