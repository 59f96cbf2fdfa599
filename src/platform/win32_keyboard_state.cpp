#include "platform/win32_keyboard_state.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "platform/win32_text.h"

int16_t Win32KeyboardState::GetKeyState(uint8_t vk) {
  return ::GetKeyState(vk);
}

int16_t Win32KeyboardState::GetAsyncKeyState(uint8_t vk) {
  return ::GetAsyncKeyState(vk);
}

KeyboardState::KeyStates Win32KeyboardState::GetKeyboardState() {
  KeyStates states{};
  ::GetKeyboardState(states.data());
  return states;
}

namespace {

constexpr int kCharacterRoom = 8;

// A translation's answer, and its characters as UTF-8: as many UTF-16 units as it counts, or
// the one that a dead key leaves.
int Characters(int result, const wchar_t* buffer, std::string& chars) {
  const int count = result < 0 ? 1 : std::min(result, kCharacterRoom);
  chars = Utf8(std::wstring_view(buffer, static_cast<size_t>(count)));
  return result;
}

}  // namespace

int Win32KeyboardState::ToUnicode(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                                  std::string& chars) {
  wchar_t buffer[kCharacterRoom] = {};
  const int result = ::ToUnicode(vk, scanCode, states.data(), buffer, kCharacterRoom, 0);
  return Characters(result, buffer, chars);
}

KeyboardState::Layout Win32KeyboardState::KeyboardLayoutOf(uint32_t threadId) {
  return threadId ? reinterpret_cast<Layout>(GetKeyboardLayout(threadId)) : 0;
}

namespace {

// The system's own version: GetVersionEx answers what the program's manifest claims to know.
bool AtLeastWindows10Build(DWORD build) {
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
  const auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlGetVersion")));
  OSVERSIONINFOW version = {};
  version.dwOSVersionInfoSize = sizeof version;
  if (!rtlGetVersion || rtlGetVersion(&version) != 0) return false;
  return version.dwMajorVersion > 10 ||
         (version.dwMajorVersion == 10 && version.dwBuildNumber >= build);
}

}  // namespace

bool Win32KeyboardState::KeepsKeyboardState() {
  constexpr DWORD kVersion1607 = 14393;
  static const bool keeps = AtLeastWindows10Build(kVersion1607);
  return keeps;
}

uint32_t Win32KeyboardState::CharOfKey(uint8_t vk, Layout layout) {
  return layout ? MapVirtualKeyExA(vk, MAPVK_VK_TO_CHAR, reinterpret_cast<HKL>(layout))
                : MapVirtualKeyA(vk, MAPVK_VK_TO_CHAR);
}

int Win32KeyboardState::ToUnicodeEx(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                                    unsigned flags, Layout layout, std::string& chars) {
  wchar_t buffer[kCharacterRoom] = {};
  const int result = ::ToUnicodeEx(vk, scanCode, states.data(), buffer, kCharacterRoom, flags,
                                   layout ? reinterpret_cast<HKL>(layout) : GetKeyboardLayout(0));
  return Characters(result, buffer, chars);
}
