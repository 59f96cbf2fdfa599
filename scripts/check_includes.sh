#!/usr/bin/env bash
# The layering of src/: each of these folders includes only itself and the folders below
# it. base/ includes nothing else of ours, platform/ only base/, and the toolkit ui/ only
# base/ and platform/, never editor/, app/, hotkeys/, playback/ or keyfile/. Lists every
# include that breaks the rule and fails.
#   scripts/check_includes.sh [SRC_DIR]
set -uo pipefail
src=${1:-$(dirname "$0")/../src}
status=0

# check FOLDER BELOW...: FOLDER's files include "FOLDER/..." and "BELOW/..." headers only.
check() {
  local folder=$1 allowed
  allowed=$(IFS='|'; echo "$*")
  local pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/'
  if grep -HnE "$pattern" "$src/$folder"/* | grep -vE "#[[:space:]]*include[[:space:]]*\"($allowed)/"; then
    shift
    echo "check_includes: src/$folder/ may include only itself and: ${*:-nothing}" >&2
    status=1
  fi
}

check base
check platform base
check ui base platform
exit $status
