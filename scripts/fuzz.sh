#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang and runs each for a bounded time,
# starting from its starting corpus; any finding fails the run. JOBS caps the build's jobs and
# how many targets run at once: each fuzzer is one process on one core.
set -euo pipefail
build="$1"
seconds="$2"
jobs=${JOBS:-$(nproc)}
shopt -s nullglob
targets=(tests/fuzz/*.cpp)
if [ ${#targets[@]} -eq 0 ]; then echo "fuzz: no targets"; exit 0; fi
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DSTROKEWRIGHT_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

# Runs one target to its end; its last lines, and whether it found a fault, go to its log.
fuzz_one() {
  local name=$1 corpus="$build/corpus-$1" samples="tests/fuzz/corpus/$1"
  mkdir -p "$corpus"
  "$build/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$build/" "$corpus" $( [ -d "$samples" ] && echo "$samples" ) \
    >"$build/$name.log" 2>&1
}

names=()
pids=()
failed=0
# Waits for the oldest running target and prints its report.
reap() {
  local name=${names[0]} pid=${pids[0]}
  names=("${names[@]:1}")
  pids=("${pids[@]:1}")
  if wait "$pid"; then
    echo "fuzz: $name for ${seconds}s"
    tail -n 5 "$build/$name.log"
  else
    echo "fuzz: $name found a fault" >&2
    tail -n 40 "$build/$name.log" >&2
    failed=1
  fi
}
for src in "${targets[@]}"; do
  [ ${#pids[@]} -ge "$jobs" ] && reap
  name=$(basename "$src" .cpp)
  fuzz_one "$name" &
  names+=("$name")
  pids+=($!)
done
while [ ${#pids[@]} -gt 0 ]; do reap; done
exit $failed
