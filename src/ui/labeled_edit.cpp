#include "ui/labeled_edit.h"

#include <cctype>

namespace ui {

LabeledEdit::LabeledEdit(CustomControl& parent) : Edit(parent), EditLabel(parent) {}

void LabeledEdit::SetLabelCaption(const std::string& caption) {
  EditLabel.SetCaption(caption);
  PlaceLabel();
}

void LabeledEdit::SetLabelPosition(LabelPosition position) {
  labelPosition_ = position;
  PlaceLabel();
}

bool LabeledEdit::IsAccessKey(char key) const {
  const std::string& caption = EditLabel.Caption();
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const auto wanted = static_cast<unsigned char>(caption[i + 1]);
    return std::toupper(wanted) == std::toupper(static_cast<unsigned char>(key));
  }
  return false;
}

void LabeledEdit::Changed(Change change) {
  Edit::Changed(change);
  if (change == Change::kBounds) PlaceLabel();
  if (change == Change::kVisible) EditLabel.SetVisible(Visible());
}

void LabeledEdit::PlaceLabel() {
  if (labelPosition_ == LabelPosition::kAbove) {
    EditLabel.SetPosition(Left(), Top() - EditLabel.Height() - kLabelSpacing);
    return;
  }
  EditLabel.SetPosition(Left() - EditLabel.Width() - kLabelSpacing,
                        Top() + (Height() - EditLabel.Height()) / 2);
}

}  // namespace ui
