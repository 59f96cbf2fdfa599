// A text of the step table: a key name or a text step's text, owned and copied with its step.
// It takes 16 bytes, half a std::string on a 64-bit build, and holds up to 12 bytes in place:
// a long group's table is mostly one-letter key names and empty texts, and at 100,000 steps
// the table's size, not the work of filling it, decided how long a compile took.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "base/small_copy.h"

class StepText {
 public:
  StepText() noexcept = default;
  StepText(std::string_view text) { Assign(text); }
  StepText(const char* text) : StepText(std::string_view(text)) {}
  StepText(const std::string& text) : StepText(std::string_view(text)) {}
  StepText(const StepText& other) : StepText(other.View()) {}
  StepText(StepText&& other) noexcept : size_(other.size_) {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    other.size_ = 0;
  }
  StepText& operator=(StepText other) noexcept {
    Swap(other);
    return *this;
  }
  StepText& operator=(std::string_view text) {
    StepText copy(text);
    Swap(copy);
    return *this;
  }
  StepText& operator=(const std::string& text) { return *this = std::string_view(text); }
  StepText& operator=(const char* text) { return *this = std::string_view(text); }
  ~StepText() {
    if (!Inline()) delete[] Heap();
  }

  std::string_view View() const { return {Data(), size_}; }
  operator std::string_view() const { return View(); }
  std::string String() const { return std::string(View()); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The bytes, to change them in place (never their number).
  char* Data() { return Inline() ? bytes_ : Heap(); }
  const char* Data() const { return Inline() ? bytes_ : Heap(); }

  friend bool operator==(const StepText& a, const StepText& b) { return a.View() == b.View(); }
  friend bool operator==(const StepText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const StepText& a, const char* b) { return a.View() == b; }
  friend bool operator==(const StepText& a, const std::string& b) { return a.View() == b; }

 private:
  static constexpr size_t kInlineSize = 12;

  bool Inline() const { return size_ <= kInlineSize; }
  // A longer text's bytes are on the heap, and bytes_ holds their address: kept as bytes, not
  // as a pointer member, so that the class needs no more than 4-byte alignment.
  char* Heap() const {
    char* heap;
    std::memcpy(&heap, bytes_, sizeof heap);
    return heap;
  }
  void Assign(std::string_view text) {
    size_ = static_cast<uint32_t>(text.size());
    if (Inline()) {
      CopySmall(bytes_, text.data(), size_);
      return;
    }
    char* const heap = new char[size_];
    std::memcpy(heap, text.data(), size_);
    std::memcpy(bytes_, &heap, sizeof heap);
  }
  void Swap(StepText& other) noexcept {
    std::swap(bytes_, other.bytes_);
    std::swap(size_, other.size_);
  }

  static_assert(sizeof(char*) <= kInlineSize);
  char bytes_[kInlineSize] = {};
  uint32_t size_ = 0;
};
