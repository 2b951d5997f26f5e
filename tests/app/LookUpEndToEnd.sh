#!/usr/bin/env bash
# Look-ups handed in from outside the running program, under a virtual display of its own: the
# words of the first start, the selected text (xclip selects it, as another program does) for a
# key bound to `mondaro-dictionary --selection` while another window is in front, and the words
# of a later start; on the session bus also a Lookup call from gdbus. Each time the window must
# come to the front with the text's translation (copied from the translation view and read back
# with xclip); a later start ends at once and leaves one window.
#
# Usage: LookUpEndToEnd.sh STAGE_DIR SOURCE_DIR bus|socket
#   bus     under a session bus of the test's own (dbus-run-session)
#   socket  without a session bus: the socket in the runtime folder
# Exits 77 (skipped) only when the virtual display cannot start.
set -uo pipefail

stage=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
mode=$3
if [ "$mode" = bus ] && [ -z "${MONDARO_TEST_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: no dbus-run-session" >&2; exit 1; }
  MONDARO_TEST_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
title='Mondaro Dictionary English-Greek'
work=$(mktemp -d)
pids=()

. "$source_dir/tests/support/VirtualDisplay.sh"
trap end_session EXIT

bus=${DBUS_SESSION_BUS_ADDRESS:-}
isolate_user_folders
[ "$mode" = bus ] && export DBUS_SESSION_BUS_ADDRESS=$bus
if ! start_virtual_display; then
  echo "SKIPPED: Xvfb cannot start a virtual display" >&2
  exit 77
fi
start_window_manager || fail "the window manager did not start"

make_run_folder "$stage"

# The first translation of a headword, as the dictionary tool gives it.
first_translation() {
  (cd "$stage" && ./mondaro-lookup --exact "$@" | sed -n '2s/^[^\t]*\t//p')
}
# The first row of the translation view, from its dialog template (see ClipboardEndToEnd.sh).
translation_row=(372 123)

active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }

# The window is in front showing `expected` as its first translation ($2 names the step).
expect_translation() {
  local expected=$1 what=$2 copied
  [ -n "$expected" ] || fail "$what: the dictionary gives no translation to expect"
  eventually active || fail "$what: the window did not come to the front"
  sleep 0.5
  xclip -selection clipboard -i /dev/null
  xdotool mousemove --window "$window" "${translation_row[@]}" click 1
  sleep 0.3
  xdotool key ctrl+c
  sleep 0.5
  copied=$(xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null)
  [ "$copied" = "$expected" ] || fail "$what: the first translation is '$copied', not '$expected'"
  echo "ok: $what ('$copied')"
}

# Another window in front, as when the user works in another program.
other_in_front() {
  xlogo -geometry 500x400+50+50 >/dev/null 2>&1 &
  pids+=("$!")
  local logo
  logo=$(wait_for_window xlogo) && activate_window "$logo" || fail "xlogo cannot be activated"
  active && fail "the dictionary is still in front"
  other=$logo
}

# A later start ends at once, with status 0.
later_start() {
  (cd "$run" && timeout 10 ./mondaro-dictionary "$@") >>"$work/later.log" 2>&1 ||
    { cat "$work/later.log" >&2; fail "the later start '$*' failed"; }
}

# 1. The words of the first start.
(cd "$run" && exec ./mondaro-dictionary house) >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")
window=$(wait_for_window "$title") || fail "the main window did not appear"
activate_window "$window" || fail "the window cannot be activated"
expect_translation "$(first_translation house)" "the first start's word"
socket=$XDG_RUNTIME_DIR/mondaro-dictionary/instance
if [ "$mode" = bus ]; then
  [ -e "$socket" ] && fail "a socket was made beside the session bus"
else
  [ -S "$socket" ] || fail "no socket at $socket"
fi

# 2. The selected text, behind another window, as a bound key starts it.
other_in_front
printf 'water\n' | xclip -selection primary -i
later_start --selection
expect_translation "$(first_translation water)" "the selection"
kill "$(xdotool getwindowpid "$other")" 2>/dev/null

# 3. A later start's Greek words turn the direction.
later_start σπίτι
expect_translation "$(first_translation --from el σπίτι)" "a later start's Greek word"

# 4. The clipboard, and on the session bus a call of its own.
printf 'boat' | xclip -selection clipboard -i
later_start --clipboard
expect_translation "$(first_translation boat)" "the clipboard"
if [ "$mode" = bus ]; then
  other_in_front
  gdbus call --session --dest example.mondaro.Dictionary --object-path /example/mondaro/Dictionary \
    --method example.mondaro.Dictionary.Lookup 'ice' >"$work/gdbus.log" 2>&1 ||
    { cat "$work/gdbus.log" >&2; fail "gdbus call Lookup failed"; }
  expect_translation "$(first_translation ice)" "Lookup on the session bus"
fi

[ "$(xdotool search --onlyvisible --name "^$title\$" | wc -l)" -eq 1 ] ||
  fail "a second window appeared"
kill -0 "$program" 2>/dev/null || fail "the first instance ended"
close_and_wait "$window" "$program"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo PASS
