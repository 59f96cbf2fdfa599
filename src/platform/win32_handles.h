// The traits of the kernel's handles for UniqueHandle: most are null when there is none; a
// file's is INVALID_HANDLE_VALUE, as CreateFile gives it.
#pragma once

#include <windows.h>

#include "base/unique_handle.h"

struct KernelHandleTraits {
  using Handle = HANDLE;
  static constexpr Handle Invalid() { return nullptr; }
  static void Close(Handle handle) { CloseHandle(handle); }
};
using KernelHandle = UniqueHandle<KernelHandleTraits>;

struct FileHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { CloseHandle(handle); }
};
using FileHandle = UniqueHandle<FileHandleTraits>;

struct WindowHandleTraits {
  using Handle = HWND;
  static constexpr Handle Invalid() { return nullptr; }
  static void Close(Handle handle) { DestroyWindow(handle); }
};
using WindowHandle = UniqueHandle<WindowHandleTraits>;

struct RegistryKeyTraits {
  using Handle = HKEY;
  static constexpr Handle Invalid() { return nullptr; }
  static void Close(Handle handle) { RegCloseKey(handle); }
};
