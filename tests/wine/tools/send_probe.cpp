// Measures how long a window of another process takes to answer a sent message. Started with
// the window's handle in hexadecimal, it signals "StrokewrightProbeReady", waits for
// "StrokewrightProbeSend", sends WM_NULL with SendMessageTimeout, and ends with the time the
// answer took in milliseconds as its exit code (100000 when no answer came within 10 s).
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  HWND target = reinterpret_cast<HWND>(std::strtoull(argv[1], nullptr, 16));
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightProbeReady");
  HANDLE send = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightProbeSend");
  if (!ready || !send) return 1;
  SetEvent(ready);
  if (WaitForSingleObject(send, 30000) != WAIT_OBJECT_0) return 1;
  const ULONGLONG start = GetTickCount64();
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(target, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result)) return 100000;
  return static_cast<int>(GetTickCount64() - start);
}
