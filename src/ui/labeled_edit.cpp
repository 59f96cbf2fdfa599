/*
 * Keeps a label beside its edit field: a new caption, side, bounds or scale ends in PlaceLabel,
 * which works from both controls' current sizes.
 */
#include "ui/labeled_edit.h"

#include "ui/access_key.h"

namespace ui {

LabeledEdit::LabeledEdit(CustomControl& parent) : Edit(parent), EditLabel(parent) {}

void LabeledEdit::SetLabelCaption(const std::string& caption) {
  EditLabel.SetCaption(caption);
  // The label's left edge depends on its width, so a new caption needs a new place.
  PlaceLabel();
}

LabeledEdit::~LabeledEdit() = default;

void LabeledEdit::SetLabelPosition(LabelPosition position) {
  labelPosition_ = position;
  PlaceLabel();
}

bool LabeledEdit::IsAccessKey(char32_t key) const {
  return IsAccessKeyOf(EditLabel.Caption(), key);
}

void LabeledEdit::Changed(Change change) {
  Edit::Changed(change);
  if (change == Change::kBounds) PlaceLabel();
  if (change == Change::kVisible) EditLabel.SetVisible(Visible());
}

void LabeledEdit::DpiChanged() {
  Edit::DpiChanged();
  PlaceLabel();
}

void LabeledEdit::PlaceLabel() {
  const int spacing = Scale(kLabelSpacing);
  const int width = EditLabel.Width();
  const int height = EditLabel.Height();
  if (labelPosition_ == LabelPosition::kAbove) {
    EditLabel.SetPixelBounds(Left(), Top() - height - spacing, width, height);
    return;
  }
  // A field at top 100 and 21 high puts a label 13 high at 100 + (21 - 13) / 2 = 104.
  EditLabel.SetPixelBounds(Left() - width - spacing, Top() + (Height() - height) / 2, width,
                           height);
}

}  // namespace ui
