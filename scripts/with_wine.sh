#!/usr/bin/env bash
# Runs a command inside a private Wine environment on its own Xvfb display, managed by
# openbox as a desktop is by its window manager:
#   scripts/with_wine.sh ARCH PREFIX_DIR COMMAND...
# ARCH is win32 (32-bit Wine, for the program that ships) or win64 (only where the kernel
# refuses 32-bit code, see wine_arch.sh); `wine` inside COMMAND is that loader.
# LOGPIXELS (default 96) is the display's DPI for this run, SCREEN (default 1280x1024) the
# display's size: a screen at 200 % needs room for windows twice as large.
# The prefix is made once in PREFIX_DIR and reused; one wineserver stays up for the
# whole command, and the server, the window manager and the display are stopped on the way
# out.
set -euo pipefail
arch="$1"
prefix=$(realpath -m "$2")
shift 2
case "$arch" in
  win32) loader=/usr/lib/wine/wine ;;
  win64) loader=/usr/lib/wine/wine64 ;;
  *) echo "with_wine: ARCH must be win32 or win64, not '$arch'" >&2; exit 1 ;;
esac

display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "with_wine: no free X display" >&2; exit 1; }

# -noreset keeps the server, and its keyboard layout, when the last client leaves.
Xvfb ":$display" -screen 0 "${SCREEN:-1280x1024}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
shim=$(mktemp -d)
# A symbolic link would make the loader look for its files beside the link.
printf '#!/bin/sh\nexec %s "$@"\n' "$loader" >"$shim/wine"
chmod +x "$shim/wine"
export PATH="$shim:$PATH"
export DISPLAY=":$display" WINEPREFIX="$prefix" WINEARCH=$arch WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

wm_pid=""
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -z "$wm_pid" ] || kill "$wm_pid" >/dev/null 2>&1 || true
  kill "$xvfb_pid" >/dev/null 2>&1 || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$shim"
}
trap cleanup EXIT

for _ in $(seq 1 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done

# A real window manager, as every user has: it answers Wine at once when a window is shown,
# moved or hidden (with none, Wine waits about 2 s for each hidden window), and it alone
# moves the X input focus, so Wine never does.
openbox --sm-disable --config-file "$(cd "$(dirname "$0")" && pwd)/openbox_rc.xml" >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
  { echo "with_wine: openbox did not start on :$display" >&2; exit 1; }
# The pointer waits in a corner, not at the centre where the windows open: a window that
# appears under it makes Wine read the X keyboard again and release the keys it injected.
xdotool mousemove 1279 1023

# The marker names the settings below: a prefix made with other settings is made again.
ready="$prefix/.strokewright-ready-wm"
if [ ! -f "$ready" ]; then
  rm -rf "$prefix"
  mkdir -p "$(dirname "$prefix")"
  wine wineboot -i >/dev/null 2>&1
  # The windows stay managed, so Wine never moves the X server's input focus itself: for an
  # unmanaged window it would, and the server's late report that a window lost the focus
  # could then put the desktop in front. Wine draws the frames itself (Decorated=N), so
  # windows and screenshots look as on Windows and sit where the program puts them.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d Y /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w
  touch "$ready"
fi
# Wine here does not find its own fonts (MS Sans Serif, Tahoma...) in its data folder, and
# every face would fall back to DejaVu Sans; it does search the prefix's Fonts.
ln -sf /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
setxkbmap -display "$DISPLAY" us >/dev/null 2>&1 || true
# Wine reads the DPI when its server starts, so the setting comes before the server.
logpixels=${LOGPIXELS:-96}
for key in 'HKCU\Control Panel\Desktop' \
  'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
  wine reg add "$key" /v LogPixels /t REG_DWORD /d "$logpixels" /f </dev/null >/dev/null 2>&1
done
wineserver -k >/dev/null 2>&1 || true
wineserver -w
wineserver -p
# The first Wine program starts the desktop and service processes, which inherit its
# standard output and keep it open: started here, they keep ctest's pipes out of it.
wine cmd /c exit </dev/null >/dev/null 2>&1
# Windows always has Arial, which Wine lacks: without a replacement it draws Arial in a much
# wider face, and labels sized for Arial get cut. DejaVu Sans Condensed has about its widths.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
  /d "DejaVu Sans Condensed" /f </dev/null >/dev/null 2>&1
# Windows draws a character that a face lacks in a face linked to it that has it; Wine's own
# faces link to none here. Tahoma and Arial link to WenQuanYi Micro Hei, so that Greek and CJK
# text show. (Wine here draws a character above U+FFFF as two missing glyphs, in every face.)
for face in Tahoma Arial; do
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
    /v "$face" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f </dev/null >/dev/null 2>&1
done
"$@"
