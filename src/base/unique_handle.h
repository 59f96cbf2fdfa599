// The one owner of a system handle: it closes the handle when it goes, and moves but never
// copies. What a handle is, how it closes and which value means none come from Traits:
//   struct Traits {
//     using Handle = ...;
//     static constexpr Handle Invalid() { ... }  // the value that owns nothing
//     static void Close(Handle handle);          // called for every other value
//   };
// NullHandleTraits serves the handles that are null when there is none; the Win32 handles'
// traits live beside the code that opens them (platform/win32_handles.h, ui/gdi_object.h).
#pragma once

#include <utility>

template <class Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  ~UniqueHandle() { Reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != Traits::Invalid(); }

  // Closes the handle owned so far, if any, and owns handle instead.
  void Reset(Handle handle = Traits::Invalid()) {
    if (handle_ != Traits::Invalid()) Traits::Close(handle_);
    handle_ = handle;
  }
  // Gives the handle up without closing it: the caller, or the system, owns it now.
  Handle Release() { return std::exchange(handle_, Traits::Invalid()); }

 private:
  Handle handle_ = Traits::Invalid();
};

// A handle that is null when there is none, closed by the function close.
template <class H, auto close>
struct NullHandleTraits {
  using Handle = H;
  static constexpr Handle Invalid() { return nullptr; }
  static void Close(Handle handle) { close(handle); }
};
