// Values found for texts, kept so that the same text is not measured twice: a list sorted by
// text and searched by halving. The caches are small, and a hash table brought its library
// code, some 4 KB, into the program for them.
#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

template <typename Value>
class KeptValues {
 public:
  // Once full, the list starts again empty.
  explicit KeptValues(size_t capacity) : capacity_(capacity) {}

  // The value kept for key, or null.
  const Value* Find(std::string_view key) const {
    const auto at = LowerBound(key);
    return at != entries_.end() && at->first == key ? &at->second : nullptr;
  }

  const Value& Keep(std::string key, Value value) {
    if (entries_.size() >= capacity_) entries_.clear();
    const auto at = LowerBound(key);
    return entries_.insert(at, {std::move(key), std::move(value)})->second;
  }

  void Clear() { entries_.clear(); }

 private:
  using Entry = std::pair<std::string, Value>;

  typename std::vector<Entry>::const_iterator LowerBound(std::string_view key) const {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const Entry& entry, std::string_view k) { return entry.first < k; });
  }

  size_t capacity_;
  std::vector<Entry> entries_;
};

#ifdef _WIN32
// The sizes of texts are what the labels and the text measure keep: that instance is made once,
// in kept_values.cpp, rather than in each file that keeps them. The class itself is portable and
// tested natively.
extern template class KeptValues<SIZE>;
#endif

}  // namespace ui
