#include "ui/labeled_edit.h"

#include "ui/access_key.h"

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
  return IsAccessKeyOf(EditLabel.Caption(), key);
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
