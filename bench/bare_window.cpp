// B2's reference: a bare window program that imports the same DLLs as the program, with the
// program's manifest (bare_window.rc), shows one window and ends when it is closed.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <uxtheme.h>

namespace {

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// One function of each DLL the program imports, so that the loader maps the same DLLs. The
// entries are volatile: a constant array would be folded away with the imports it names.
const void* volatile kImports[] = {
    reinterpret_cast<const void*>(&InitCommonControlsEx),
    reinterpret_cast<const void*>(&timeBeginPeriod),
    reinterpret_cast<const void*>(&CreateFontA),
    reinterpret_cast<const void*>(&DragAcceptFiles),
    reinterpret_cast<const void*>(&RegOpenKeyExA),
    reinterpret_cast<const void*>(&OpenThemeData),
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  if (!kImports[0]) return 1;
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "StrokewrightBareWindow";
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, "Bare window", WS_POPUP,
                                100, 100, 261, 186, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
