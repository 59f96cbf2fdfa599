// Puts a text on the clipboard as another program does, with the plain clipboard calls, and
// ends: a text in the steps' readable form as CF_UNICODETEXT, or with the argument "ansi" the
// text "Gr\xFC\xDF" "e" in Windows-1252 as CF_TEXT alone. Signals
// "StrokewrightClipboardWritten" once the clipboard holds it.
#include <windows.h>

#include <cstring>
#include <cwchar>

namespace {

bool Put(UINT format, const void* data, size_t size, HWND owner) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  void* p = memory ? GlobalLock(memory) : nullptr;
  if (!p) return false;
  std::memcpy(p, data, size);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  const bool put = SetClipboardData(format, memory) != nullptr;
  CloseClipboard();
  if (!put) GlobalFree(memory);
  return put;
}

}  // namespace

int main(int argc, char** argv) {
  HANDLE written = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightClipboardWritten");
  HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  if (!written || !owner) return 1;
  bool put = false;
  if (argc > 1 && std::strcmp(argv[1], "ansi") == 0) {
    const char text[] =
        "Gr\xFC\xDF"
        "e";
    put = Put(CF_TEXT, text, sizeof text, owner);
  } else {
    const wchar_t text[] =
        L"Strokewright steps 1\r\n[Text] \"Gr\u00FC\u00DFe \U0001F600\" type\r\n";
    put = Put(CF_UNICODETEXT, text, sizeof text, owner);
  }
  DestroyWindow(owner);
  if (!put) return 1;
  SetEvent(written);
  CloseHandle(written);
  return 0;
}
