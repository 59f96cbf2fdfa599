#!/usr/bin/env bash
# Checks a compiled help file against its sources: every page of help/ is in it with its
# text, and its table of contents names every page.
#   scripts/check_help.sh HELP.chm HELP_SOURCE_DIR
set -euo pipefail
chm="$1"
sources="$2"
listed=$(chmls -n list "$chm")
toc=$(mktemp)
extracted=$(mktemp)
trap 'rm -f "$toc" "$extracted"' EXIT
chmls extract "$chm" /toc.hhc "$toc" >/dev/null
bad=0
for page in "$sources"/*.html; do
  name=$(basename "$page")
  grep -qx "/$name" <<<"$listed" || { echo "check_help: $name is not in $chm" >&2; bad=1; continue; }
  grep -q "value=\"$name\"" "$toc" || { echo "check_help: the contents do not name $name" >&2; bad=1; }
  title=$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$page")
  grep -qF "value=\"$title\"" "$toc" || { echo "check_help: the contents do not title $name \"$title\"" >&2; bad=1; }
  # The page inside is the page written.
  chmls extract "$chm" "/$name" "$extracted" >/dev/null 2>&1
  cmp -s "$extracted" "$page" ||
    { echo "check_help: $name in $chm differs from its source" >&2; bad=1; }
done
[ $bad -eq 0 ] && echo "check_help: $chm holds every page of $sources, each named in its contents"
exit $bad
