#!/usr/bin/env bash
# Runs a command in the foreground and another beside it at the lowest priority, and fails
# when either fails:
#   scripts/beside.sh LOG "BESIDE COMMAND" FOREGROUND COMMAND...
# make test runs the native tests and the fuzzing beside the Wine tests: those spend most of
# their time waiting on the display and on pauses, and leave the cores mostly idle. What the
# command beside prints goes to LOG and is shown once both have ended; when the foreground
# fails, the command beside is stopped.
set -uo pipefail
log="$1"
beside="$2"
shift 2
mkdir -p "$(dirname "$log")"
set -m
nice -n 19 sh -c "$beside" >"$log" 2>&1 &
beside_pid=$!
set +m

"$@"
foreground=$?
if [ $foreground -ne 0 ]; then
  kill -- -"$beside_pid" 2>/dev/null
  wait "$beside_pid" 2>/dev/null
  echo "beside: stopped '$beside' after the foreground failed; its output so far:" >&2
  cat "$log" >&2
  exit $foreground
fi
wait "$beside_pid"
status=$?
echo "beside: output of '$beside':"
cat "$log"
if [ $status -ne 0 ]; then
  echo "beside: '$beside' failed" >&2
  exit $status
fi
