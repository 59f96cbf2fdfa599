// B5: reading and compiling a keystroke file of many steps, from its bytes on disk to the
// step table, over reading the same bytes into memory. B13: the group document's undo history
// on a group of GROUP_STEPS steps, and pasting 10,000 steps into a group from their readable
// text and from their private form, over opening the same group from its keystroke file's
// bytes. Native, built for speed.
//   read_bench FOLDER STEPS PAIRS GROUP_STEPS
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "keyfile/group_key_file.h"
#include "editor/keystroke_grid.h"
#include "fake_ansi_code_page.h"
#include "fake_key_file_grid.h"
#include "group/step_text_form.h"
#include "keyfile/memory_byte_source.h"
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

void Open(GroupDocument& group, const std::string& bytes) {
  MemoryByteSource in(bytes);
  GroupKeyFile target(group);
  if (!ReadKeyFile(in, target, kPixelsPerInch, kAnsi)) throw std::runtime_error("not a key file");
  group.ClearHistory();
}

// B13 delete all+undo: Delete All of a long group and its undo, over opening the same group
// from its file's bytes into a new document.
void BenchDeleteAllAndUndo(const std::string& bytes, int steps, int pairs) {
  bench::Interleave(
      "B13 delete all+undo", pairs, "ms",
      [&] {
        GroupDocument group;
        Open(group, bytes);
        const auto start = std::chrono::steady_clock::now();
        group.SetColCount(2);
        group.Undo();
        const double figure = Milliseconds(start);
        if (group.ColCount() != steps + 2) throw std::runtime_error("undo lost columns");
        return figure;
      },
      [&] {
        GroupDocument group;
        const auto start = std::chrono::steady_clock::now();
        Open(group, bytes);
        const double figure = Milliseconds(start);
        if (group.ColCount() != steps + 2) throw std::runtime_error("open lost columns");
        return figure;
      });
}

// B13 history: what 1,000 edits of a cell each, one step each, keep in the history of a long
// group, against 1 MB: the heap that clearing the history gives back, or the history's own
// count where that is more (a sanitizer's heap tells glibc's counters nothing).
void BenchHistoryBytes(const std::string& bytes, int steps) {
  GroupDocument group;
  Open(group, bytes);
  for (int edit = 0; edit < 1000; ++edit) {
    group.SetCell(1 + edit * 7919 % steps, kTimeRow, "t" + std::to_string(edit));
  }
  const size_t counted = group.HistoryBytes();
  const size_t heapBefore = mallinfo2().uordblks;
  group.ClearHistory();
  const size_t heapAfter = mallinfo2().uordblks;
  const size_t freed = heapBefore > heapAfter ? heapBefore - heapAfter : 0;
  bench::Report("B13 history", static_cast<double>(std::max(freed, counted)) / 1024, 1024, "KB");
}

// A group of keys as typed, some with Ctrl, a pause or a hold, a text step every 20th and a
// counter every 50th, as the editor measures them.
void FillPasteGroup(GroupDocument& group, int steps) {
  CopiedSteps columns;
  for (int i = 0; i < steps; ++i) {
    const std::string name(1, static_cast<char>('a' + i % 26));
    const std::string value = std::to_string(i % 26 + 'A');
    const std::string pause = std::to_string(i % 3);
    CopiedSteps::Cells cells = {name, value, "0", i % 7 ? "0" : "1", "0", pause, i % 10 ? "" : "20",
                                ""};
    int width = 28;
    if (i % 20 == 19) {
      width = 200;
      cells[kKeyNameRow] = "[Text]";
      cells[kKeyValueRow] = "Dear Sir,\r\nthank you for your \"letter\" of today.";
    } else if (i % 50 == 49) {
      width = 50;
      cells[kKeyNameRow] = "[Variable]";
      cells[kKeyValueRow] = "1(1)";
    }
    columns.Add(width, cells);
  }
  InsertSteps(group, 1, columns);
}

// B13 paste: the steps of a group pasted into an empty one, from the text that a copy puts on
// the clipboard and from the private form, each over reading the group's keystroke file from
// its bytes in memory into an empty group. Each figure is a few milliseconds, so nine times
// the pairs.
void PasteBench(int pairs) {
  constexpr int kPasteSteps = 10000;
  GroupDocument source;
  FillPasteGroup(source, kPasteSteps);
  StringByteSink file;
  WriteKeyFile(file, GroupKeyFile(source), kPixelsPerInch, kAnsi);
  const CopiedSteps copied = CopySteps(source, 1, kPasteSteps);
  const std::string text = StepsText(copied);
  const std::string bytes = StepsBytes(copied);

  const auto open = [&] {
    const auto start = std::chrono::steady_clock::now();
    GroupDocument group;
    GroupKeyFile target(group);
    MemoryByteSource in(file.Bytes());
    if (!ReadKeyFile(in, target, kPixelsPerInch, kAnsi)) throw std::runtime_error("not a key file");
    const double figure = Milliseconds(start);
    if (group.ColCount() != kPasteSteps + 2) throw std::runtime_error("opened too few steps");
    return figure;
  };
  const auto paste = [&](const auto& read) {
    return [&] {
      const auto start = std::chrono::steady_clock::now();
      GroupDocument group;
      const std::optional<CopiedSteps> steps = read();
      if (!steps) throw std::runtime_error("not steps");
      InsertSteps(group, 1, *steps);
      const double figure = Milliseconds(start);
      if (group.ColCount() != kPasteSteps + 2) throw std::runtime_error("pasted too few steps");
      return figure;
    };
  };
  bench::Interleave("B13 paste", pairs * 9, "ms", paste([&] { return ReadStepsText(text); }), open);
  const auto pasteBytes = [&] {
    const auto start = std::chrono::steady_clock::now();
    GroupDocument group;
    if (!InsertStepsBytes(group, 1, bytes)) throw std::runtime_error("not steps");
    const double figure = Milliseconds(start);
    if (group.ColCount() != kPasteSteps + 2) throw std::runtime_error("pasted too few steps");
    return figure;
  };
  bench::Interleave("B13 paste private", pairs * 9, "ms", pasteBytes, open);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 5) throw std::runtime_error("usage: read_bench FOLDER STEPS PAIRS GROUP_STEPS");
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

  const int groupSteps = std::stoi(argv[4]);
  const std::string groupPath = std::string(argv[1]) + "/group.kst";
  WriteSteps(groupPath, groupSteps);
  const std::string groupBytes = ReadBytes(groupPath);
  BenchDeleteAllAndUndo(groupBytes, groupSteps, std::stoi(argv[3]));
  BenchHistoryBytes(groupBytes, groupSteps);
  PasteBench(std::stoi(argv[3]));
  return checksum > 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "read_bench: %s\n", error.what());
  return 1;
}
