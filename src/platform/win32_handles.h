// The kernel's and the window manager's handles for UniqueHandle: most are null when there is
// none; a file's is INVALID_HANDLE_VALUE, as CreateFile gives it.
#pragma once

#include <windows.h>

#include "base/unique_handle.h"

using KernelHandle = UniqueHandle<NullHandleTraits<HANDLE, &CloseHandle>>;
using WindowHandle = UniqueHandle<NullHandleTraits<HWND, &DestroyWindow>>;
using RegistryKeyHandle = UniqueHandle<NullHandleTraits<HKEY, &RegCloseKey>>;

struct FileHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { CloseHandle(handle); }
};
using FileHandle = UniqueHandle<FileHandleTraits>;
