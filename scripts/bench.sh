#!/usr/bin/env bash
# Builds and runs the benchmarks and prints one line each: the name, our figure, the
# reference figure measured in the same run, the ratio, the goal and "meets" or "short".
# The same lines go to build/bench/results.txt.
#   scripts/bench.sh          full sizes, 7 interleaved pairs each (B3's three lines and B12,
#                             whose figures spread the most, 18 times as many; start-up and
#                             B11, 3 times), goals checked
#   scripts/bench.sh --quick  small sizes and one pair, goals not checked: only proves that
#                             every benchmark still builds and runs (for make test)
# A benchmark that fails to run fails the script; a figure never does.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
[ "${1:-}" = --quick ] && quick=1
jobs=${JOBS:-2}
arch=$(scripts/wine_arch.sh)
out=build/bench
mkdir -p "$out"
raw=$(mktemp)
trap 'rm -f "$raw"' EXIT

# B3's groups are shorter than B6's grid: a long group's keys pile up in the target's queue
# faster than it takes them, and a queue thousands of keys deep slows Wine's every key by an
# amount that changes from run to run (10,000 steps read 1.38 to 1.88 in three runs of the same
# build, 2,000 steps 1.49 to 1.61); 18 times the pairs instead. One pair's ratio there spreads
# by some 15 % either way (0.82 to 1.69 in one run of 42), so the median of 42 moved by 3 %
# between runs (1.03 to 1.11 of the same build); that of 126, by under 2 %. A start takes
# 120 to 180 ms under Wine, and the median of 7 read 1.10 to 1.22 in four runs of one build
# within an hour: 21 pairs, which cost a few seconds more.
if [ $quick -eq 1 ]; then
  pairs=1 steps=1000 play_steps=1000 read_steps=2000 soak_groups=100 hook_events=200
  paste_steps=10 typed_chars=200
else
  pairs=7 steps=10000 play_steps=2000 read_steps=100000 soak_groups=10000 hook_events=2000
  paste_steps=100 typed_chars=1000
fi

# B5 natively: in a Release tree of its own, or in the quick run on the native test tree, which
# make test has built already.
if [ $quick -eq 1 ]; then
  cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build/native -j "$jobs" --target read_bench >/dev/null
  read_bench=build/native/read_bench
else
  cmake -S . -B build/bench-native -DCMAKE_BUILD_TYPE=Release -DSTROKEWRIGHT_BENCH=ON >/dev/null
  cmake --build build/bench-native -j "$jobs" --target read_bench >/dev/null
  read_bench=build/bench-native/bench/read_bench
fi
"$read_bench" "$out" "$read_steps" "$pairs" "$steps" >>"$raw"

# The product and the programs under Wine.
make --no-print-directory "$arch" JOBS="$jobs" TARGET="--target bench_programs" >/dev/null
tree=build/$arch
size_kb() { awk -v b="$(stat -c %s "$1")" 'BEGIN {printf "%.1f", b / 1024}'; }
printf 'RESULT\tB1 size\t%s\t%s\tKB\n' "$(size_kb "$tree/Strokewright.exe")" \
  "$(size_kb "$tree/bench/floor_program.exe")" >>"$raw"

wine_out=$(realpath "$out/wine.txt")
: >"$wine_out"
bench_exe="$tree/bench/wine_bench.exe"
scripts/with_wine.sh "$arch" "build/wineprefix-$arch" sh -c "
  set -e
  run() { wine $bench_exe \"\$@\" >>$wine_out 2>&1 </dev/null; }
  run startup '$(realpath "$tree/Strokewright.exe")' TFmMain \
    '$(realpath "$tree/bench/bare_window.exe")' StrokewrightBareWindow $((pairs * 3))
  run playback $play_steps $((pairs * 18))
  run combination $play_steps $((pairs * 18))
  run pauses $pairs
  run holds $pairs
  run editing $steps $pairs
  run soak $soak_groups
  run hook $hook_events $pairs
  run watch $play_steps $((pairs * 18)) $pairs
  run paste $paste_steps $((pairs * 3))
  run typing $typed_chars $((pairs * 18))
  run front $play_steps $((pairs * 18))
" || { cat "$wine_out" >&2; echo "bench: a Wine benchmark failed" >&2; exit 1; }
grep -v '^RESULT' "$wine_out" >&2 || true
grep '^RESULT' "$wine_out" | tr -d '\r' >>"$raw"

# The goals: a ratio at most this much; B7's growth in KB; none for the figures only reported.
goal_of() {
  case "$1" in
    "B1 size") echo 1.5 ;;
    "B2 start-up") echo 1.2 ;;
    "B3 playback" | "B3 held combination") echo 1.05 ;;
    "B4 pauses" | "B15 speed") echo 1.02 ;;
    "B3 front on/off") echo 1.01 ;;
    "B10 holds") echo 1.05 ;;
    "B3 watch on/off") echo 1.1 ;;
    "B11 paste scripts" | "B12 typing") echo 1.05 ;;
    "B9 stop") echo 1 ;;
    "B8 hook") echo 2 ;;
    "B6 insert" | "B6 delete" | "B6 scroll to end" | "B6 repaint") echo 1.5 ;;
    "B13 delete all+undo" | "B13 paste private") echo 1.5 ;;
    "B13 history") echo 1 ;;
    *) echo - ;;
  esac
}

results="$out/results.txt"
{
  printf '%-19s %12s %12s %8s %-16s %s\n' benchmark ours reference ratio goal verdict
  while IFS=$'\t' read -r _ name ours reference unit clean note; do
    if [ "$name" = "B7 soak" ]; then
      growth=$(awk -v a="$ours" -v b="$reference" 'BEGIN {printf "%.1f", a - b}')
      goal="growth < 64 KB"
      verdict=$(awk -v g="$growth" -v c="$clean" 'BEGIN {print (g < 64 && c == 1) ? "meets" : "short"}')
      [ $quick -eq 1 ] && verdict=quick
      printf '%-19s %9.1f %-2s %9.1f %-2s %8s %-16s %s (private KB %s; growth %s KB)\n' \
        "$name" "$ours" "$unit" "$reference" "$unit" - "$goal" "$verdict" "$note" "$growth"
      continue
    fi
    # Interleaved pairs report the median of their ratios, in the field after the unit.
    ratio=${clean:-$(awk -v a="$ours" -v b="$reference" 'BEGIN {printf "%.3f", (b > 0) ? a / b : 0}')}
    goal=$(goal_of "$name")
    if [ $quick -eq 1 ]; then
      verdict=quick
    elif [ "$goal" = - ]; then
      verdict=reported
    else
      verdict=$(awk -v r="$ratio" -v g="$goal" 'BEGIN {print (r <= g) ? "meets" : "short"}')
    fi
    [ "$goal" != - ] && goal="<= $goal"
    printf '%-19s %9.3f %-2s %9.3f %-2s %8s %-16s %s\n' "$name" "$ours" "$unit" "$reference" \
      "$unit" "$ratio" "$goal" "$verdict"
  done <"$raw"
} >"$results"
cat "$results"
