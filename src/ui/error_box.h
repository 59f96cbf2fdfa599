// The application's error box behind the port through which the logic refuses input.
#pragma once

#include <string>

#include "platform/message_box_port.h"
#include "ui/application.h"

namespace ui {

class ErrorBox : public MessageBoxPort {
 public:
  void ShowError(const std::string& text, const std::string& caption) override {
    Application::Instance().ShowErrorBox(text, caption);
  }
};

}  // namespace ui
