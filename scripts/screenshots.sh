#!/usr/bin/env bash
# Takes the README's screenshots of the staged program under a virtual display of its own, with
# a window manager and a tray: the About box over the main window, in English and in Greek.
# Each shot is one scene: the settings it starts with, what is typed and clicked, and the
# windows it shows; add a scene for a further shot.
#
# Usage: scripts/screenshots.sh [OUT_DIR]   (after scripts/build.sh; OUT_DIR: doc/images)
# Needs xvfb, openbox, trayer, xdotool, x11-utils, x11-apps and imagemagick.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
stage=$root/build/stage
out=${1:-$root/doc/images}
mkdir -p "$out"
out=$(cd "$out" && pwd)
title='Mondaro Dictionary English-Greek'
[ -x "$stage/mondaro-dictionary" ] || { echo "No staged program: run scripts/build.sh" >&2; exit 1; }
scripts/install-deps.sh imagemagick

# The frames of the windows $2... as one rectangle of the screen, written to $1 as PNG.
shoot_windows() {
  local file=$1 left=100000 top=100000 right=0 bottom=0 id info x y w h fl fr ft fb
  shift
  for id in "$@"; do
    info=$(xwininfo -frame -id "$id")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    # The window manager's frame around it: left, right, top, bottom.
    read -r fl fr ft fb < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
    x=$((x - ${fl:-0})) y=$((y - ${ft:-0})) w=$((w + ${fl:-0} + ${fr:-0}))
    h=$((h + ${ft:-0} + ${fb:-0}))
    ((x < left)) && left=$x
    ((y < top)) && top=$y
    ((x + w > right)) && right=$((x + w))
    ((y + h > bottom)) && bottom=$((y + h))
  done
  xwd -root -silent | convert xwd:- -crop "$((right - left))x$((bottom - top))+$left+$top" \
    +repage "$file"
  echo "wrote $file"
}

# One scene: interface language $1 (a language code), shot $2. In a shell of its own, so that
# its session ends with it.
about_scene() (
  local language=$1 file=$2
  work=$(mktemp -d)
  pids=()
  # shellcheck source=../tests/support/VirtualDisplay.sh
  . "$root/tests/support/VirtualDisplay.sh"
  trap end_session EXIT
  isolate_user_folders
  mkdir -p "$XDG_CONFIG_HOME/Palvex"
  printf '[Settings]\nInterface=%s\n' "$language" >"$XDG_CONFIG_HOME/Palvex/$title.conf"
  start_virtual_display || fail "no virtual display"
  start_window_manager
  trayer --edge bottom --align right --widthtype request --height 24 >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  (cd "$stage" && exec ./mondaro-dictionary) >"$work/program.log" 2>&1 &
  pids+=($!)
  local window about
  window=$(wait_for_window "$title") || fail "the main window did not appear"
  activate_window "$window" || fail "the window cannot be activated"
  sleep 1
  xdotool type --delay 50 house
  # The About button: the second from the right of the top tool bar.
  xdotool mousemove --window "$window" 228 27 click 1
  about=$(wait_for_window About) || fail "the About box did not open"
  xdotool mousemove 0 0
  sleep 1
  shoot_windows "$file" "$window" "$about"
)

about_scene 1 "$out/about-en.png"
about_scene 17 "$out/about-el.png"
