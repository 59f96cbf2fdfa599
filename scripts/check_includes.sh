#!/usr/bin/env bash
# Holds every file under src/ to the layering table src/layers.txt: a file includes headers
# of its own folder and of the folders the table allows it, and nothing else of ours. Also
# fails when a folder is missing from the table or the table allows a folder listed below
# the one that uses it (which would let a cycle in). Lists each breach and fails.
#   scripts/check_includes.sh [SRC_DIR]
set -uo pipefail
src=${1:-$(dirname "$0")/../src}
table="$src/layers.txt"
status=0
declare -A allowed
order=()

while read -r line; do
  line=${line%%#*}
  [ -n "${line//[[:space:]]/}" ] || continue
  folder=${line%%:*}
  below=${line#*:}
  for other in $below; do
    if [ -z "${allowed[$other]+set}" ]; then
      echo "check_includes: src/layers.txt: $folder may include $other, which is not listed above it" >&2
      status=1
    fi
  done
  allowed[$folder]=$(echo "$folder $below" | xargs)
  order+=("$folder")
done <"$table"

for dir in "$src"/*/; do
  folder=$(basename "$dir")
  if [ -z "${allowed[$folder]+set}" ]; then
    echo "check_includes: src/$folder/ is not in src/layers.txt" >&2
    status=1
    continue
  fi
  pattern=$(echo "${allowed[$folder]}" | tr ' ' '|')
  if grep -rHnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$dir" |
    grep -vE "#[[:space:]]*include[[:space:]]*\"($pattern)/"; then
    others=${allowed[$folder]#"$folder"}
    echo "check_includes: src/$folder/ may include only itself and:${others:- nothing}" >&2
    status=1
  fi
done
exit $status
