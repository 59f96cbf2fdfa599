// B5: reading and compiling a keystroke file of many steps, from its bytes on disk to the
// step table, over reading the same bytes into memory. Native, built for speed.
//   read_bench FOLDER STEPS PAIRS
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "bench_timing.h"
#include "keyfile/group_key_file.h"
#include "editor/keystroke_grid.h"
#include "fake_ansi_code_page.h"
#include "fake_key_file_grid.h"
#include "playback/group_compiler.h"
#include "keyfile/string_byte_sink.h"

namespace {

constexpr int kPixelsPerInch = 96;
const FakeAnsiCodePage kAnsi;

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
  int ToUnicode(uint8_t, uint32_t, const KeyStates&, std::string&) override { return 0; }
};

void WriteSteps(const std::string& path, int steps) {
  FakeKeyFileGrid source;
  for (int i = 0; i < steps; ++i) {
    const char key = static_cast<char>('A' + i % 26);
    source.AddStep(26, {std::string(1, key), std::to_string(key), "0", i % 7 ? "0" : "1", "0",
                        std::to_string(i % 3)});
  }
  StringByteSink sink;
  WriteKeyFile(sink, source, kPixelsPerInch, kAnsi);
  const std::string& bytes = sink.Bytes();
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file as the program reads it: the reader asks for a block at a time, straight from the
// file, with no copy of the whole file in memory first.
class StdioByteSource : public ByteSource {
 public:
  explicit StdioByteSource(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
    if (!file_) throw std::runtime_error("cannot open " + path);
    std::fseek(file_, 0, SEEK_END);
    remaining_ = static_cast<uint64_t>(std::ftell(file_));
    std::fseek(file_, 0, SEEK_SET);
  }
  StdioByteSource(const StdioByteSource&) = delete;
  StdioByteSource& operator=(const StdioByteSource&) = delete;
  ~StdioByteSource() override { std::fclose(file_); }

  size_t Read(char* buffer, size_t count) override {
    const size_t got = std::fread(buffer, 1, count, file_);
    remaining_ -= got;
    return got;
  }
  uint64_t Remaining() const override { return remaining_; }

 private:
  std::FILE* file_;
  uint64_t remaining_ = 0;
};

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
  // Memory freed stays with the process: otherwise glibc gives a large block back to the
  // system, or not, by thresholds that move with the sizes freed before, and the next pair
  // pays the kernel for fresh pages or does not. A table 40 % smaller made both sides slower
  // that way, the raw read four times.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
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
        KeystrokeGrid grid(measure, keyboard);
        GroupKeyFile target(grid.Document());
        StdioByteSource in(path);
        if (!ReadKeyFile(in, target, kPixelsPerInch, kAnsi))
          throw std::runtime_error("not a key file");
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
