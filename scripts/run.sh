#!/usr/bin/env bash
# Starts the program: natively on Windows, under Wine on the user's display elsewhere.
#   scripts/run.sh ARCH EXE
# ARCH is the Wine architecture from wine_arch.sh: win32 for the program that ships, win64
# only where the kernel refuses 32-bit code.
set -euo pipefail
arch="$1"
exe="$2"
case "$arch" in
  win32) loader=/usr/lib/wine/wine ;;
  win64) loader=/usr/lib/wine/wine64 ;;
  *) echo "run: ARCH must be win32 or win64, not '$arch'" >&2; exit 1 ;;
esac
export WINEPREFIX="${WINEPREFIX:-$PWD/build/wineprefix-run-$arch}" WINEARCH=$arch WINEDEBUG=-all
if [ -z "${DISPLAY:-}" ]; then
  echo "run: no DISPLAY; starting Xvfb on :90 with openbox" >&2
  Xvfb :90 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  export DISPLAY=:90
  sleep 1
  # The same window manager as the tests' display, with its own default settings.
  openbox --sm-disable >/dev/null 2>&1 &
fi
[ -d "$WINEPREFIX" ] || "$loader" wineboot -i >/dev/null 2>&1
# Wine's own fonts (MS Sans Serif...), which Wine here finds only in the prefix.
ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
exec "$loader" "$exe"
