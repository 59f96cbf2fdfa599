#!/usr/bin/env bash
# Compiles a help project with chmcmd and puts the compiled file where asked:
#   scripts/build_help.sh PROJECT.hhp OUTPUT.chm
# chmcmd writes beside the project, so it works on a copy of the project's folder.
set -euo pipefail
project=$(realpath "$1")
output=$(realpath -m "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$project")/." "$work/"
compiled=$(sed -n 's/^Compiled file=\(.*\)\r\?$/\1/p' "$project")
(cd "$work" && chmcmd --verbosity 0 "$(basename "$project")" >/dev/null)
[ -s "$work/$compiled" ] || { echo "build_help: chmcmd made no $compiled" >&2; exit 1; }
mkdir -p "$(dirname "$output")"
mv "$work/$compiled" "$output"
