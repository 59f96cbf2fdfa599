#!/usr/bin/env bash
# Links the shipped program so that --gc-sections drops the unused functions of the static
# runtime libraries too. Used by CMake as the program's linker launcher: the arguments are
# the link command as CMake wrote it.
#
# Why: ld's default script for PE keeps every input section named .eh_frame*, and each
# unwind-table section refers to its function, so every function of a library member that
# the program pulls in was kept (std::string's members, all of them, came in with one use).
# GCC gives each inline or template function (a COMDAT) an unwind-table section of its own,
# .eh_frame$NAME beside .text$NAME. So the program is linked in three steps:
#   1. as given, only to read the default script that this linker uses (--verbose);
#   2. with that script keeping only the per-object .eh_frame sections, to find which
#      COMDAT functions the program really reaches;
#   3. with the script keeping .eh_frame$NAME exactly for those functions, into one input
#      statement so that the tables keep their input order and crtend.o's terminator stays
#      last.
# Then it checks the result from the map of step 3: a function that stayed without its
# table would break unwinding through it. Such a function (reached only through a table
# that step 3 kept) has its table added and the link is done again.
set -euo pipefail
export LC_ALL=C

args=("$@")
out=
for ((i = 0; i < ${#args[@]}; i++)); do
  if [ "${args[i]}" = -o ]; then out=${args[i + 1]}; fi
done
[ -n "$out" ] || { echo "link_pruned: no -o in the link command" >&2; exit 1; }
work="$out.prune"
mkdir -p "$work"

# The link command writing to another output, with extra options.
link_to() {
  local target=$1
  shift
  local cmd=() j
  for ((j = 0; j < ${#args[@]}; j++)); do
    if [ "${args[j]}" = -o ]; then
      cmd+=(-o "$target")
      j=$((j + 1))
    else
      cmd+=("${args[j]}")
    fi
  done
  "${cmd[@]}" "$@"
}

link_to "$work/plain.exe" -Wl,--verbose >"$work/verbose.txt"
sed -n '/^==================================================/,/^==================================================/p' \
  "$work/verbose.txt" | sed '1d;$d' >"$work/default.ld"
keep_all='KEEP(*(.eh_frame*))'
grep -qF "$keep_all" "$work/default.ld" || {
  echo "link_pruned: the linker's default script has no $keep_all" >&2
  exit 1
}

script_keeping() {
  awk -v list="$1" -v keep="$keep_all" '
    BEGIN { while ((getline name <list) > 0) names = names "\n      .eh_frame$" name }
    index($0, keep) { sub(/KEEP\(\*\(\.eh_frame\*\)\)/, "KEEP(*(.eh_frame" names "\n    ))") }
    { print }' "$work/default.ld"
}

# The .text$NAME input sections that a map places in the program.
kept_functions() {
  awk '/^Linker script and memory map/ { on = 1 }
       on && $1 ~ /^\.text\$/ { print substr($1, 7) }' "$1" | sort -u
}

: >"$work/none.txt"
script_keeping "$work/none.txt" >"$work/reach.ld"
link_to "$work/reach.exe" -Wl,-T,"$work/reach.ld" -Wl,-Map="$work/reach.map"
kept_functions "$work/reach.map" >"$work/keep.txt"

for round in 1 2 3 4 5; do
  script_keeping "$work/keep.txt" >"$work/pruned.ld"
  link_to "$out" -Wl,-T,"$work/pruned.ld" -Wl,-Map="$work/pruned.map"
  # Functions placed in the program whose table this script did not keep.
  kept_functions "$work/pruned.map" | comm -23 - "$work/keep.txt" >"$work/missing.txt"
  # Of those, the ones that have a table of their own in some input.
  awk '/^Linker script and memory map/ { exit }
       $1 ~ /^\.eh_frame\$/ { print substr($1, 11) }' "$work/pruned.map" | sort -u |
    comm -12 - "$work/missing.txt" >"$work/untabled.txt" || true
  # Discarded tables are listed before the memory map; a table left out of the list but not
  # discarded would be placed after the terminator, where the unwinder never looks.
  last=$(awk '/^Linker script and memory map/ { on = 1 }
              on && /^\.eh_frame / { eh = 1; next }
              on && eh && /^\.[a-z]/ { exit }
              on && eh && NF >= 3 && $1 ~ /^(\.eh_frame|0x)/ { file = $NF }
              END { print file }' "$work/pruned.map")
  case "$last" in
    */crtend.o) ;;
    *) echo "link_pruned: the unwind tables end with $last, not crtend.o's terminator" >&2; exit 1 ;;
  esac
  if [ ! -s "$work/untabled.txt" ]; then exit 0; fi
  sort -u "$work/keep.txt" "$work/untabled.txt" -o "$work/keep.txt"
done
echo "link_pruned: functions still without their unwind tables:" >&2
cat "$work/untabled.txt" >&2
exit 1
