/*
 * Runs a window on a thread of its own whose procedure records key-downs and characters under one
 * mutex, while the test's thread takes copies under the same mutex. The constructor starts the
 * thread and waits up to ten seconds for word that window creation is over. A key-down goes from
 * the message loop through Procedure to Arrived, which logs it and, if an injection is armed for
 * that key, sends it from there. Destruction closes the window, which ends the loop, and then
 * joins the thread.
 */
#include "key_log_target.h"

#include <utility>

#include "wine_support.h"

namespace wt {

namespace {

constexpr char kClass[] = "StrokewrightKeyLogTarget";

// Ticks over frequency are seconds, so 1e6 makes them microseconds: 25,000 ticks at 10,000,000 per
// second give 2,500.
double MicrosSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now;
  LARGE_INTEGER frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return 1e6 * static_cast<double>(now.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

}  // namespace

INPUT KeyInput(BYTE vk, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

KeyLogTarget::KeyLogTarget(bool menuBar)
    : menuBar_(menuBar), ready_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  thread_ = std::thread([this] { Run(); });
  WaitForSingleObject(ready_, 10000);
}

KeyLogTarget::~KeyLogTarget() {
  // Only the owning thread may destroy a window, so the close is posted. Default handling destroys
  // the window, WM_DESTROY posts the quit message, and the loop's end lets join return.
  if (window_) PostMessageA(window_, WM_CLOSE, 0, 0);
  thread_.join();
  CloseHandle(ready_);
}

void KeyLogTarget::Run() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kClass;
  // For a second target in the process this call fails, and the class registered by the first one
  // serves.
  RegisterClassA(&windowClass);
  HMENU menu = nullptr;
  if (menuBar_) {
    menu = CreateMenu();
    AppendMenuA(menu, MF_STRING, 1, "&File");
  }
  window_ = CreateWindowExA(0, kClass, "Key log", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
                            200, nullptr, menu, windowClass.hInstance, this);
  // Set even when creation failed, so that the constructor need not sit out its full wait; Ready()
  // then answers false.
  SetEvent(ready_);
  if (!window_) return;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

LRESULT CALLBACK KeyLogTarget::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The object's pointer travels in the creation parameters. Messages that come before this one
  // find no user data, hence the null checks of self.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<KeyLogTarget*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  const bool systemKeysTheirWay = self && self->menuBar_;
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (self) self->Arrived(static_cast<BYTE>(wParam));
      // Passing the key on to DefWindowProcA is what leads to SC_KEYMENU; without a menu bar it
      // ends here.
      if (message == WM_SYSKEYDOWN && systemKeysTheirWay) break;
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (message == WM_SYSKEYUP && systemKeysTheirWay) break;
      return 0;
    case WM_CHAR:
      if (self) self->Typed(static_cast<char>(wParam));
      return 0;
    case WM_SYSCOMMAND:
      // The bar's activation by the keyboard is counted; the menu stays closed, so that no
      // menu loop takes the keys that follow.
      if ((wParam & 0xFFF0) == SC_KEYMENU) {
        if (self) {
          const std::lock_guard<std::mutex> lock(self->mutex_);
          ++self->menuActivations_;
        }
        return 0;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// The wait for a pending injection spins on the clock: a Sleep would come back up to a
// scheduler tick late.
void KeyLogTarget::Arrived(BYTE vk) {
  LARGE_INTEGER arrival;
  QueryPerformanceCounter(&arrival);
  std::optional<Pending> due;
  // GetKeyState gives the state as of the message being handled, not the keyboard's present one,
  // and is negative while the key is down.
  const LoggedKey logged{vk, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0,
                         GetKeyState(VK_MENU) < 0};
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    keys_.push_back(logged);
    lastArrival_ = arrival;
    // Taking the injection out makes it fire once, so an auto-repeat of vk cannot send it again;
    // other keys leave it armed.
    if (pending_ && pending_->vk == vk) due = std::exchange(pending_, std::nullopt);
  }
  if (!due) return;
  // The mutex is free during the spin, so the test's thread can still read the log.
  while (MicrosSince(arrival) < due->delayMicros) {
  }
  SendInput(static_cast<UINT>(due->inputs.size()), due->inputs.data(), sizeof(INPUT));
  const std::lock_guard<std::mutex> lock(mutex_);
  fired_ = true;
}

bool KeyLogTarget::Focus() const {
  SetForegroundWindow(window_);
  SetFocus(window_);
  return WaitFor([&] { return GetForegroundWindow() == window_; });
}

void KeyLogTarget::Typed(char ch) {
  const std::lock_guard<std::mutex> lock(mutex_);
  typed_ += ch;
}

std::vector<BYTE> KeyLogTarget::Keys() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::vector<BYTE> keys;
  for (const LoggedKey& key : keys_) keys.push_back(key.vk);
  return keys;
}

std::vector<LoggedKey> KeyLogTarget::LoggedKeys() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return keys_;
}

std::string KeyLogTarget::Typed() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return typed_;
}

int KeyLogTarget::MenuActivations() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return menuActivations_;
}

void KeyLogTarget::Clear() {
  const std::lock_guard<std::mutex> lock(mutex_);
  keys_.clear();
  typed_.clear();
  menuActivations_ = 0;
}

// Replaces an injection still waiting, and resets fired_ so that Fired() answers for this one.
void KeyLogTarget::InjectAfter(BYTE vk, double delayMicros, std::vector<INPUT> inputs) {
  const std::lock_guard<std::mutex> lock(mutex_);
  pending_ = Pending{vk, delayMicros, std::move(inputs)};
  fired_ = false;
}

bool KeyLogTarget::Fired() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return fired_;
}

// Before the first key this succeeds at once. Clear() leaves lastArrival_ alone, so a key already
// cleared from the log still counts towards the quiet time.
bool KeyLogTarget::WaitQuiet(int quietMs, int timeoutMs) const {
  return WaitFor(
      [&] {
        const std::lock_guard<std::mutex> lock(mutex_);
        return lastArrival_.QuadPart == 0 || MicrosSince(lastArrival_) >= quietMs * 1000.0;
      },
      std::chrono::milliseconds(timeoutMs));
}

}  // namespace wt
