#!/usr/bin/env bash
# Starts the program: natively on Windows, under Wine on the user's display elsewhere.
set -euo pipefail
exe="$1"
if [ -z "${DISPLAY:-}" ]; then
  echo "run: no DISPLAY; starting the program on a private Xvfb display instead" >&2
  exec "$(dirname "$0")/with_wine.sh" build/wineprefix-run wine "$exe"
fi
export WINEPREFIX="${WINEPREFIX:-$PWD/build/wineprefix-run}" WINEARCH=win32 WINEDEBUG=-all
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1
exec wine "$exe"
