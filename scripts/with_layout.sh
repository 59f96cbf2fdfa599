#!/usr/bin/env bash
# Runs a command with another X keyboard layout on the current display, then restores "us".
#   scripts/with_layout.sh LAYOUT COMMAND...
# Wine reads the layout when a program starts, so the command sees the new layout.
set -u
layout="$1"
shift
setxkbmap -display "$DISPLAY" "$layout" || exit 1
"$@"
rc=$?
setxkbmap -display "$DISPLAY" us
exit $rc
