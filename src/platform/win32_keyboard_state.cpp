#include "platform/win32_keyboard_state.h"

#include <windows.h>

#include <iterator>

int16_t Win32KeyboardState::GetKeyState(uint8_t vk) {
  return ::GetKeyState(vk);
}

KeyboardState::KeyStates Win32KeyboardState::GetKeyboardState() {
  KeyStates states{};
  ::GetKeyboardState(states.data());
  return states;
}

namespace {

// ToAscii's answer and characters: the characters sit in the WORD's bytes in memory order,
// the first in the low byte.
int Characters(int result, WORD buffer, std::string& chars) {
  chars.clear();
  if (result >= 1) chars += static_cast<char>(LOBYTE(buffer));
  if (result >= 2) chars += static_cast<char>(HIBYTE(buffer));
  return result;
}

}  // namespace

int Win32KeyboardState::ToAscii(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                                std::string& chars) {
  WORD buffer = 0;
  const int result = ::ToAscii(vk, scanCode, states.data(), &buffer, 0);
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
  chars.clear();
  wchar_t buffer[8] = {};
  const int result = ::ToUnicodeEx(vk, scanCode, states.data(), buffer, std::size(buffer), flags,
                                   layout ? reinterpret_cast<HKL>(layout) : GetKeyboardLayout(0));
  // A dead key leaves its own character; a negative answer still counts one.
  const int count = result < 0 ? 1 : result;
  if (count == 0) return result;
  char ansi[16] = {};
  BOOL defaulted = FALSE;
  const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, buffer, count, ansi,
                                         sizeof ansi, nullptr, &defaulted);
  if (length > 0 && !defaulted) chars.assign(ansi, length);
  return result;
}
