#!/usr/bin/env bash
# Takes the README's screenshots of the staged program under a virtual display of its own, with
# a window manager and a tray: the main window with a translation, the Query results, the Source
# Text panel, the on-screen keyboard, the Properties window in Greek, and the About box over the
# main window in English and in Greek.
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

# Starts a scene's session and the program in it, with interface language $1 (a language code):
# sets `window`. Called in the scene's own shell, so that its session ends with it.
start_scene() {
  work=$(mktemp -d)
  pids=()
  # shellcheck source=../tests/support/VirtualDisplay.sh
  . "$root/tests/support/VirtualDisplay.sh"
  trap end_session EXIT
  isolate_user_folders
  mkdir -p "$XDG_CONFIG_HOME/Palvex"
  printf '[Settings]\nInterface=%s\n' "$1" >"$XDG_CONFIG_HOME/Palvex/$title.conf"
  start_virtual_display || fail "no virtual display"
  start_window_manager || fail "the window manager did not start"
  trayer --edge bottom --align right --widthtype request --height 24 >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  # From a folder without data: the program runs in the scene's user folder.
  mkdir -p "$work/empty"
  start_program "$work/empty" "$stage/mondaro-dictionary"
}

# Places in the main window's client area, from its dialog template in Times New Roman 8 pt
# (dialog units of 6 x 13 pixels): tool bar buttons, the search button beside the entry box,
# the Main tab, the corner button of the Source Text panel.
swap_button=(59 27)
keyboard_button=(129 27)
properties_button=(162 27)
about_button=(228 27)
search_button=(20 55)
main_tab=(44 81)
corner_button=(563 264)
click_at() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.5
}
# The pointer out of the way, so that no tip shows, and time for the window to paint.
settle() {
  xdotool mousemove 0 0
  sleep 1
}

# A window of the program other than the main window, once it shows (5 s at most): one the
# window manager manages, not a tip.
other_window() {
  local id
  for _ in $(seq 1 50); do
    for id in $(xdotool search --onlyvisible --pid "${pids[-1]}" 2>/dev/null); do
      [ "$id" != "$window" ] && xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state' &&
        echo "$id" && return 0
    done
    sleep 0.1
  done
  return 1
}

# The main window through a lookup, a query, the Source Text panel and the on-screen keyboard.
guide_scene() (
  start_scene 1
  xdotool type --delay 40 house
  sleep 1.5
  settle
  shoot_windows "$out/main-window.png" "$window"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 40 ouse
  click_at "${search_button[@]}"
  sleep 1.5
  settle
  shoot_windows "$out/query.png" "$window"
  click_at "${corner_button[@]}"
  xdotool type --delay 40 "the old house is big"
  sleep 2
  settle
  shoot_windows "$out/source-text.png" "$window"
  # The on-screen keyboard of Greek, beside a Greek word typed through the Greek emulation.
  click_at "${swap_button[@]}"
  click_at "${main_tab[@]}"
  xdotool type --delay 40 spiti
  sleep 1.5
  click_at "${keyboard_button[@]}"
  settle
  shoot_windows "$out/keyboard.png" "$window"
)

properties_scene() (
  start_scene 17
  click_at "${properties_button[@]}"
  local properties
  properties=$(other_window) || fail "the Properties window did not open"
  settle
  # The window's own picture: on the screen this window stays black until it is first moved.
  xwd -id "$properties" -silent | convert xwd:- "$out/properties-greek.png" &&
    echo "wrote $out/properties-greek.png"
)

# The About box over the main window in interface language $1, shot $2.
about_scene() (
  start_scene "$1"
  xdotool type --delay 50 house
  click_at "${about_button[@]}"
  local about
  about=$(wait_for_window About) || fail "the About box did not open"
  settle
  shoot_windows "$2" "$window" "$about"
)

guide_scene
properties_scene
about_scene 1 "$out/about-en.png"
about_scene 17 "$out/about-el.png"
