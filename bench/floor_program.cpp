// B1's floor: the smallest C++ program of this toolchain that uses std::string, std::vector
// and exceptions and shows one message box. Built -Os -s -static; never run by the benchmark.
#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  std::vector<std::string> words{"Strokewright", commandLine};
  try {
    if (words.size() > 5) throw std::runtime_error("too many words");
    MessageBoxA(nullptr, words[1].c_str(), words[0].c_str(), MB_OK);
  } catch (const std::exception& error) {
    MessageBoxA(nullptr, error.what(), "Error", MB_OK);
  }
  return 0;
}
