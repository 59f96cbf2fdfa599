/*
 * Builds the Playback dialog and carries the options through it. Ask fills the controls, waits in
 * Confirmed and returns options_, which CheckOk sets once CheckPlaybackFields has passed both
 * numbers.
 */
#include "editor/playback_window.h"

#include "ui/application.h"

namespace {

constexpr char kStopCaption[] = "Stop";

void PlacePercent(ui::LabeledEdit& edit, int left, const char* caption, const char* hint) {
  edit.SetBounds(left, 58, 60, 21);
  edit.SetLabelPosition(ui::LabeledEdit::LabelPosition::kAbove);
  edit.SetLabelCaption(caption);
  // Three characters are enough for the highest value of either field, 400 and 100.
  edit.SetMaxLength(3);
  edit.SetHint(hint);
  // The label is a control of its own, so it needs the hint too if the tooltip is to show over the
  // caption.
  edit.EditLabel.SetHint(hint);
}

}  // namespace

TFmPlayback::TFmPlayback()
    : ui::Dialog("TFmPlayback", "Playback", kClientWidth, kClientHeight),
      Bevel1(*this),
      CheckUntilStopped(*this),
      LabeledEditSpeed(*this),
      LabeledEditVariation(*this),
      CheckStopOnFront(*this),
      BtnOk(*this),
      BtnCancel(*this) {
  Layout();
  // The filter judges single keys. CheckOk must still test the whole text, since an empty field or
  // 999 gets past the filter.
  LabeledEditSpeed.OnKeyPress = PercentKeyFilter;
  LabeledEditVariation.OnKeyPress = PercentKeyFilter;
}

void TFmPlayback::Layout() {
  Bevel1.SetShape(ui::Bevel::Shape::kBox);
  Bevel1.SetSize(kClientWidth, 128);
  Bevel1.SetAlign(ui::Alignment::kTop);

  CheckUntilStopped.SetBounds(16, 14, 268, 17);
  CheckUntilStopped.SetCaption("Repeat &until stopped");
  CheckUntilStopped.SetHint("Play on past the repeat times until hotkey 1 pauses the run.");

  PlacePercent(LabeledEditSpeed, 16,
               "Speed, 25 to 400 %:", "200 % halves every pause and hold, 50 % doubles them.");
  PlacePercent(LabeledEditVariation, 152, "Variation, \u00B1 0 to 100 %:",
               "Each pause and hold varies at random by up to this much either way.");

  CheckStopOnFront.SetBounds(16, 94, 268, 17);
  CheckStopOnFront.SetCaption("Stop when another &program comes to the front");
  CheckStopOnFront.SetHint(
      "A window of another program that comes to the front stops the group, as your own key "
      "does; a switch by the group's own Alt or Windows key does not.");

  SetButtonRow(BtnOk, BtnCancel, {.top = 143});
  SetDefaultButton(&BtnOk);
}

std::optional<PlaybackOptions> TFmPlayback::Ask(const PlaybackOptions& options) {
  CheckUntilStopped.SetChecked(options.untilStopped);
  LabeledEditSpeed.SetText(std::to_string(options.speedPercent));
  LabeledEditVariation.SetText(std::to_string(options.variationPercent));
  CheckStopOnFront.SetChecked(options.stopOnFrontChange);
  if (!Confirmed()) return std::nullopt;
  return options_;
}

bool TFmPlayback::CheckOk() {
  const PlaybackCheck check =
      CheckPlaybackFields({CheckUntilStopped.Checked(), LabeledEditSpeed.Text(),
                           LabeledEditVariation.Text(), CheckStopOnFront.Checked()});
  if (check.refused == PlaybackField::kNone) {
    // Set on success alone: a refusal leaves the options of the last accepted Ok in place.
    options_ = check.options;
    return true;
  }
  // With kNone dealt with above, a refusal that is not the speed's is the variation's. A further
  // PlaybackField value would need its own case here.
  ui::LabeledEdit& field =
      check.refused == PlaybackField::kSpeed ? LabeledEditSpeed : LabeledEditVariation;
  ui::Application::Instance().ShowErrorBox(check.message, kStopCaption);
  field.Focus();
  field.SelectAll();
  return false;
}
