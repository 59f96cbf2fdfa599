// The two forms of copied steps. Steps of arbitrary cells and widths, written in either form,
// read back exactly, the readable text also after a trip through UTF-16 as the clipboard makes
// it; and arbitrary bytes read as either form are refused (the text with a message naming a
// line), or give steps whose own form reads back as the same steps.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/utf8.h"
#include "group/step_text_form.h"
#include "reading_reference.h"

namespace {

using reference::Check;

constexpr size_t kMaxSteps = 16;
constexpr size_t kMaxFuzzedCellLength = 24;

CopiedSteps WithoutWidths(const CopiedSteps& steps) {
  CopiedSteps plain;
  for (size_t step = 0; step < steps.Count(); ++step) plain.Add(0, steps.StepCells(step));
  return plain;
}

void WrittenAndRead(FuzzedDataProvider& in) {
  CopiedSteps steps;
  while (in.remaining_bytes() > 0 && steps.Count() < kMaxSteps) {
    std::array<std::string, kStepRowCount> texts;
    for (std::string& text : texts) text = in.ConsumeRandomLengthString(kMaxFuzzedCellLength);
    CopiedSteps::Cells cells;
    for (int row = 0; row < kStepRowCount; ++row) cells[row] = texts[row];
    steps.Add(in.ConsumeIntegral<int>(), cells);
  }
  const std::string text = StepsText(steps);
  Check(Utf8OfUtf16<char16_t>(Utf16OfUtf8<char16_t>(text)) == text,
        "the readable form is not valid UTF-8");
  const std::optional<CopiedSteps> fromText = ReadStepsText(text);
  Check(fromText.has_value(), "the readable form is not read as steps");
  Check(*fromText == WithoutWidths(steps), "the readable form reads back other cells");
  Check(ReadStepsBytes(StepsBytes(steps)) == steps, "the private form reads back other steps");
}

void ReadAsText(std::string_view bytes) {
  std::optional<CopiedSteps> steps;
  try {
    steps = ReadStepsText(bytes);
  } catch (const UserError& error) {
    Check(std::string_view(error.what()).substr(0, 5) == "Line ", "a refusal names no line");
    return;
  }
  if (steps) Check(ReadStepsText(StepsText(*steps)) == *steps, "steps read differ when written");
}

void ReadAsBytes(std::string_view bytes) {
  const std::optional<CopiedSteps> steps = ReadStepsBytes(bytes);
  if (steps) Check(ReadStepsBytes(StepsBytes(*steps)) == *steps, "steps read differ when written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
      WrittenAndRead(in);
      break;
    case 1:
      ReadAsText(in.ConsumeRemainingBytesAsString());
      break;
    default:
      ReadAsBytes(in.ConsumeRemainingBytesAsString());
      break;
  }
  return 0;
}
