#include "playback/win32_playback_watch.h"

#include <bitset>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/user_error.h"
#include "platform/hooked_key.h"
#include "platform/win32_system_error.h"

namespace {

constexpr char kWatchClass[] = "StrokewrightWatch";
constexpr UINT WM_WATCHON = WM_APP + 1;
constexpr UINT WM_WATCHOFF = WM_APP + 2;
constexpr UINT WM_WATCHTAKE = WM_APP + 3;
constexpr UINT WM_WATCHHELD = WM_APP + 4;
constexpr DWORD kRestMs = 5;
// How long a modifier of a hotkey that the user pressed may wait for the key after it before
// it counts as the user taking over.
constexpr uint64_t kModifierWaitMicros = 1000000;
// The hotkey modifiers in WM_HOTKEY's low word.
constexpr UINT kHotkeyModifiers = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;
// After a press of hotkey 1, how long and how often the hotkey window's queue is looked at.
constexpr uint64_t kHotkeyLookSpanMicros = 100000;
constexpr uint64_t kHotkeyLookMicros = 1000;
constexpr USHORT kGenericDesktop = 1;
constexpr USHORT kMouseUsage = 2;
constexpr USHORT kKeyboardUsage = 6;
constexpr USHORT kButtonDowns = RI_MOUSE_LEFT_BUTTON_DOWN | RI_MOUSE_RIGHT_BUTTON_DOWN |
                                RI_MOUSE_MIDDLE_BUTTON_DOWN | RI_MOUSE_BUTTON_4_DOWN |
                                RI_MOUSE_BUTTON_5_DOWN;

// The system's error when the keyboard and the mouse could not be registered, else 0.
DWORD RegisterInput(RawInputRegistration registration, HWND target, DWORD flags) {
  const RAWINPUTDEVICE devices[] = {{kGenericDesktop, kKeyboardUsage, flags, target},
                                    {kGenericDesktop, kMouseUsage, flags, target}};
  if (registration(devices, 2, sizeof devices[0])) return 0;
  const DWORD error = GetLastError();
  return error != 0 ? error : ERROR_GEN_FAILURE;
}

std::string WatchError(const std::string& reason) {
  return "Strokewright cannot watch the keyboard and the mouse, so your keys could not stop "
         "the group: it is not played. " +
         reason;
}

// Raw input names Shift, Ctrl and Alt by their generic codes; the side is in the scan code
// (right Shift's is 0x36) or the E0 prefix (right Ctrl and right Alt).
uint8_t SidedKey(const RAWKEYBOARD& key) {
  constexpr USHORT kRightShiftScanCode = 0x36;
  const bool e0 = (key.Flags & RI_KEY_E0) != 0;
  switch (key.VKey) {
    case VK_SHIFT:
      return key.MakeCode == kRightShiftScanCode ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL:
      return e0 ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU:
      return e0 ? VK_RMENU : VK_LMENU;
    default:
      return static_cast<uint8_t>(key.VKey);
  }
}

// One event: its kind from the header, its device data at data.
WatchedInput Watched(DWORD type, const void* data) {
  WatchedInput input;
  if (type == RIM_TYPEKEYBOARD) {
    const auto& key = *static_cast<const RAWKEYBOARD*>(data);
    input.vk = SidedKey(key);
    input.ours = key.ExtraInformation == kOwnKeystrokeMark;
    // 0xFF: a fake key that only completes an escape sequence of another.
    if (key.VKey == 0 || key.VKey >= 0xFF) return input;
    if (key.Message == WM_KEYDOWN || key.Message == WM_SYSKEYDOWN)
      input.kind = WatchedInput::Kind::kKeyDown;
    if (key.Message == WM_KEYUP || key.Message == WM_SYSKEYUP)
      input.kind = WatchedInput::Kind::kKeyUp;
  } else if (type == RIM_TYPEMOUSE) {
    const auto& mouse = *static_cast<const RAWMOUSE*>(data);
    input.ours = mouse.ulExtraInformation == kOwnKeystrokeMark;
    if (mouse.usButtonFlags & kButtonDowns) input.kind = WatchedInput::Kind::kMouseButtonDown;
  }
  return input;
}

// The block after block, at the next pointer-aligned address: what NEXTRAWINPUTBLOCK does,
// whose 64-bit form names a type that the headers here lack.
const RAWINPUT* NextRawInputBlock(const RAWINPUT* block) {
  constexpr uintptr_t kAlign = sizeof(void*);
  const uintptr_t end = reinterpret_cast<uintptr_t>(block) + block->header.dwSize;
  return reinterpret_cast<const RAWINPUT*>((end + kAlign - 1) & ~(kAlign - 1));
}

}  // namespace

// The data is at the block's end. A 32-bit program on 64-bit Windows gets blocks with the 64-bit
// header, 8 bytes longer than its own, so the data is found from the block's size, which is
// right for both.
const void* RawInputBlockData(const RAWINPUTHEADER& header) {
  size_t dataSize = 0;
  if (header.dwType == RIM_TYPEKEYBOARD) dataSize = sizeof(RAWKEYBOARD);
  if (header.dwType == RIM_TYPEMOUSE) dataSize = sizeof(RAWMOUSE);
  if (dataSize == 0 || header.dwSize < sizeof header + dataSize) return nullptr;
  return reinterpret_cast<const BYTE*>(&header) + header.dwSize - dataSize;
}

Win32PlaybackWatch::~Win32PlaybackWatch() {
  // thread_ then waits for the window's end.
  if (thread_) PostMessageW(watchWindow_, WM_CLOSE, 0, 0);
}

void Win32PlaybackWatch::Start() {
  thread_ = std::make_unique<Win32Thread>([this] { MakeWindow(); }, [this] { Run(); });
}

// On the watch's thread, which must not throw: a window that cannot be made leaves the
// reason for Begin to give.
void Win32PlaybackWatch::MakeWindow() {
  try {
    window_.emplace(kWatchClass, static_cast<MessageWindowOwner&>(*this));
    watchWindow_ = window_->Handle();
  } catch (const std::exception& error) {
    startError_ = WatchError(error.what());
  }
}

void Win32PlaybackWatch::Run() {
  if (!watchWindow_) return;
  // Raw input comes for every key the group types as well. It is taken a batch at a time, at
  // most every kRestMs and with one call for many events, and only by the batch, which reads
  // the WM_INPUT messages still queued: the loop over the other messages leaves them. Taken there,
  // one WM_INPUT and one call into the system each, the loop chased the group's keys as fast as
  // they came, and on two cores a group of 2,000 steps without pauses took 14 % longer with the
  // watch than without; now within 4 %. The user's key stops the group within the rest and a
  // pause's slice.
  MSG message;
  for (;;) {
    WaitMessage();
    TakeRawInputBuffer();
    while (
        PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE)) {
      if (message.message == WM_QUIT) {
        RegisterInput(registration_, nullptr, RIDEV_REMOVE);
        window_.reset();
        return;
      }
      DispatchMessageW(&message);
    }
    RestAnsweringSent(kRestMs * 1000);
  }
}

// Begin sends its message and waits for the answer: the rest between two batches answers it
// at once, where a Sleep would keep it waiting up to a batch.
void Win32PlaybackWatch::RestAnsweringSent(uint64_t micros) {
  const uint64_t end = clock_.NowMicros() + micros;
  for (uint64_t now = clock_.NowMicros(); now < end; now = clock_.NowMicros()) {
    const auto ms = static_cast<DWORD>((end - now + 999) / 1000);
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_SENDMESSAGE) != WAIT_OBJECT_0) return;
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

void Win32PlaybackWatch::TakeRawInputBuffer() {
  for (;;) {
    UINT size = static_cast<UINT>(buffer_.size() * sizeof buffer_[0]);
    auto* blocks = reinterpret_cast<RAWINPUT*>(buffer_.data());
    const UINT count = GetRawInputBuffer(blocks, &size, sizeof(RAWINPUTHEADER));
    if (count == 0 || count == UINT(-1)) return;
    const RAWINPUT* block = blocks;
    for (UINT i = 0; i < count; ++i, block = NextRawInputBlock(block)) {
      if (const void* data = RawInputBlockData(block->header))
        Take(Watched(block->header.dwType, data));
    }
  }
}

LRESULT Win32PlaybackWatch::WindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_WATCHON: {
      // The two keys in the low word, their modifiers in the high word's two low nibbles, and
      // whether the run goes on in its bit 8.
      const WORD high = HIWORD(lParam);
      return static_cast<LRESULT>(StartWatching(
          static_cast<uint32_t>(wParam),
          {LOBYTE(LOWORD(lParam)), static_cast<uint8_t>(high & kHotkeyModifiers)},
          {HIBYTE(LOWORD(lParam)), static_cast<uint8_t>((high >> 4) & kHotkeyModifiers)},
          (high & 0x100) != 0));
    }
    case WM_WATCHTAKE:
      TakeRawInputBuffer();
      return 0;
    case WM_WATCHHELD:
      TakeRawInputBuffer();
      takeover_.GroupEnds();
      repeatedModifiers_ = 0;
      return static_cast<LRESULT>(takeover_.HeldModifiers());
    case WM_WATCHOFF:
      // An end posted for a span before the one now watched came after that span's start.
      if (static_cast<uint32_t>(wParam) == watchedSpan_)
        RegisterInput(registration_, nullptr, RIDEV_REMOVE);
      return 0;
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// On the watch's thread, which alone reads and changes takeover_. A press of hotkey 1 is its
// key going down from up with its modifiers: the system sends its WM_HOTKEY for that alone
// (the hotkeys are registered without auto-repeat).
void Win32PlaybackWatch::Take(const WatchedInput& input) {
  const StopCause cause = takeover_.Take(input);
  if (takeover_.Hotkey1Pressed()) hotkeyPressed_ = true;
  modifierWaits_ = takeover_.Waiting();
  if (const ModifierKeys repeated = takeover_.TakeRepeated()) repeatedModifiers_ |= repeated;
  StopCause none = StopCause::kNone;
  if (cause != StopCause::kNone) cause_.compare_exchange_strong(none, cause);
}

// On the watch's thread. The raw input still queued is taken first: at a run's later group,
// what came in the gap; at its first, what is left of an earlier run, which must not stop
// this one. A run's first group starts the watch: the keys held now, the hotkey that started
// the group among them, with their auto-repeat, are not the user taking over. The thread has
// no window on the screen, so its 255 questions are answered from the key state that the
// system keeps; on the GUI thread each first looked for the window system's events, and
// together they took 1.5 ms, most of what a group cost beside its keys.
DWORD Win32PlaybackWatch::StartWatching(uint32_t span, Hotkey hotkey1, Hotkey hotkey2,
                                        bool goesOn) {
  TakeRawInputBuffer();
  if (goesOn) {
    takeover_.GroupBegins();
    return 0;
  }
  watchedSpan_ = span;
  std::bitset<256> held;
  for (int vk = 1; vk < 256; ++vk) held[vk] = (GetAsyncKeyState(vk) & 0x8000) != 0;
  takeover_.Begin(held, hotkey1, hotkey2);
  hotkeyPressed_ = false;
  modifierWaits_ = false;
  repeatedModifiers_ = 0;
  cause_ = StopCause::kNone;
  return RegisterInput(registration_, watchWindow_, RIDEV_INPUTSINK);
}

// The run goes on while the watch does and its hotkeys are the same; new hotkeys (the Set
// Hotkey dialog's Ok in the middle of a run) start the watch again.
StopCause Win32PlaybackWatch::Begin(Hotkey hotkey1, Hotkey hotkey2) {
  if (!thread_) Start();
  const bool goesOn = watching_ && hotkey1 == hotkey1_ && hotkey2 == hotkey2_;
  watching_ = true;
  hotkey1_ = hotkey1;
  hotkey2_ = hotkey2;
  if (!goesOn) {
    ++span_;
    lookUntil_ = 0;
  }
  if (!watchWindow_) Fail(startError_);
  const WORD modifiers = static_cast<WORD>(hotkey1.modifiers | hotkey2.modifiers << 4);
  const auto error = static_cast<DWORD>(
      SendMessageW(watchWindow_, WM_WATCHON, span_,
                   MAKELPARAM(MAKEWORD(hotkey1.vk, hotkey2.vk), modifiers | (goesOn ? 0x100 : 0))));
  if (error != 0) Fail(WatchError(SystemErrorText(error)));
  return goesOn ? LookedCause() : StopCause::kNone;
}

// Nothing is watched: the next Begin tries again from the start.
void Win32PlaybackWatch::Fail(const std::string& text) {
  watching_ = false;
  throw UserError(text);
}

// While a modifier of a hotkey that the user pressed is down for the system and waits for the
// key after it, the answer waits with it, so that nothing is typed meanwhile; the messages that
// others send are answered while it waits (a target asking for a pasted text among them).
StopCause Win32PlaybackWatch::Cause() {
  StopCause cause = LookOnce();
  if (cause != StopCause::kNone || !modifierWaits_) return cause;
  const uint64_t until = clock_.NowMicros() + kModifierWaitMicros;
  while (modifierWaits_) {
    if (clock_.NowMicros() >= until) {
      StopCause none = StopCause::kNone;
      cause_.compare_exchange_strong(none, StopCause::kKey);
      return cause_;
    }
    clock_.Wait(1);
    cause = LookOnce();
    if (cause != StopCause::kNone) return cause;
  }
  return LookOnce();
}

// The hotkey window's queue is looked at only once the raw input has shown a press of hotkey 1:
// a look is a call into the system that takes 20 us, and a group with no pauses asks between
// every two steps. Which of the two the system makes first, the raw input or the WM_HOTKEY, it
// does not promise: after a press the queue is looked at each millisecond for a while, and a
// press that brings no WM_HOTKEY costs only those looks.
StopCause Win32PlaybackWatch::LookOnce() {
  if (cause_ != StopCause::kNone) return cause_;
  const bool pressed = hotkeyPressed_.exchange(false);
  if (!pressed && lookUntil_ == 0) return cause_;
  const uint64_t now = clock_.NowMicros();
  if (pressed) {
    lookUntil_ = now + kHotkeyLookSpanMicros;
    nextLook_ = now;
  }
  if (now >= lookUntil_) {
    lookUntil_ = 0;
    return cause_;
  }
  if (now < nextLook_) return cause_;
  nextLook_ = now + kHotkeyLookMicros;
  if (HotkeyOneTaken()) cause_ = StopCause::kHotkey;
  return cause_;
}

StopCause Win32PlaybackWatch::FinalCause() {
  SendMessageW(watchWindow_, WM_WATCHTAKE, 0, 0);
  return LookedCause();
}

ModifierKeys Win32PlaybackWatch::HeldModifiers() {
  if (!watchWindow_) return 0;
  return static_cast<ModifierKeys>(SendMessageW(watchWindow_, WM_WATCHHELD, 0, 0));
}

// Once the raw input given so far has been taken: the cause, or hotkey 1's WM_HOTKEY, which
// the system may queue before the press's raw input comes and is looked for once in any
// case. A press whose raw input has come and whose WM_HOTKEY has not is waited for, at most
// the look span: left in the queue, it would turn playback on after the group it stopped.
StopCause Win32PlaybackWatch::LookedCause() {
  if (cause_ != StopCause::kNone || hotkey1_.vk == 0) return cause_;
  if (HotkeyOneTaken()) {
    cause_ = StopCause::kHotkey;
    return cause_;
  }
  for (;;) {
    const StopCause cause = Cause();
    if (cause != StopCause::kNone || lookUntil_ == 0) return cause;
    Sleep(1);
  }
}

void Win32PlaybackWatch::End() {
  if (!watching_) return;
  watching_ = false;
  PostMessageW(watchWindow_, WM_WATCHOFF, span_, 0);
}

bool Win32PlaybackWatch::HotkeyOneTaken() {
  if (!(HIWORD(GetQueueStatus(QS_HOTKEY)) & QS_HOTKEY)) return false;
  std::vector<MSG> others;
  bool taken = false;
  MSG message;
  while (PeekMessageW(&message, hotkeyWindow_, WM_HOTKEY, WM_HOTKEY, PM_REMOVE)) {
    if (!taken && HIWORD(message.lParam) == hotkey1_.vk &&
        (LOWORD(message.lParam) & kHotkeyModifiers) == hotkey1_.modifiers) {
      taken = true;
    } else {
      others.push_back(message);
    }
  }
  for (const MSG& other : others)
    PostMessageW(hotkeyWindow_, WM_HOTKEY, other.wParam, other.lParam);
  return taken;
}
