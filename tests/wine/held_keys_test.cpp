// Holds and scan codes as a program that reads the keyboard sees them: a window of the test's
// own records every WM_KEYDOWN and WM_KEYUP with its time and lParam, and the raw input it is
// sent, while Win32KeyboardOutput plays groups into it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hooked_key.h"
#include "platform/win32_keyboard_output.h"
#include "platform/win32_timer_resolution.h"
#include "playback/key_synthesis.h"
#include "step_builders.h"
#include "wine_support.h"

namespace {

struct KeyMessage {
  bool down;
  WPARAM vk;
  LPARAM lParam;
  DWORD time;
  UINT ScanCode() const { return (static_cast<UINT>(lParam) >> 16) & 0xFF; }
  bool Extended() const { return (lParam & (1 << 24)) != 0; }
};

struct RawKey {
  USHORT makeCode;
  USHORT flags;
  USHORT vk;
  ULONG extra;
};

std::vector<KeyMessage> gMessages;
std::vector<RawKey> gRaw;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      gMessages.push_back({message == WM_KEYDOWN || message == WM_SYSKEYDOWN, wParam, lParam,
                           static_cast<DWORD>(GetMessageTime())});
      return 0;
    case WM_INPUT: {
      RAWINPUT input{};
      UINT size = sizeof input;
      if (GetRawInputData(reinterpret_cast<HRAWINPUT>(lParam), RID_INPUT, &input, &size,
                          sizeof(RAWINPUTHEADER)) != static_cast<UINT>(-1) &&
          input.header.dwType == RIM_TYPEKEYBOARD) {
        const RAWKEYBOARD& k = input.data.keyboard;
        gRaw.push_back({k.MakeCode, k.Flags, k.VKey, k.ExtraInformation});
      }
      break;
    }
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class HeldKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gMessages.clear();
    gRaw.clear();
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "HeldKeysTarget";
    RegisterClassA(&windowClass);
    wt::ParkPointer();
    target_ = CreateWindowExA(0, "HeldKeysTarget", "target", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                              100, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(target_, nullptr);
    SetForegroundWindow(target_);
    SetFocus(target_);
    ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == target_; }));
    RAWINPUTDEVICE keyboard{0x01, 0x06, 0, target_};  // generic desktop, keyboard
    ASSERT_TRUE(RegisterRawInputDevices(&keyboard, 1, sizeof keyboard));
  }
  void TearDown() override {
    RAWINPUTDEVICE keyboard{0x01, 0x06, RIDEV_REMOVE, nullptr};
    RegisterRawInputDevices(&keyboard, 1, sizeof keyboard);
    DestroyWindow(target_);
  }

  // Plays the group and waits until the window has its key messages and raw input.
  void Play(TKeyInfos table, bool scanCodes, size_t messages) {
    PlayGroup(out_, table, scanCodes);
    EXPECT_TRUE(wt::WaitFor([&] { return gMessages.size() >= messages; }))
        << gMessages.size() << " key messages";
    EXPECT_TRUE(wt::WaitFor([&] { return gRaw.size() >= messages; }))
        << gRaw.size() << " raw inputs";
  }

  HWND target_ = nullptr;
  Win32TimerResolution resolution_;
  Win32KeyboardOutput out_;
};

TKeyInfo Held(TKeyInfo step, int32_t hold) {
  step.Hold = hold;
  return step;
}

// Each key's down and up are as far apart as its hold, to the timer's resolution of 1 ms and
// one tick of a busy machine's scheduler; Shift goes down before the held key and up after it.
TEST_F(HeldKeysTest, HoldsArriveAsLongAsSet) {
  for (const bool scanCodes : {false, true}) {
    SCOPED_TRACE(scanCodes ? "scan codes" : "virtual keys");
    gMessages.clear();
    gRaw.clear();
    const int holds[] = {0, 50, 200};
    Play(Group({Held(KeyStep('A'), holds[0]), Held(KeyStep('B', 0, true), holds[1]),
                Held(KeyStep('C'), holds[2])}),
         scanCodes, 8);
    ASSERT_EQ(gMessages.size(), 8u);
    const std::vector<std::pair<WPARAM, bool>> order = {
        {'A', true},  {'A', false},      {VK_SHIFT, true}, {'B', true},
        {'B', false}, {VK_SHIFT, false}, {'C', true},      {'C', false}};
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(gMessages[i].vk, order[i].first) << i;
      EXPECT_EQ(gMessages[i].down, order[i].second) << i;
    }
    const std::pair<size_t, size_t> downUp[] = {{0, 1}, {3, 4}, {6, 7}};
    for (int i = 0; i < 3; ++i) {
      const DWORD held = gMessages[downUp[i].second].time - gMessages[downUp[i].first].time;
      EXPECT_GE(held + 1, static_cast<DWORD>(holds[i])) << "hold " << holds[i];
      EXPECT_LE(held, static_cast<DWORD>(holds[i] + 16)) << "hold " << holds[i];
    }
    // Raw input sees the same events, each marked as the program's own.
    ASSERT_EQ(gRaw.size(), 8u);
    for (size_t i = 0; i < gRaw.size(); ++i) {
      EXPECT_EQ(gRaw[i].extra, kOwnKeystrokeMark) << i;
      EXPECT_EQ((gRaw[i].flags & RI_KEY_BREAK) == 0, order[i].second) << i;
    }
  }
}

// With scan codes each key arrives with its own scan code, and the extended bit exactly on
// the keys that have one: the system found the key from the scan code alone.
TEST_F(HeldKeysTest, ScanCodesArriveWithTheirExtendedBit) {
  struct Key {
    UINT vk;
    UINT scan;
    bool extended;
  };
  const Key keys[] = {{'A', 0x1E, false},      {VK_LEFT, 0x4B, true},     {VK_HOME, 0x47, true},
                      {VK_DIVIDE, 0x35, true}, {VK_NUMPAD5, 0x4C, false}, {VK_RETURN, 0x1C, false}};
  std::vector<TKeyInfo> steps;
  for (const Key& key : keys) steps.push_back(KeyStep(static_cast<uint8_t>(key.vk)));
  // Num Lock decides what the keypad's 5 is; the test needs it on, as most keyboards have it.
  const bool numLock = (GetKeyState(VK_NUMLOCK) & 1) != 0;
  Play(Group(steps), true, 2 * std::size(keys));
  ASSERT_EQ(gMessages.size(), 2 * std::size(keys));
  ASSERT_EQ(gRaw.size(), 2 * std::size(keys));
  for (size_t i = 0; i < gMessages.size(); ++i) {
    const Key& key = keys[i / 2];
    SCOPED_TRACE(std::to_string(key.vk) + (i % 2 ? " up" : " down"));
    if (key.vk != VK_NUMPAD5 || numLock) {
      EXPECT_EQ(gMessages[i].vk, key.vk);
    }
    EXPECT_EQ(gMessages[i].ScanCode(), key.scan);
    EXPECT_EQ(gMessages[i].Extended(), key.extended);
    EXPECT_EQ(gRaw[i].makeCode, key.scan);
    EXPECT_EQ((gRaw[i].flags & RI_KEY_E0) != 0, key.extended);
    EXPECT_EQ(gRaw[i].extra, kOwnKeystrokeMark);
  }
}

}  // namespace
