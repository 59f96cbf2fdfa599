/*
 * Watches the application's messages through its hook and runs a form's steps when it newly shows
 * modally.
 */
#include "modal_steps.h"

#include "program_windows.h"

namespace wt {

ModalStepsRunner::ModalStepsRunner(std::initializer_list<ModalSteps*> modals) : modals_(modals) {
  TestApplication().SetMessageHook([this](MSG&, bool&) { Run(); });
  timer_ = SetTimer(nullptr, 0, 20, nullptr);
}

ModalStepsRunner::~ModalStepsRunner() {
  KillTimer(nullptr, timer_);
  TestApplication().SetMessageHook(nullptr);
}

void ModalStepsRunner::Run() {
  for (ModalSteps* modal : modals_) {
    const bool shown = modal->form.IsModal() && modal->form.Visible();
    if (shown && !modal->inside) {
      // Set before the steps run, because they may handle messages and re-enter Run, which would
      // start them again.
      modal->inside = true;
      ++modal->shown;
      if (modal->steps) modal->steps();
    } else if (!shown) {
      modal->inside = false;
    }
  }
}

}  // namespace wt
