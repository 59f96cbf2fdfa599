// A test's steps run inside the modal loops of the program's forms: each time one of the forms
// is shown modally, its steps run once inside its loop, as the user's actions in it. A timer
// wakes the loops while nothing else comes.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "ui/form.h"

namespace wt {

// A modal window of the test and what the user does in it once it is shown.
struct ModalSteps {
  ui::Form& form;
  std::function<void()> steps;
  // How many times the form has been shown modally.
  int shown = 0;
  bool inside = false;
};

// Runs the steps through the test application's message hook while it exists. The steps
// must outlive it.
class ModalStepsRunner {
 public:
  explicit ModalStepsRunner(std::initializer_list<ModalSteps*> modals);
  ~ModalStepsRunner();
  ModalStepsRunner(const ModalStepsRunner&) = delete;
  ModalStepsRunner& operator=(const ModalStepsRunner&) = delete;

 private:
  void Run();

  std::vector<ModalSteps*> modals_;
  UINT_PTR timer_ = 0;
};

}  // namespace wt
