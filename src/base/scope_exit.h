// Runs a function when the scope that made it ends, by return or by exception, unless it was
// dismissed first: the undo of a step that holds only while the scope lasts.
#pragma once

#include <utility>

template <class Function>
class ScopeExit {
 public:
  explicit ScopeExit(Function function) : function_(std::move(function)) {}
  ~ScopeExit() {
    if (armed_) function_();
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  // The scope's work is done and stays: the function will not run.
  void Dismiss() { armed_ = false; }

 private:
  Function function_;
  bool armed_ = true;
};
