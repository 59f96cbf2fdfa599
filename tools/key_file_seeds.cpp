// Writes the seed corpus of the keystroke file fuzzer: a few valid files from the writer.
//   src="src/keyfile/key_file.cpp src/platform/font_spec.cpp"
//   g++ -std=c++20 -Isrc tools/key_file_seeds.cpp $src -o build/key_file_seeds
//   build/key_file_seeds tests/fuzz/corpus/key_file_fuzz
#include <array>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "keyfile/key_file.h"
#include "keyfile/string_byte_sink.h"

namespace {

using Column = std::array<std::string, kKeyFileRows>;

struct SeedGroup : KeyFileSource {
  FontSpec font;
  std::string repeatText = "1";
  std::vector<int32_t> widths{86};
  std::vector<Column> cells{Column{}};

  SeedGroup& Step(int32_t width, const Column& column) {
    widths.push_back(width);
    cells.push_back(column);
    return *this;
  }
  SeedGroup& InsertionColumn() { return Step(26, Column{}); }

  FontSpec Font() const override { return font; }
  std::string RepeatText() const override { return repeatText; }
  int32_t ColCount() const override { return static_cast<int32_t>(widths.size()); }
  int32_t ColWidth(int32_t col) const override { return widths[col]; }
  std::string Cell(int32_t col, int32_t row) const override { return cells[col][row]; }
};

void WriteSeed(const std::string& folder, const std::string& name, const SeedGroup& group) {
  StringByteSink sink;
  WriteKeyFile(sink, group, 96);
  std::ofstream(folder + "/" + name, std::ios::binary) << sink.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: key_file_seeds FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];

  WriteSeed(folder, "new_editor.swq", SeedGroup{}.InsertionColumn());

  SeedGroup steps;
  steps.font = FontSpec{"Courier New",
                        -16,
                        0,
                        0x000000FF,
                        FontSpec::kFixedPitch,
                        FontSpec::kBold | FontSpec::kUnderline};
  steps.repeatText = "12345678";
  steps.Step(40, {"A", "65", "1", "0", "0", "100"})
      .Step(120, {"[Text]", "Hello\r\nWorld", "0", "0", "0", "50"})
      .Step(90, {"[Variable]", "100(-5)", "0", "1", "1", "0"})
      .Step(60, {"Page_Up", "33", "0", "0", "0", "2000"})
      .InsertionColumn();
  WriteSeed(folder, "three_kinds_of_step.swq", steps);

  SeedGroup many;
  many.font.name = "Tahoma";
  many.repeatText = "";
  for (char key = 'A'; key <= 'L'; ++key) {
    many.Step(28, {std::string(1, key), std::to_string(key), "0", "0", "0", "10"});
  }
  WriteSeed(folder, "twelve_keys.swq", many.InsertionColumn());
  return 0;
}
