#!/usr/bin/env bash
# Checks that the program is a 32-bit GUI PE that imports system DLLs only.
set -euo pipefail
exe="$1"
file "$exe" | grep -q "PE32 executable (GUI) Intel 80386" || { file "$exe"; echo "check_exe: not a PE32 i386 GUI program" >&2; exit 1; }
allowed='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|advapi32|msvcrt|msimg32|winmm|ole32|oleaut32|uxtheme|api-ms-win-.*)\.dll$'
bad=0
for dll in $(i686-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print tolower($3)}'); do
  if ! [[ $dll =~ $allowed ]]; then echo "check_exe: imports non-system DLL $dll" >&2; bad=1; fi
done
[ $bad -eq 0 ] && echo "check_exe: $exe is a PE32 i386 GUI program importing system DLLs only"
exit $bad
