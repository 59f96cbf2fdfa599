#!/usr/bin/env bash
# Starts the program: natively on Windows, under Wine on the user's display elsewhere.
#   scripts/run.sh WIN32_EXE WIN64_EXE
# The 32-bit program needs 32-bit Wine; where this machine cannot execute 32-bit code the
# x86-64 build of the same sources runs instead.
set -euo pipefail
exe32="$1"
exe64="$2"
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  loader=/usr/lib/wine/wine exe="$exe32" arch=win32
else
  echo "run: this machine cannot run 32-bit Wine; starting the x86-64 build" >&2
  loader=/usr/lib/wine/wine64 exe="$exe64" arch=win64
fi
export WINEPREFIX="${WINEPREFIX:-$PWD/build/wineprefix-run-$arch}" WINEARCH=$arch WINEDEBUG=-all
if [ -z "${DISPLAY:-}" ]; then
  echo "run: no DISPLAY; starting Xvfb on :90" >&2
  Xvfb :90 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  export DISPLAY=:90
  sleep 1
fi
[ -d "$WINEPREFIX" ] || "$loader" wineboot -i >/dev/null 2>&1
# Wine's own fonts (MS Sans Serif...), which 64-bit Wine here finds only in the prefix.
ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
exec "$loader" "$exe"
