// Writes the starting corpus of the keystroke file fuzzer: a few valid files from the writer,
// their text in the fuzzer's code page, Latin-1.
// first_trailer_held_keys.swq beside them is not written here: it was written by the writer
// of the first trailer (version 1), and stays as it is, the sample of what such files hold.
//   src="src/keyfile/key_file.cpp src/base/font_info.cpp"
//   g++ -std=c++20 -Isrc -Itests/support tools/key_file_samples.cpp $src -o build/key_file_samples
//   build/key_file_samples tests/fuzz/corpus/key_file_fuzz
#include <array>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "fake_ansi_code_page.h"
#include "keyfile/key_file.h"
#include "keyfile/string_byte_sink.h"

namespace {

using Column = std::array<std::string, kKeyFileRows>;

struct SampleGroup : KeyFileSource {
  FontInfo font;
  std::string repeatText = "1";
  std::vector<int32_t> widths{86};
  std::vector<Column> cells{Column{}};
  std::vector<std::string> holds{""};
  KeyFileOptions options;

  SampleGroup& Step(int32_t width, const Column& column) {
    widths.push_back(width);
    cells.push_back(column);
    holds.push_back("");
    return *this;
  }
  SampleGroup& InsertionColumn() { return Step(26, Column{}); }

  FontInfo Font() const override { return font; }
  std::string RepeatText() const override { return repeatText; }
  int32_t ColCount() const override { return static_cast<int32_t>(widths.size()); }
  int32_t ColWidth(int32_t col) const override { return widths[col]; }
  std::string Cell(int32_t col, int32_t row) const override { return cells[col][row]; }
  std::string ExtraCell(int32_t col, int32_t row) const override {
    return row == kHoldRow ? holds[col] : "";
  }
  KeyFileOptions Options() const override { return options; }
};

void WriteSample(const std::string& folder, const std::string& name, const SampleGroup& group) {
  StringByteSink sink;
  WriteKeyFile(sink, group, 96, FakeAnsiCodePage());
  std::ofstream(folder + "/" + name, std::ios::binary) << sink.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: key_file_samples FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];

  WriteSample(folder, "new_editor.swq", SampleGroup{}.InsertionColumn());

  SampleGroup steps;
  steps.font = FontInfo{"Courier New",
                        -16,
                        0,
                        0x000000FF,
                        FontInfo::kFixedPitch,
                        FontInfo::kBold | FontInfo::kUnderline};
  steps.repeatText = "12345678";
  steps.Step(40, {"A", "65", "1", "0", "0", "100"})
      .Step(120, {"[Text]", "Hello\r\nWorld", "0", "0", "0", "50"})
      .Step(90, {"[Variable]", "100(-5)", "0", "1", "1", "0"})
      .Step(60, {"Page_Up", "33", "0", "0", "0", "2000"})
      .InsertionColumn();
  WriteSample(folder, "three_kinds_of_step.swq", steps);

  SampleGroup many;
  many.font.name = "Tahoma";
  many.repeatText = "";
  for (char key = 'A'; key <= 'L'; ++key) {
    many.Step(28, {std::string(1, key), std::to_string(key), "0", "0", "0", "10"});
  }
  WriteSample(folder, "twelve_keys.swq", many.InsertionColumn());

  // Files with the sectioned trailer: holds on some steps and the keys sent as scan codes; the
  // scan codes alone, with only the options section; a long hold text on the insertion column.
  SampleGroup held;
  held.Step(30, {"W", "87", "0", "0", "0", "0"})
      .Step(30, {"Space", "32", "0", "1", "0", "20"})
      .Step(30, {"[Text]", "go", "0", "0", "0", "0"})
      .InsertionColumn();
  held.holds = {"", "200", "0", "50", ""};
  held.options.scanCodes = true;
  WriteSample(folder, "held_keys_scan_codes.swq", held);

  SampleGroup scanCodes;
  scanCodes.Step(40, {"A", "65", "0", "0", "0", "10"}).InsertionColumn();
  scanCodes.options.scanCodes = true;
  WriteSample(folder, "scan_codes_only.swq", scanCodes);

  SampleGroup lastHold;
  lastHold.Step(40, {"B", "66", "0", "0", "0", "10"}).InsertionColumn();
  lastHold.holds = {"", "", "1000\r\n1000"};
  WriteSample(folder, "hold_on_insertion_column.swq", lastHold);

  // Text beyond ASCII: all of it in the code page, which needs no trailer; and texts and a face
  // name that the code page cannot hold, kept in the trailer beside their ANSI forms.
  SampleGroup latin;
  latin.font.name = "Café Sans";
  latin.Step(60, {"[Text]", "Grüße, à bientôt", "0", "0", "0", "0"})
      .Step(30, {"É", "201", "1", "0", "0", "10"})
      .InsertionColumn();
  WriteSample(folder, "texts_of_the_code_page.swq", latin);

  SampleGroup lost;
  lost.font.name = "Ωmega Sans";
  lost.Step(60, {"[Text]", "日本語?\r\nčeština", "0", "0", "0", "0"})
      .Step(30, {"Ω", "87", "0", "0", "0", "10"})
      .Step(60, {"[Text]", "Grüße", "0", "0", "0", "0"})
      .InsertionColumn();
  lost.holds = {"", "", "100", "", ""};
  WriteSample(folder, "texts_the_code_page_lacks.swq", lost);
  return 0;
}
