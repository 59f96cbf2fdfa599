#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang and runs each for a bounded time,
# starting from its starting corpus; any finding fails the run. JOBS caps the build's jobs.
set -euo pipefail
build="$1"
seconds="$2"
shopt -s nullglob
targets=(tests/fuzz/*.cpp)
if [ ${#targets[@]} -eq 0 ]; then echo "fuzz: no targets"; exit 0; fi
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DSTROKEWRIGHT_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
for src in "${targets[@]}"; do
  name=$(basename "$src" .cpp)
  corpus="$build/corpus-$name"
  mkdir -p "$corpus"
  samples="tests/fuzz/corpus/$name"
  echo "fuzz: $name for ${seconds}s"
  "$build/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$build/" "$corpus" $( [ -d "$samples" ] && echo "$samples" ) 2>&1 | tail -n 5
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz: $name found a fault" >&2; exit 1; }
done
