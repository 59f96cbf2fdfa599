// Fills the Set Variable dialog's fields with arbitrary text and checks its OK against the
// dialog's rules as reading_reference.h reads numbers: which field is refused, in which order,
// and the variable text built when none is. An accepted text is then compiled, and must read
// back as the start value and the signed step that the dialog accepted. The key filters are
// checked on every byte of the input too.
#include <cstdint>
#include <string>
#include <string_view>

#include "playback/group_compiler.h"
#include "editor/var_text.h"
#include "reading_reference.h"

namespace {

using reference::Check;

constexpr int64_t kLargestStart = 2147483647;

// The fields are single-line edits, which cannot hold a line break: the input's first byte
// picks the direction and its lines after that are the start, Increase and Decrease texts.
VarFields FieldsOf(std::string_view bytes) {
  VarFields fields;
  if (bytes.empty()) return fields;
  fields.increase = (bytes[0] & 1) != 0;
  bytes.remove_prefix(1);
  std::string* texts[] = {&fields.start, &fields.incText, &fields.decText};
  for (std::string* text : texts) {
    const size_t end = bytes.find('\n');
    *text = std::string(bytes.substr(0, end));
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }
  return fields;
}

void CheckFilters(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789";
  for (const char byte : bytes) {
    const char32_t typed = static_cast<unsigned char>(byte);
    const bool digit = kDigits.find(byte) != std::string_view::npos;
    char32_t start = typed;
    StartKeyFilter(start);
    Check(start == (digit || typed == '\b' || typed == '-' ? typed : 0), "the start filter");
    char32_t step = typed;
    StepKeyFilter(step);
    Check(step == (digit || typed == '\b' ? typed : 0), "the step filter");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckFilters(bytes);

  const VarFields fields = FieldsOf(bytes);
  const VarCheck check = CheckVarFields(fields);
  const auto start = reference::SignedText(fields.start, 64);
  const std::string& stepText = fields.increase ? fields.incText : fields.decText;
  if (!start || *start < -kLargestStart || *start > kLargestStart) {
    Check(check.refused == VarField::kStart, "a start out of range or unreadable passes");
  } else if (stepText.empty()) {
    Check(check.refused == (fields.increase ? VarField::kInc : VarField::kDec),
          "an empty step of the chosen direction passes");
  } else {
    Check(check.refused == VarField::kNone, "valid fields refused");
  }
  if (check.refused != VarField::kNone) {
    Check(check.varText.empty(), "a refusal builds no variable text");
    return 0;
  }
  const std::string sign = fields.increase ? "" : "-";
  Check(check.varText == fields.start + "(" + sign + stepText + ")", "the variable text");

  reference::BareGrid bare;
  bare.grid.SetColCount(3);
  bare.grid.SetCell(1, KeystrokeGrid::kKeyNameRow, "[Variable]");
  bare.grid.SetCell(1, KeystrokeGrid::kKeyValueRow, check.varText);
  const TKeyInfo step = CompileGroup(bare.grid.Document()).at(1);
  Check(step.Kind == StepKind::kVariable && step.KeyName == "[VARIABLE]" && step.KeyValue == 0,
        "a variable step");
  Check(step.VarValue == *start, "the compiled start differs from the accepted one");
  const int64_t signedStep = reference::SignedText(sign + stepText, 64).value_or(0);
  Check(step.VarStep == reference::Low32Signed(signedStep), "the compiled step");
  return 0;
}
