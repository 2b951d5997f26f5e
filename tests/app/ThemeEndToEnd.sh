#!/usr/bin/env bash
# The About box under a dark palette (qt6ct's "darker" scheme, as users set it), under a virtual
# display of its own with openbox: the contrast of its link text, measured in a capture of the
# screen, is at least 4.5 : 1 against the box's face.
#
# Usage: ThemeEndToEnd.sh STAGE_DIR SOURCE_DIR [SCREENSHOT_DIR]
# Exits 77 (skipped) when the virtual display cannot start or qt6ct is not installed.
set -uo pipefail

stage=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
shots=${3:-}
title='Mondaro Dictionary English-Greek'
pixels="python3 $source_dir/tests/support/screen_pixels.py"
work=$(mktemp -d)
pids=()
. "$source_dir/tests/support/VirtualDisplay.sh"
trap end_session EXIT

scheme=/usr/share/qt6ct/colors/darker.conf
[ -f "$scheme" ] || { echo "SKIPPED: qt6ct is not installed" >&2; exit 77; }
isolate_user_folders
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n' "$scheme" \
  >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
export QT_QPA_PLATFORMTHEME=qt6ct
start_virtual_display || { echo "SKIPPED: Xvfb cannot start a virtual display" >&2; exit 77; }
start_window_manager || fail "the window manager did not start"
mkdir -p "$work/empty"
start_program "$work/empty" "$stage/mondaro-dictionary"

# The About button of the tool bar (from the main window's template).
xdotool mousemove --window "$window" 228 27 click 1
about=$(wait_for_window 'About') || fail "the About box did not open"
xdotool mousemove 0 0
sleep 1
xwd -root -silent | convert xwd:- "ppm:$work/screen.ppm" || fail "no capture of the screen"
[ -n "$shots" ] && convert "$work/screen.ppm" "$shots/about-dark.png"
read -r ax ay < <(xwininfo -id "$about" | sed -n 's/.*Absolute upper-left [XY]: *//p' | paste -sd ' ')
# The two links, from the About box's template: the maker's and the data's web site.
for link in "24 160 120 12" "25 213 88 12"; do
  read -r lx ly lw lh <<<"$link"
  contrast=$($pixels contrast "$work/screen.ppm" $((ax + lx)) $((ay + ly)) "$lw" "$lh")
  awk -v c="$contrast" 'BEGIN { exit !(c >= 4.5) }' ||
    fail "a link of the About box has a contrast of $contrast : 1 under the dark palette"
  echo "ok: link contrast $contrast : 1"
done
close_and_wait "$window" "$program"
echo "PASS"
