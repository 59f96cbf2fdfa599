// Compiled steps for playback tests, native and under Wine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playback/run_state.h"
#include "step_text_print.h"

inline TKeyInfo KeyStep(uint8_t vk, int32_t time = 0, bool shift = false, bool ctrl = false,
                        bool alt = false) {
  TKeyInfo s;
  s.KeyName = "K";
  s.KeyValue = vk;
  s.ShiftKey = shift;
  s.CtrlKey = ctrl;
  s.AltKey = alt;
  s.Time = time;
  return s;
}

inline TKeyInfo TextStep(const std::string& text, int32_t time = 0) {
  TKeyInfo s;
  s.Kind = StepKind::kText;
  s.KeyName = "[TEXT]";
  s.Text = text;
  s.Time = time;
  return s;
}

inline TKeyInfo VarStep(int64_t value, int32_t step) {
  TKeyInfo s;
  s.Kind = StepKind::kVariable;
  s.KeyName = "[VARIABLE]";
  s.VarValue = value;
  s.VarStep = step;
  return s;
}

// A compiled group as the editor makes it: the title column, the steps, and the empty
// insertion column.
inline TKeyInfos Group(const std::vector<TKeyInfo>& steps) {
  TKeyInfos table{TKeyInfo{}};
  table.insert(table.end(), steps.begin(), steps.end());
  table.push_back(TKeyInfo{});
  return table;
}
