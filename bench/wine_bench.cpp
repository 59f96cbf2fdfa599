// The benchmarks that run under Wine: start-up (B2), playback (B3, also with a held
// combination as hotkey 1, and with the stop for another program in front on and off), pauses
// (B4) and pauses at a speed (B15), holds (B10),
// editing (B6), the soak (B7), the recorder's keyboard hook (B8), pasted text of many scripts
// (B11) and typed text (B12). The program's windows are made in this process as start-up makes
// them; keys go to a window of another process. Every wait is a bounded poll, and a figure that
// cannot be taken, or keys that never arrive, fail the run.
//   wine_bench startup OURS_EXE OURS_CLASS REFERENCE_EXE REFERENCE_CLASS PAIRS
//   wine_bench playback STEPS PAIRS | combination STEPS PAIRS | pauses PAIRS | holds PAIRS
//   wine_bench editing STEPS PAIRS
//   wine_bench soak GROUPS
//   wine_bench hook EVENTS PAIRS | watch STEPS PAIRS STOP_PAIRS
//   wine_bench paste STEPS PAIRS | typing CHARACTERS PAIRS | front STEPS PAIRS
#include <windows.h>
#include <mmsystem.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "bench_timing.h"
#include "discard_target.h"
#include "editor/editor_window.h"
#include "keyfile/group_key_file.h"
#include "keyfile/key_file.h"
#include "platform/win32_ansi_code_page.h"
#include "keyfile/string_byte_sink.h"
#include "platform/win32_hook_thread.h"
#include "platform/win32_keyboard_hook.h"
#include "platform/win32_keyboard_output.h"
#include "playback/key_synthesis.h"
#include "playback/win32_playback_watch.h"
#include "program_windows.h"
#include "step_builders.h"
#include "tool_process.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

class Stopwatch {
 public:
  Stopwatch() { QueryPerformanceCounter(&start_); }
  double Milliseconds() const {
    LARGE_INTEGER now;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) /
           static_cast<double>(frequency.QuadPart);
  }

 private:
  LARGE_INTEGER start_;
};

void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

// Runs this thread's messages through the program's loop until done holds; fails after
// the timeout. A timer wakes the loop while nothing else comes.
void LoopUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
               const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, nullptr);
  wt::TestApplication().RunUntil(
      [&] { return done() || std::chrono::steady_clock::now() >= deadline; });
  KillTimer(nullptr, timer);
  Require(done(), "timed out waiting for " + what);
}

// B2: from CreateProcess to a visible top-level window of the class, then closed by WM_CLOSE.
double StartToVisible(const std::string& exe, const std::string& className) {
  std::string command = "\"" + exe + "\"";
  STARTUPINFOA startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  const Stopwatch watch;
  Require(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &process),
          "cannot start " + exe);
  HWND shown = nullptr;
  const bool visible = wt::WaitFor(
      [&] {
        for (HWND hwnd : wt::TopWindows(process.dwProcessId, className)) shown = hwnd;
        return shown != nullptr || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
      },
      20s, [] { Sleep(1); });
  const double figure = watch.Milliseconds();
  if (shown) PostMessageA(shown, WM_CLOSE, 0, 0);
  const bool ended = WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  Require(visible && shown, exe + " showed no " + className + " window");
  Require(ended, exe + " did not end when closed");
  return figure;
}

void Startup(char** args) {
  const std::string ours = args[0], oursClass = args[1], reference = args[2],
                    referenceClass = args[3];
  // One start of each first, not counted: the files are then in the cache for both.
  StartToVisible(ours, oursClass);
  StartToVisible(reference, referenceClass);
  bench::Interleave(
      "B2 start-up", std::stoi(args[4]), "ms", [&] { return StartToVisible(ours, oursClass); },
      [&] { return StartToVisible(reference, referenceClass); });
}

// The discarding window of another process, in the foreground, with its key-down count.
class Target {
 public:
  Target() {
    Require(tool_.Ready(), "the target did not start");
    hwnd_ = FindWindowA(bench::kTargetClass, nullptr);
    Require(hwnd_ != nullptr, "no target window");
  }

  void Focus() const {
    SetForegroundWindow(hwnd_);
    LoopUntil([&] { return GetForegroundWindow() == hwnd_; }, 5s, "the target's activation");
  }
  void Reset() const { SendMessageA(hwnd_, bench::kResetMessage, 0, 0); }
  long KeyDowns() const {
    return static_cast<long>(SendMessageA(hwnd_, bench::kCountMessage, 0, 0));
  }
  long Pastes() const {
    return static_cast<long>(SendMessageA(hwnd_, bench::kPastesMessage, 0, 0));
  }
  // Waits until the keys stop arriving, so that the next figure starts on a quiet queue.
  // Injected keys that Wine drops here never arrive, so the count itself is not checked. The
  // target takes a key in far less than a poll's 30 ms, and the polls are most of what a pair
  // of B3 costs: the shorter they are, the more pairs the line can afford.
  void Settle() const {
    long last = -1;
    LoopUntil(
        [&] {
          Sleep(30);
          const long now = KeyDowns();
          const bool quiet = now == last;
          last = now;
          return quiet;
        },
        30s, "the target's input to settle");
  }

 private:
  wt::ToolProcess tool_{BENCH_DIR "/discard_target.exe", "", "StrokewrightBenchTargetReady",
                        "StrokewrightBenchTargetRelease"};
  HWND hwnd_ = nullptr;
};

// A press of hotkey vk as the system hands it to the main window, which run control answers
// with a group request. The run counts as armed with F11 and F12, which are left to the
// system: nothing presses them here.
void PressHotkey(RunState& state, TFmMain& main, UINT vk) {
  state.HotKeyVkAll = VK_F11;
  state.HotKeyVkOne = VK_F12;
  state.HotkeysRegistered = true;
  main.WMHotKey(MAKELPARAM(0, vk));
}

// One group request as hotkey 2 makes it, from the post to the group's end.
double PlayOneGroup(RunState& state, TFmMain& main, const TKeyInfos& group) {
  state.KeyInfos = group;
  state.TotalTimes = 1;
  state.CurrentTimes = 0;
  state.PlayAll = false;
  PressHotkey(state, main, VK_F12);
  const Stopwatch watch;
  LoopUntil([&] { return state.CurrentTimes == 1; }, 120s, "the group's end");
  return watch.Milliseconds();
}

void Playback(char** args) {
  const int steps = std::stoi(args[0]);
  RunState state;
  wt::ProgramWindows windows(state);
  Target target;
  const TKeyInfos group = Group(std::vector<TKeyInfo>(static_cast<size_t>(steps), KeyStep('A')));
  const BYTE scan = static_cast<BYTE>(MapVirtualKeyA('A', MAPVK_VK_TO_VSC));
  bench::Interleave(
      "B3 playback", std::stoi(args[1]), "ms",
      [&] {
        target.Focus();
        target.Reset();
        const double figure = PlayOneGroup(state, windows.FmMain, group);
        target.Settle();
        return figure;
      },
      [&] {
        target.Focus();
        target.Reset();
        const Stopwatch watch;
        for (int i = 0; i < steps; ++i) {
          keybd_event('A', scan, 0, 0);
          keybd_event('A', scan, KEYEVENTF_KEYUP, 0);
        }
        const double figure = watch.Milliseconds();
        target.Settle();
        return figure;
      });
}

// B3 with hotkey 1 a held combination: B3's group started by hotkey 1 as Ctrl+Alt+F11 while
// this process holds Ctrl and Alt down, as a user holds them (the program releases them for the
// group and puts them back after it), over the same group started by hotkey 1 as bare F11. Each
// playing is a run of its own, so that the request that ends the one before plays nothing.
void Combination(char** args) {
  const int steps = std::stoi(args[0]);
  RunState state;
  wt::ProgramWindows windows(state);
  Target target;
  const TKeyInfos group = Group(std::vector<TKeyInfo>(static_cast<size_t>(steps), KeyStep('A')));
  const auto hold = [](bool down) {
    for (const BYTE vk : {BYTE{VK_CONTROL}, BYTE{VK_MENU}})
      keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)),
                  down ? 0 : KEYEVENTF_KEYUP, 0);
  };
  const auto play = [&](UINT modifiers) {
    target.Focus();
    target.Reset();
    if (modifiers) hold(true);
    BeginRun(state, group, 1);
    state.HotKeyVkAll = VK_F11;
    state.HotKeyModifiersAll = static_cast<uint8_t>(modifiers);
    state.HotKeyVkOne = VK_F12;
    state.HotkeysRegistered = true;
    const Stopwatch watch;
    windows.FmMain.WMHotKey(MAKELPARAM(modifiers, VK_F11));
    LoopUntil([&] { return state.CurrentTimes == 1; }, 120s, "the group's end");
    const double figure = watch.Milliseconds();
    if (modifiers) hold(false);
    Require(GetAsyncKeyState(VK_CONTROL) >= 0 && GetAsyncKeyState(VK_MENU) >= 0,
            "Ctrl or Alt left down");
    target.Settle();
    return figure;
  };
  bench::Interleave(
      "B3 held combination", std::stoi(args[1]), "ms", [&] { return play(MOD_CONTROL | MOD_ALT); },
      [&] { return play(0); });
}

// B4: 200 steps without a key that only pause 5 ms each, against the 1 s they ask for.
void Pauses(char** args) {
  RunState state;
  wt::ProgramWindows windows(state);
  // The program plays into no window of its own, even steps without a key.
  Target target;
  target.Focus();
  const TKeyInfos group = Group(std::vector<TKeyInfo>(200, KeyStep(0, 5)));
  bench::Interleave(
      "B4 pauses", std::stoi(args[0]), "s",
      [&] { return PlayOneGroup(state, windows.FmMain, group) / 1000; }, [] { return 1.0; });

  // B15: 200 pauses of 10 ms at a speed of 200 %, against the 1 s they then ask for.
  state.Playback.speedPercent = 200;
  const TKeyInfos faster = Group(std::vector<TKeyInfo>(200, KeyStep(0, 10)));
  bench::Interleave(
      "B15 speed", std::stoi(args[0]), "s",
      [&] { return PlayOneGroup(state, windows.FmMain, faster) / 1000; }, [] { return 1.0; });
  state.Playback = {};
}

// B3's group played with the stop for another program in front on and with it off.
void Front(char** args) {
  const int steps = std::stoi(args[0]);
  RunState state;
  wt::ProgramWindows windows(state);
  Target target;
  const TKeyInfos group = Group(std::vector<TKeyInfo>(static_cast<size_t>(steps), KeyStep('A')));
  const auto play = [&](bool on) {
    state.Playback.stopOnFrontChange = on;
    target.Focus();
    target.Reset();
    const double figure = PlayOneGroup(state, windows.FmMain, group);
    Require(state.CurrentTimes == 1 && !state.PlayAll, "the group did not play whole");
    target.Settle();
    return figure;
  };
  bench::Interleave(
      "B3 front on/off", std::stoi(args[1]), "ms", [&] { return play(true); },
      [&] { return play(false); });
}

// B10: 100 keys held 20 ms each into a window of another process, against the 2 s their holds
// ask for.
void Holds(char** args) {
  RunState state;
  wt::ProgramWindows windows(state);
  Target target;
  TKeyInfo held = KeyStep('A');
  held.Hold = 20;
  const TKeyInfos group = Group(std::vector<TKeyInfo>(100, held));
  bench::Interleave(
      "B10 holds", std::stoi(args[0]), "s",
      [&] {
        target.Focus();
        target.Reset();
        const double figure = PlayOneGroup(state, windows.FmMain, group) / 1000;
        target.Settle();
        return figure;
      },
      [] { return 2.0; });
}

// B6: the same edits on a grid of many steps and on a grid of ten, each with the repaint it
// causes, in two editors side by side.
class EditorPair {
 public:
  // The small editor's group and file commands, made before the forms and kept until they
  // are destroyed.
  struct SmallGroup {
    GroupDocument group;
    KeyFileCommands files{group, ui::Application::ExeFolder()};
  };

  EditorPair(SmallGroup& smallGroup, RunState& state, wt::ProgramWindows& windows, int steps)
      : big_(windows.FmKey),
        small_(wt::TestApplication().CreateForm<TFmKey>(smallGroup.group, smallGroup.files, state,
                                                        windows.FmMain, windows.FmText,
                                                        windows.FmVar, windows.FmPlayback)) {
    windows.FmMain.Hide();
    Fill(big_, steps);
    Fill(small_, 10);
    Place(big_, 0);
    Place(small_, 490);
  }

  // Times op on the big editor and on the small one in turn; prepare runs before each, untimed.
  void Measure(const std::string& name, int pairs, const std::function<void(TFmKey&)>& prepare,
               const std::function<void(TFmKey&)>& op) {
    const auto timed = [&](TFmKey& editor) {
      prepare(editor);
      UpdateWindow(editor.sg.Handle());
      const Stopwatch watch;
      op(editor);
      UpdateWindow(editor.sg.Handle());
      return watch.Milliseconds();
    };
    bench::Interleave(
        name, pairs, "ms", [&] { return timed(big_); }, [&] { return timed(small_); });
  }

  // The grid's file, for Open: written once for each editor.
  std::string FileOf(TFmKey& editor) const { return &editor == &big_ ? bigFile_ : smallFile_; }
  void WriteFiles() {
    bigFile_ = Write(big_, "big");
    smallFile_ = Write(small_, "small");
  }

 private:
  static void Fill(TFmKey& editor, int steps) {
    KeystrokeGrid& grid = editor.Grid();
    grid.SetColCount(steps + 2);
    for (int col = 1; col <= steps; ++col) {
      const char key = static_cast<char>('A' + col % 26);
      const std::string cells[] = {std::string(1, key),     std::to_string(key), "0", "0", "0",
                                   std::to_string(col % 50)};
      for (int row = 0; row < static_cast<int>(std::size(cells)); ++row)
        grid.SetCell(col, row, cells[row]);
    }
    grid.RemeasureColumns();
    editor.sg.ModelChanged();
  }

  static void Place(TFmKey& editor, int top) {
    editor.Show();
    SetWindowPos(editor.Handle(), nullptr, 0, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    UpdateWindow(editor.Handle());
  }

  static std::string Write(TFmKey& editor, const std::string& name) {
    char folder[MAX_PATH];
    Require(GetTempPathA(MAX_PATH, folder) > 0, "no temporary folder");
    const std::string path = std::string(folder) + "strokewright_bench_" + name + ".kst";
    GroupKeyFile source(editor.Grid().Document());
    StringByteSink sink;
    WriteKeyFile(sink, source, 96, Win32AnsiCodePage());
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    Require(file != INVALID_HANDLE_VALUE, "cannot write " + path);
    DWORD written = 0;
    WriteFile(file, sink.Bytes().data(), static_cast<DWORD>(sink.Bytes().size()), &written,
              nullptr);
    CloseHandle(file);
    Require(written == sink.Bytes().size(), "cannot write " + path);
    return path;
  }

  TFmKey& big_;
  TFmKey& small_;
  std::string bigFile_;
  std::string smallFile_;
};

void Editing(char** args) {
  const int steps = std::stoi(args[0]);
  const int pairs = std::stoi(args[1]);
  RunState state;
  EditorPair::SmallGroup smallGroup;
  wt::ProgramWindows windows(state);
  EditorPair editors(smallGroup, state, windows, steps);
  const auto middle = [](TFmKey& editor) { editor.sg.MoveTo(editor.Grid().ColCount() / 2, 0); };
  const auto key = [](TFmKey& editor, WORD vk) {
    SendMessageA(editor.sg.Handle(), WM_KEYDOWN, vk, 0);
  };
  editors.Measure("B6 insert", pairs, middle,
                  [](TFmKey& editor) { editor.AddKeystroke("A", "65"); });
  editors.Measure("B6 delete", pairs, middle, [](TFmKey& editor) { editor.SBtnDel.Click(); });
  editors.Measure(
      "B6 scroll to end", pairs, [&](TFmKey& editor) { key(editor, VK_HOME); },
      [&](TFmKey& editor) { key(editor, VK_END); });
  editors.Measure(
      "B6 repaint", pairs, [](TFmKey&) {},
      [](TFmKey& editor) { InvalidateRect(editor.sg.Handle(), nullptr, FALSE); });

  editors.WriteFiles();
  const int pixelsPerInch = 96;
  Win32KeyFileStore store;
  editors.Measure(
      "B6 open", pairs, [](TFmKey&) {},
      [&](TFmKey& editor) {
        GroupKeyFile target(editor.Grid().Document());
        store.Load(editors.FileOf(editor), [&](ByteSource& in) {
          ReadKeyFile(in, target, pixelsPerInch, Win32AnsiCodePage());
        });
        editor.sg.ModelChanged();
      });
  FontInfo other;
  other.name = "Tahoma";
  other.height = -13;
  editors.Measure(
      "B6 font", pairs, [](TFmKey&) {},
      [&](TFmKey& editor) {
        editor.Grid().SetFont(editor.Grid().Font() == other ? FontInfo{} : other);
        editor.Grid().RemeasureColumns();
        editor.sg.ModelChanged();
      });
  Require(editors.FileOf(windows.FmKey).size() > 0, "no file");
}

struct Resources {
  double privateKb = 0;
  DWORD handles = 0;
  DWORD gdiObjects = 0;
  DWORD userObjects = 0;
};

Resources Take() {
  Resources taken;
  PROCESS_MEMORY_COUNTERS_EX memory = {};
  memory.cb = sizeof memory;
  Require(GetProcessMemoryInfo(GetCurrentProcess(),
                               reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory),
          "no memory counters");
  // The committed private bytes; Wine fills PagefileUsage with them but not PrivateUsage.
  taken.privateKb = static_cast<double>(std::max(memory.PrivateUsage, memory.PagefileUsage)) / 1024;
  GetProcessHandleCount(GetCurrentProcess(), &taken.handles);
  taken.gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  taken.userObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  return taken;
}

// B7: many groups of ten steps with pause 0 and modifiers, one run of continuous playback,
// measured after the warm-up groups and after the last.
constexpr int kWarmUpGroups = 100;

void Soak(char** args) {
  const int groups = std::stoi(args[0]);
  RunState state;
  wt::ProgramWindows windows(state);
  Target target;
  target.Focus();
  std::vector<TKeyInfo> steps;
  for (int i = 0; i < 10; ++i)
    steps.push_back(KeyStep(static_cast<uint8_t>('A' + i), 0, i == 1, i == 4, i == 7));
  state.KeyInfos = Group(steps);
  state.TotalTimes = groups;
  state.CurrentTimes = 0;
  state.PlayAll = false;
  // The first groups warm the program up (the heap grows once to its working size, and Wine
  // makes its own caches); what grows after them is what a long run would keep growing.
  const int warmUp = std::min(kWarmUpGroups, groups / 2);
  for (int played = 1; played <= warmUp; ++played) {
    PressHotkey(state, windows.FmMain, VK_F12);
    LoopUntil([&] { return state.CurrentTimes == played; }, 60s, "a warm-up group");
  }
  target.Settle();
  const Resources first = Take();
  PressHotkey(state, windows.FmMain, VK_F11);
  LoopUntil([&] { return state.CurrentTimes > groups; }, 600s, "the run's end");
  target.Settle();
  const Resources last = Take();
  std::string down;
  for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU})
    if (GetAsyncKeyState(vk) & 0x8000) down += std::to_string(vk) + " ";
  const bool clean = down.empty() && last.handles <= first.handles &&
                     last.gdiObjects <= first.gdiObjects && last.userObjects <= first.userObjects;
  char note[200];
  std::snprintf(note, sizeof note, "handles %lu->%lu, GDI %lu->%lu, USER %lu->%lu, keys down: %s",
                first.handles, last.handles, first.gdiObjects, last.gdiObjects, first.userObjects,
                last.userObjects, down.empty() ? "none" : down.c_str());
  std::printf("RESULT\tB7 soak\t%.3f\t%.3f\tKB\t%d\tafter group %d and the last; %s\n",
              last.privateKb, first.privateKb, clean ? 1 : 0, warmUp, note);
}

}  // namespace

// B8: the time the recorder's hook holds each keyboard event up. A timing hook, installed
// after it and so called first, reads the clock around CallNextHookEx, which has the system
// call the recorder's procedure on the recorder's hook thread and waits for it. The reference
// is a bare hook (one that only passes the event on) on a hook thread of its own, so that
// the figures differ by what the recorder's procedure does.
namespace hook_timing {

LARGE_INTEGER total = {};
int events = 0;

LRESULT CALLBACK Procedure(int code, WPARAM wParam, LPARAM lParam) {
  LARGE_INTEGER start;
  LARGE_INTEGER end;
  QueryPerformanceCounter(&start);
  const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
  QueryPerformanceCounter(&end);
  total.QuadPart += end.QuadPart - start.QuadPart;
  ++events;
  return result;
}

// Microseconds per event behind the timing hook, over count injected key events, with the
// recorder's hook or a bare one behind it.
double MicrosecondsPerEvent(int count, bool withRecorder) {
  std::optional<Win32KeyboardHook> recorder;
  std::optional<Win32HookThread> bare;
  if (withRecorder)
    recorder.emplace(nullptr, WM_APP + 8);
  else
    bare.emplace([](WPARAM, const KBDLLHOOKSTRUCT&) {}, "cannot install the bare hook");
  HHOOK timing = SetWindowsHookExA(WH_KEYBOARD_LL, Procedure, GetModuleHandleA(nullptr), 0);
  Require(timing != nullptr, "cannot install the timing hook");
  total.QuadPart = 0;
  events = 0;
  // F24: a key without a meaning anywhere.
  for (int i = 0; i < count; i += 2) {
    keybd_event(VK_F24, 0, 0, 0);
    keybd_event(VK_F24, 0, KEYEVENTF_KEYUP, 0);
    Require(wt::WaitFor([&] { return events >= i + 2; }, 5s), "the hook saw no key");
    if (recorder) recorder->Take();
  }
  UnhookWindowsHookEx(timing);
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1e6 * static_cast<double>(total.QuadPart) / static_cast<double>(frequency.QuadPart) /
         events;
}

}  // namespace hook_timing

void Hook(char** args) {
  const int count = std::stoi(args[0]);
  bench::Interleave(
      "B8 hook", std::stoi(args[1]), "us",
      [&] { return hook_timing::MicrosecondsPerEvent(count, true); },
      [&] { return hook_timing::MicrosecondsPerEvent(count, false); });
}

// The watch that stops a playing group: B3's group played with it and without it, and B9, the
// time from a key of another program, pressed inside a step's pause, to the group's end.
void Watch(char** args) {
  const int steps = std::stoi(args[0]);
  const int pairs = std::stoi(args[1]);
  RunState state;
  wt::ProgramWindows windows(state);
  Target target;
  Win32KeyboardOutput output;
  Win32PlaybackWatch watch(windows.FmMain.Handle());
  NoWatch none;
  TKeyInfos group = Group(std::vector<TKeyInfo>(static_cast<size_t>(steps), KeyStep('A')));
  const auto play = [&](PlaybackWatch& with) {
    target.Focus();
    target.Reset();
    const Stopwatch time;
    with.Begin({}, {});
    StopCause cause = PlayGroup(output, group, with);
    if (cause == StopCause::kNone) cause = with.FinalCause();
    with.End();
    const double figure = time.Milliseconds();
    Require(cause == StopCause::kNone, "the group was stopped");
    target.Settle();
    return figure;
  };
  bench::Interleave(
      "B3 watch on/off", pairs, "ms", [&] { return play(watch); }, [&] { return play(none); });

  // Thirty steps of 100 ms; the key comes 350 ms in, halfway through the fourth pause.
  TKeyInfos paused = Group(std::vector<TKeyInfo>(30, KeyStep('A', 100)));
  const auto stopDelay = [&] {
    target.Focus();
    Stopwatch start;
    LARGE_INTEGER pressed = {};
    std::thread user([&] {
      while (start.Milliseconds() < 350) Sleep(1);
      QueryPerformanceCounter(&pressed);
      keybd_event(VK_SHIFT, 0, 0, 0);
      keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    });
    watch.Begin({}, {});
    const StopCause cause = PlayGroup(output, paused, watch);
    watch.End();
    LARGE_INTEGER ended;
    QueryPerformanceCounter(&ended);
    user.join();
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    Require(cause == StopCause::kKey, "the user's key did not stop the group");
    target.Settle();
    return 1000.0 * static_cast<double>(ended.QuadPart - pressed.QuadPart) /
           static_cast<double>(frequency.QuadPart);
  };
  bench::Interleave("B9 stop", std::stoi(args[2]), "ms", stopDelay, [] { return 20.0; });
}

// A text of count characters made of sample over and over.
std::string Repeated(const std::string& sample, int count) {
  std::string text;
  int characters = 0;
  for (size_t at = 0; characters < count; at = (at + 1) % sample.size()) {
    text += sample[at];
    // A byte that starts a character, not one inside it.
    if ((static_cast<unsigned char>(sample[at]) & 0xC0) != 0x80) ++characters;
  }
  // The last character whole.
  for (size_t at = text.size() % sample.size();
       at < sample.size() && (static_cast<unsigned char>(sample[at]) & 0xC0) == 0x80; ++at)
    text += sample[at];
  return text;
}

// B11: text steps of 1,024 characters of many scripts (a character beyond U+FFFF among them)
// with pause 0, pasted into a window of another process that takes each from the clipboard, over
// the same with ASCII text: from the request to the last text taken.
void Paste(char** args) {
  const int steps = std::stoi(args[0]);
  RunState state;
  wt::ProgramWindows windows(state);
  Target target;
  const auto group = [&](const std::string& sample) {
    return Group(
        std::vector<TKeyInfo>(static_cast<size_t>(steps), TextStep(Repeated(sample, 1024))));
  };
  const TKeyInfos mixed = group(
      "Gr\u00FC\u00DFe \u0395\u03BB\u03BB\u03AC\u03B4\u03B1 \u65E5\u672C\u8A9E \U0001F600 "
      "\u041F\u0440\u0438\u0432\u0435\u0442 \u0645\u0631\u062D\u0628\u0627 \u2713 ");
  const TKeyInfos ascii = group("The quick brown fox jumps over the lazy dog. ");
  const auto paste = [&](const TKeyInfos& texts) {
    target.Focus();
    target.Reset();
    const Stopwatch watch;
    PlayOneGroup(state, windows.FmMain, texts);
    LoopUntil([&] { return target.Pastes() == steps; }, 60s, "every text taken");
    const double figure = watch.Milliseconds();
    target.Settle();
    return figure;
  };
  bench::Interleave(
      "B11 paste scripts", std::stoi(args[1]), "ms", [&] { return paste(mixed); },
      [&] { return paste(ascii); });
}

// What a group sends, event by event, as SendInput takes it: recorded once, for the reference
// of B12 to send the same events.
class RecordedOutput : public KeyboardOutput {
 public:
  void Inject(uint8_t vk, uint8_t flags) override {
    inputs.push_back(Input(vk, static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), flags));
  }
  void InjectUnicode(char16_t unit, uint8_t flags) override {
    inputs.push_back(Input(0, unit, KEYEVENTF_UNICODE | flags));
  }
  int16_t KeyScan(char16_t unit) override { return system_.KeyScan(unit); }
  KeyboardState& Keyboard() override { return system_.Keyboard(); }
  void SetClipboardText(const std::string&) override {}
  void Sleep(uint32_t, const std::function<bool()>&) override {}

  std::vector<INPUT> inputs;

 private:
  static INPUT Input(WORD vk, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
  }

  Win32KeyboardOutput system_;
};

// B12: one text step of many characters typed into a window of another process (letters of
// both cases, digits, signs, line breaks and characters the layout has no key for), from the
// request to the group's end, over a bare loop of SendInput calls that sends the same events.
void Typing(char** args) {
  const int characters = std::stoi(args[0]);
  RunState state;
  wt::ProgramWindows windows(state);
  Target target;
  TKeyInfo typed =
      TextStep(Repeated("Hello, World! Gr\u00FC\u00DFe 2024: typed text \u2713\r\n", characters));
  typed.Mode = TextMode::kType;
  const TKeyInfos group = Group({typed});
  RecordedOutput recorded;
  TKeyInfos copy = group;
  PlayGroup(recorded, copy);
  Require(recorded.inputs.size() >= 2 * static_cast<size_t>(characters), "too few events");
  bench::Interleave(
      "B12 typing", std::stoi(args[1]), "ms",
      [&] {
        target.Focus();
        target.Reset();
        const double figure = PlayOneGroup(state, windows.FmMain, group);
        target.Settle();
        return figure;
      },
      [&] {
        target.Focus();
        target.Reset();
        const Stopwatch watch;
        for (INPUT& input : recorded.inputs) SendInput(1, &input, sizeof input);
        const double figure = watch.Milliseconds();
        target.Settle();
        return figure;
      });
}

int main(int argc, char** argv) try {
  // The program raises the resolution while a group plays; the launcher's polls need it too.
  timeBeginPeriod(1);
  const std::string command = argc > 1 ? argv[1] : "";
  const std::vector<std::pair<std::string, int>> arities = {
      {"startup", 5}, {"playback", 2}, {"combination", 2}, {"pauses", 1},
      {"holds", 1},   {"editing", 2},  {"soak", 1},        {"hook", 2},
      {"watch", 3},   {"paste", 2},    {"typing", 2},      {"front", 2}};
  for (const auto& [name, count] : arities) {
    if (command != name) continue;
    Require(argc == count + 2, "wrong number of arguments for " + name);
    char** args = argv + 2;
    if (name == "startup") Startup(args);
    if (name == "playback") Playback(args);
    if (name == "combination") Combination(args);
    if (name == "pauses") Pauses(args);
    if (name == "holds") Holds(args);
    if (name == "editing") Editing(args);
    if (name == "soak") Soak(args);
    if (name == "hook") Hook(args);
    if (name == "watch") Watch(args);
    if (name == "paste") Paste(args);
    if (name == "typing") Typing(args);
    if (name == "front") Front(args);
    return 0;
  }
  throw std::runtime_error(
      "usage: wine_bench startup|playback|combination|pauses|holds|editing|soak|hook|watch|paste|"
      "typing|front ...");
} catch (const std::exception& error) {
  std::fprintf(stderr, "wine_bench: %s\n", error.what());
  return 1;
}
