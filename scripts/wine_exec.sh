#!/usr/bin/env bash
# ctest's emulator for the Windows test binaries, run inside scripts/with_wine.sh, whose
# `wine` is the loader of the tree's architecture. Wine's own background processes
# (explorer, services) start with the first program and inherit its output; ctest would wait
# for them to close it, so the program writes to a file that is shown once it has ended.
log=$(mktemp)
wine "$@" >"$log" 2>&1
rc=$?
cat "$log"
rm -f "$log"
exit $rc
