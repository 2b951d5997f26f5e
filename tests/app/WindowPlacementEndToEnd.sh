#!/usr/bin/env bash
# The main window on small and dense screens, under a virtual display of its own with openbox:
# opening the Source Text panel keeps the whole window, with the grip and the corner button at
# its bottom edge, inside the screen (at 800x600, and at a scale factor of 2 on 1280x1024),
# whether the corner button opens the panel or the saved settings open it at start; and the
# open panel has one height either way. Checked in the window manager's numbers and in a
# capture of the screen: the window's pixel rows end on the screen, as many as it is high.
# At the scale factor of 2 the pictures the program draws itself (the tool bar, the logo, the
# on-screen keyboard) must be drawn at that resolution, not enlarged: measured in the capture
# as the share of their detail that comes in blocks of 2x2 pixels of one colour: all of it in a
# picture enlarged from half the resolution; in one drawn at the screen's, no more than 0.86
# (the keyboard, whose black lines are two pixels wide) and about 0.45 (the coloured ones).
#
# Usage: WindowPlacementEndToEnd.sh STAGE_DIR SOURCE_DIR [SCREENSHOT_DIR]
# Exits 77 (skipped) only when the virtual display cannot start.
set -uo pipefail

stage=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
shots=${3:-}
title='Mondaro Dictionary English-Greek'
pixels="python3 $source_dir/tests/support/screen_pixels.py"

# The window manager's frame of window $1 on the screen: "x y width height".
outer_rect() {
  local info x y w h fl fr ft fb
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  read -r fl fr ft fb < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
  echo $((x - ${fl:-0})) $((y - ${ft:-0})) $((w + ${fl:-0} + ${fr:-0})) $((h + ${ft:-0} + ${fb:-0}))
}

client_origin() {
  xwininfo -id "$1" | sed -n 's/.*Absolute upper-left [XY]: *//p' | paste -sd ' '
}

# Checks that the capture $1 shows the area $3 $4 $5 $6 of window $2's client area (in
# device pixels) drawn at the screen's resolution; $7 names it.
expect_sharp() {
  local cx cy share
  read -r cx cy < <(client_origin "$2")
  share=$($pixels blocks "$1" $((cx + $3)) $((cy + $4)) "$5" "$6")
  awk -v s="$share" 'BEGIN { exit !(s < 0.95) }' ||
    fail "$7 is enlarged from a smaller picture: $share of its detail in 2x2 blocks"
  echo "ok: $7 drawn at the screen's resolution ($share of its detail in 2x2 blocks)" >&2
}

client_size() {
  xwininfo -id "$1" | sed -n 's/.*Width: *//p; s/.*Height: *//p' | paste -sd ' '
}

# Checks that window $1's frame lies inside a screen $2 x $3 and that a capture of the screen
# shows all its rows; prints its outer height. $4 names the case.
expect_inside() {
  local x y w h top bottom
  read -r x y w h < <(outer_rect "$1")
  ((y >= 0 && y + h <= $3)) ||
    fail "$4: the window spans rows $y to $((y + h - 1)) of a screen $3 high"
  xwd -root -silent | convert xwd:- "ppm:$work/screen.ppm" || fail "$4: no capture of the screen"
  [ -n "$shots" ] && convert "$work/screen.ppm" "$shots/$4.png"
  # The root window is black; the window and its frame are not, down their middle column.
  read -r top bottom < <($pixels extent "$work/screen.ppm" $((x + w / 2)) 0 $(($3 - 1)) 000000)
  ((top <= y + 1 && bottom >= y + h - 2)) ||
    fail "$4: the capture shows the window on rows $top to $bottom, not $y to $((y + h - 1))"
  echo "ok: $4: rows $top to $bottom of $3 ($x $y $w $h)" >&2
  echo "$h"
}

# One screen: opens the panel with the corner button, checks, closes the program (which saves
# the panel open), starts it again and checks the panel open at start. $1 screen geometry,
# $2 scale factor, $3 name.
screen_case() (
  local screen=$1 scale=$2 name=$3 width height cw ch before opened again
  work=$(mktemp -d)
  pids=()
  . "$source_dir/tests/support/VirtualDisplay.sh"
  trap end_session EXIT
  isolate_user_folders
  start_virtual_display "${screen}x24" || exit 77
  start_window_manager || fail "$name: the window manager did not start"
  width=${screen%x*} height=${screen#*x}
  export QT_SCALE_FACTOR=$scale
  make_run_folder "$stage"

  start_program "$run"
  before=$(expect_inside "$window" "$width" "$height" "$name-closed") || exit 1
  if ((scale == 2)); then
    # The tool bar and the logo (from the window's template, in device pixels), then the
    # on-screen keyboard that the keyboard button brings up in the logo's place.
    expect_sharp "$work/screen.ppm" "$window" 22 24 530 60 "the tool bar"
    expect_sharp "$work/screen.ppm" "$window" 600 40 420 100 "the logo"
    xdotool mousemove --window "$window" 258 54 click 1
    sleep 1.5
    xdotool mousemove 0 0
    sleep 0.5
    xwd -root -silent | convert xwd:- "ppm:$work/screen.ppm"
    [ -n "$shots" ] && convert "$work/screen.ppm" "$shots/$name-keyboard.png"
    expect_sharp "$work/screen.ppm" "$window" 600 30 460 150 "the on-screen keyboard"
  fi
  # The corner button: 12 by 12 (scaled) at the bottom right of the client area.
  read -r cw ch < <(client_size "$window")
  xdotool mousemove --window "$window" $((cw - 6 * scale)) $((ch - 7 * scale))
  sleep 0.3
  xdotool click 1
  eventually test "$(client_size "$window")" != "$cw $ch" ||
    fail "$name: the corner button did not open the panel"
  sleep 1
  opened=$(expect_inside "$window" "$width" "$height" "$name-opened") || exit 1
  ((opened > before)) || fail "$name: open, the window is $opened high, closed $before"
  close_and_wait "$window" "$program" || fail "$name: the program did not end when closed"

  start_program "$run"
  sleep 1
  again=$(expect_inside "$window" "$width" "$height" "$name-open-at-start") || exit 1
  ((again == opened)) ||
    fail "$name: open at start the window is $again high, opened by the button $opened"
  close_and_wait "$window" "$program" || fail "$name: the program did not end when closed"
)

command -v convert >/dev/null || { echo "FAIL: no ImageMagick for the captures" >&2; exit 1; }
status=0
for case in "800x600 1 small-screen" "1280x1024 2 scale-2"; do
  # shellcheck disable=SC2086
  screen_case $case
  result=$?
  ((result == 77)) && { echo "SKIPPED: Xvfb cannot start a virtual display" >&2; exit 77; }
  ((result != 0)) && status=1
done
((status == 0)) && echo "PASS"
exit $status
