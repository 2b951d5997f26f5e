#!/usr/bin/env bash
# The staged program under a virtual display of its own: real key strokes on a German and on a
# Greek system layout go through the keyboard emulation, also right after the system layout
# changed while the program runs, and a click on the on-screen keyboard types into the entry
# box. What the entry box holds is read back through the clipboard.
#
# Usage: KeyboardEndToEnd.sh STAGE_DIR [SCREENSHOT_DIR]
# Exits 77 (skipped) only when the virtual display cannot start; any other failure fails.
set -uo pipefail

stage=$(cd "$1" && pwd)
shots=${2:-}
title='Mondaro Dictionary English-Greek'
work=$(mktemp -d)
pids=()

. "$(dirname "$0")/../support/VirtualDisplay.sh"
trap end_session EXIT
isolate_user_folders
if ! start_virtual_display; then
  echo "SKIPPED: Xvfb cannot start a virtual display" >&2
  exit 77
fi
start_window_manager || fail "the window manager did not start"
setxkbmap us || fail "setxkbmap us"

start_program "$stage"

shot() {
  [ -n "$shots" ] && xwd -root -silent | convert xwd:- "$shots/$1.png"
  return 0
}

# The entry box's text: select all, copy, read the clipboard. The US layout is active while
# reading, so the copy keys are plain letters whatever the emulation.
entry_text() {
  setxkbmap us
  sleep 0.5
  xclip -selection clipboard -i /dev/null
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.5
  xclip -selection clipboard -o 2>/dev/null
}

expect_entry() {
  local expected=$1 what=$2 actual
  actual=$(entry_text)
  [ "$actual" = "$expected" ] || fail "$what: the entry box holds '$actual', not '$expected'"
  echo "ok: $what ('$actual')"
}

# Positions in the main window's client area, from its dialog template in Times New Roman 8 pt
# (the metric twin the project installs gives dialog units of 6 x 13 pixels): the swap and
# keyboard buttons of the top tool bar and two keys on the logo / keyboard panel.
swap=(59 27)
keyboard_button=(129 27)
panel_a=(342 51)
panel_backspace=(534 19)
click_at() {
  xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"
  sleep 0.3
}

# 1. US 101 emulation (the start-up mode) on the US keyboard of the start, then on a German one
#    that replaced it: the keys labelled Z and Y type their new letters, the one labelled ß types "-"
#    and the one labelled Ö types ";".
xdotool key y z
expect_entry "yz" "US 101 emulation on the US layout of the start"
setxkbmap de
sleep 0.5
xdotool key z ssharp odiaeresis y
shot german-us101
expect_entry "z-;y" "US 101 emulation on a German layout set after the start"

# 2. The direction switch to Greek brings Greek emulation: the Ö key (the US semicolon key) is
#    the tonos dead key, then A gives alpha with tonos.
click_at "${swap[@]}"
setxkbmap de
sleep 0.5
xdotool key odiaeresis a
shot german-greek
expect_entry "ά" "Greek emulation on a German layout"

# 2b. Back to the US layout from the German one (reading the entry switched it): under the Greek
#     emulation the keys labelled Y and Z now give upsilon and zeta, the letters of the US keys.
xdotool key y z
expect_entry "υζ" "Greek emulation on a US layout set after a German one"

# 3. With the Greek layout active, the emulation stands aside and the layout's own letters
#    arrive.
xdotool key BackSpace
setxkbmap gr
sleep 0.5
xdotool key Greek_beta Greek_alpha
expect_entry "βα" "Greek layout, emulation standing aside"

# 4. The on-screen keyboard: the tool bar's keyboard button rolls the logo away; a click on A
#    types alpha into the entry box, which keeps the focus; its Backspace is a real stroke.
setxkbmap de
xdotool key BackSpace
click_at "${keyboard_button[@]}"
sleep 1
click_at "${panel_a[@]}"
click_at "${panel_a[@]}"
click_at "${panel_backspace[@]}"
shot panel-keyboard
expect_entry "α" "on-screen keyboard"

# Closed as a user closes it, through the window manager; the program then ends by itself.
close_and_wait "$window" "$program"
status=$?
[ "$status" -eq 124 ] && fail "the program did not end when its window was closed"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
