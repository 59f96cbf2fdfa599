// The Playback dialog FmPlayback, opened from the editor: the group's playback options, each
// with a tooltip. Repeat until stopped; the speed of the pauses and holds (25 to 400 %); their
// random variation (0 to 100 %); and the stop when another program's window comes to the front.
// Both numbers take digits alone as they are typed, and Ok refuses one out of range with a
// message and the focus on its field, its text selected, never clamping it. Asked with the
// group's options, it answers the options of its fields on Ok; Enter presses Ok.
#pragma once

#include <optional>
#include <string>

#include "editor/playback_fields.h"
#include "group/playback_options.h"
#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/dialog.h"
#include "ui/labeled_edit.h"

class TFmPlayback : public ui::Dialog {
 public:
  static constexpr int kClientWidth = 300;
  static constexpr int kClientHeight = 177;

  TFmPlayback();

  // Shows the dialog modally with the fields showing options. The fields' options on Ok;
  // nothing on Cancel or the close box.
  std::optional<PlaybackOptions> Ask(const PlaybackOptions& options);

  // In tab order.
  ui::Bevel Bevel1;
  ui::CheckBox CheckUntilStopped;
  ui::LabeledEdit LabeledEditSpeed;
  ui::LabeledEdit LabeledEditVariation;
  ui::CheckBox CheckStopOnFront;
  ui::Button BtnOk;
  ui::Button BtnCancel;

 private:
  void Layout();
  bool CheckOk() override;

  PlaybackOptions options_;
};
