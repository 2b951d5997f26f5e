#!/usr/bin/env bash
# The staged program under a virtual display, a window manager and the accessibility bus of its
# own, worked with real key strokes and read back through AT-SPI as a screen reader reads it
# (AccessibilityWalk.py): the Tab chains, Enter and Escape, the corner button, the said
# translation.
#
# Usage: AccessibilityEndToEnd.sh STAGE_DIR
# Exits 77 (skipped) only when the virtual display cannot start; any other failure fails.
set -uo pipefail

stage=$(cd "$1" && pwd)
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

# A session bus of the test's own, and the accessibility bus with its registry on it.
dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$work/bus" ||
  fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/bus")
pids+=("$(sed -n 2p "$work/bus")")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=("$!")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_program "$stage"
/usr/bin/python3 "$(dirname "$0")/AccessibilityWalk.py" || fail "the accessibility walk failed"
close_and_wait "$window" "$program" || fail "the window manager did not close the program"
exit 0
