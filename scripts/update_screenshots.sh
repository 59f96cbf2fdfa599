#!/usr/bin/env bash
# Regenerates the README's pictures, docs/screenshots/*.png, from the screenshots that the
# Wine tests take of the windows: builds the test tree, runs only the screenshot tests, and
# converts the pictures that the README shows.
#   scripts/update_screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
arch=$(scripts/wine_arch.sh)
make "$arch" JOBS=2 >/dev/null
mkdir -p artefacts docs/screenshots
GTEST_FILTER='*Screenshot*' scripts/with_wine.sh "$arch" "build/wineprefix-$arch" \
  ctest --test-dir "build/$arch" -R 'main_window|editor_window|editor_editing|hotkey_window|text_var_window|about_window|key_menu' \
  --output-on-failure >/dev/null
# The artefact's name, then the README's name; the key menu once the editor has one.
pictures=(main_window:main_window editor_window:editor editor_editing_96:editing hotkey_window:set_hotkey
  text_window:set_text var_window:set_variable about_window:about key_menu:key_menu)
for pair in "${pictures[@]}"; do
  shot="artefacts/${pair%%:*}.bmp"
  [ -e "$shot" ] || { [ "${pair%%:*}" = key_menu ] && continue; echo "no $shot" >&2; exit 1; }
  # Fixed metadata, so that an unchanged picture gives an unchanged file.
  convert "$shot" -strip "docs/screenshots/${pair##*:}.png"
done
# Two windows at 144 DPI, from the layout test's screenshots at that DPI.
GTEST_FILTER='*Screenshot*' LOGPIXELS=144 SCREEN=1920x1440 scripts/with_wine.sh "$arch" \
  "build/wineprefix-$arch" ctest --test-dir "build/$arch" -R dpi_layout --output-on-failure >/dev/null
for name in main_window set_hotkey; do
  convert "artefacts/dpi144_$name.bmp" -strip "docs/screenshots/${name}_144dpi.png"
done
ls docs/screenshots
