// B5: reading and compiling a keystroke file of many steps, from its bytes on disk to the
// step table, over reading the same bytes into memory. Native, built for speed.
//   read_bench FOLDER STEPS PAIRS
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "bench_timing.h"
#include "keyfile/group_key_file.h"
#include "editor/keystroke_grid.h"
#include "fake_key_file_grid.h"
#include "playback/group_compiler.h"
#include "keyfile/memory_byte_source.h"
#include "keyfile/string_byte_sink.h"

namespace {

constexpr int kPixelsPerInch = 96;

class FixedMeasure : public TextMeasure {
 public:
  int LineWidth(const FontInfo&, const std::string& line) override {
    return 7 * static_cast<int>(line.size());
  }
};

class NoKeysDown : public KeyboardState {
 public:
  int16_t GetKeyState(uint8_t) override { return 0; }
  KeyStates GetKeyboardState() override { return {}; }
  int ToAscii(uint8_t, uint32_t, const KeyStates&, std::string&) override { return 0; }
};

void WriteSteps(const std::string& path, int steps) {
  FakeKeyFileGrid source;
  for (int i = 0; i < steps; ++i) {
    const char key = static_cast<char>('A' + i % 26);
    source.AddStep(26, {std::string(1, key), std::to_string(key), "0", i % 7 ? "0" : "1", "0",
                        std::to_string(i % 3)});
  }
  StringByteSink sink;
  WriteKeyFile(sink, source, kPixelsPerInch);
  const std::string& bytes = sink.Bytes();
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("cannot open " + path);
  std::string bytes;
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  std::fclose(file);
  return bytes;
}

double Milliseconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 4) throw std::runtime_error("usage: read_bench FOLDER STEPS PAIRS");
  const std::string path = std::string(argv[1]) + "/steps.kst";
  const int steps = std::stoi(argv[2]);
  WriteSteps(path, steps);

  FixedMeasure measure;
  NoKeysDown keyboard;
  size_t checksum = 0;
  bench::Interleave(
      "B5 reading", std::stoi(argv[3]), "ms",
      [&] {
        const auto start = std::chrono::steady_clock::now();
        const std::string bytes = ReadBytes(path);
        KeystrokeGrid grid(measure, keyboard);
        GroupKeyFile target(grid.Document());
        MemoryByteSource in(bytes);
        if (!ReadKeyFile(in, target, kPixelsPerInch)) throw std::runtime_error("not a key file");
        const TKeyInfos table = CompileGroup(grid.Document());
        const double figure = Milliseconds(start);
        // One element per column: the title column, the steps and the insertion column.
        if (table.size() != static_cast<size_t>(steps) + 2)
          throw std::runtime_error("compiled " + std::to_string(table.size()) + " columns");
        return figure;
      },
      [&] {
        const auto start = std::chrono::steady_clock::now();
        const std::string bytes = ReadBytes(path);
        const double figure = Milliseconds(start);
        checksum += bytes.size();
        return figure;
      });
  return checksum > 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "read_bench: %s\n", error.what());
  return 1;
}
