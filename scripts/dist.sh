#!/usr/bin/env bash
# Makes the release folder's zip from the product tree and checks it:
#   scripts/dist.sh BUILD_DIR VERSION OUTPUT_DIR
# The zip holds Strokewright.exe (stripped), Help.chm and README.txt, and nothing else.
set -euo pipefail
build="$1"
version="$2"
out="$3"
name="Strokewright-$version"
stage=$(mktemp -d)
check=$(mktemp -d)
trap 'rm -rf "$stage" "$check"' EXIT

[ -f "$build/Help.chm" ] || { echo "dist: $build/Help.chm is missing (is chmcmd installed?)" >&2; exit 1; }
i686-w64-mingw32-strip -o "$stage/Strokewright.exe" "$build/Strokewright.exe"
cp "$build/Help.chm" "$stage/Help.chm"
# Windows line ends for Notepad.
sed 's/$/\r/' docs/release_readme.txt >"$stage/README.txt"

mkdir -p "$out"
rm -f "$out/$name.zip"
(cd "$stage" && zip -q -X "$(realpath "$OLDPWD")/$out/$name.zip" Strokewright.exe Help.chm README.txt)

# What a user unpacks: exactly the three files, and a program that passes the exe check.
listed=$(unzip -Z1 "$out/$name.zip" | sort | tr '\n' ' ')
[ "$listed" = "Help.chm README.txt Strokewright.exe " ] ||
  { echo "dist: the zip holds $listed" >&2; exit 1; }
unzip -q "$out/$name.zip" -d "$check"
scripts/check_exe.sh "$check/Strokewright.exe"
if i686-w64-mingw32-objdump -h "$check/Strokewright.exe" | grep -q '\.debug_'; then
  echo "dist: Strokewright.exe is not stripped" >&2
  exit 1
fi
echo "dist: $out/$name.zip"
