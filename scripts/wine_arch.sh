#!/usr/bin/env bash
# Prints the Wine architecture that runs the Windows tests and the program: "win32", the
# 32-bit program that ships, wherever 32-bit Wine starts. Only where the kernel itself
# refuses 32-bit code (an "Exec format error": IA-32 emulation switched off) does it print
# "win64", with a loud warning: the tests then run an x86-64 build of the same sources.
# STROKEWRIGHT_WINE_ARCH=win64 takes the fallback on any machine, to try it or time it.
set -uo pipefail
case "${STROKEWRIGHT_WINE_ARCH:-}" in
  win32 | win64) echo "$STROKEWRIGHT_WINE_ARCH"; exit 0 ;;
  "") ;;
  *) echo "wine_arch: STROKEWRIGHT_WINE_ARCH is win32 or win64" >&2; exit 1 ;;
esac
loader=/usr/lib/wine/wine
if [ ! -x "$loader" ]; then
  echo "wine_arch: $loader is missing; install the package wine32:i386 (scripts/setup.sh does)" >&2
  exit 1
fi
if out=$("$loader" --version 2>&1); then
  echo win32
  exit 0
fi
if [[ $out == *"Exec format error"* ]]; then
  {
    echo "################################################################################"
    echo "# WARNING: this kernel refuses 32-bit code: $out"
    echo "# The Windows tests run an x86-64 build under 64-bit Wine, not the 32-bit program."
    echo "################################################################################"
  } >&2
  echo win64
  exit 0
fi
echo "wine_arch: 32-bit Wine does not start: $out" >&2
exit 1
