#!/usr/bin/env bash
# The staged program under a virtual display with a window manager, first without a tray
# (hiding minimises), then with one that starts later: the tray icon and the missing task bar
# entry, clicks on the icon, Escape and minimising into the tray and a second start out of it,
# F1 through the desktop's "open" (a recording stand-in for xdg-open and xdg-mime), the About
# box opened once however often it is asked for, and Exit from the icon's menu.
#
# Usage: TrayEndToEnd.sh STAGE_DIR
# Exits 77 (skipped) only when the virtual display cannot start; any other failure fails.
set -uo pipefail

stage=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
title='Mondaro Dictionary English-Greek'
work=$(mktemp -d)
pids=()
# shellcheck source=../support/VirtualDisplay.sh
. "$here/../support/VirtualDisplay.sh"

trap end_session EXIT
ok() { echo "ok: $*"; }

isolate_user_folders
# The desktop's shell, recorded: what the program asks to open, and a compiled-help viewer that
# is registered while $work/viewer exists.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
echo "\$1" >>"$work/opened"
SCRIPT
cat >"$work/bin/xdg-mime" <<SCRIPT
#!/bin/sh
[ "\$1 \$2 \$3" = "query default application/vnd.ms-htmlhelp" ] && [ -f "$work/viewer" ] &&
  echo xchm.desktop
exit 0
SCRIPT
chmod +x "$work/bin/xdg-open" "$work/bin/xdg-mime"
# The program's whole path is the stand-ins' folder: the machine's own are never found.
cat >"$work/program" <<SCRIPT
#!/bin/sh
PATH="$work/bin" exec "$stage/mondaro-dictionary"
SCRIPT
chmod +x "$work/program"

if ! start_virtual_display; then
  echo "SKIPPED: Xvfb cannot start a virtual display" >&2
  exit 77
fi
start_window_manager || fail "the window manager did not start"

start_program "$stage" "$work/program"

shown() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
# Whether $2 windows titled $1 are shown (the counts of shown() as a condition for eventually).
shows() { [ "$(shown "$1")" -eq "$2" ]; }
both_show() { shows "$title" "$1" && shows "$2" "$1"; }
not() { ! "$@"; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
settle() { sleep "${1:-0.8}"; }
skips_task_bar() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
iconic() { xprop -id "$window" WM_STATE | grep -q Iconic; }

# No tray yet: the window keeps its task bar entry, Escape minimises it, a second start brings
# it back.
skips_task_bar && fail "the window has no task bar entry, though there is no tray"
xdotool key Escape
eventually iconic || fail "Escape without a tray did not minimise the window"
(cd "$stage" && "$work/program") >"$work/second.log" 2>&1 || fail "the second start failed"
eventually not iconic || fail "the second start did not bring the minimised window back"
eventually active || fail "the second start brought the window back inactive"
ok "without a tray, hiding minimises and a second start restores"

# The panel starts after the program, as at a session's start: the next hiding goes into it.
trayer --edge bottom --align right --widthtype request --height 24 >"$work/trayer.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  xdotool search --name '^panel$' >/dev/null 2>&1 && break
  sleep 0.1
done
settle
xdotool key Escape
eventually shows "$title" 0 || fail "Escape with a tray left the window on screen"
settle
iconic && fail "Escape with a tray minimised the window instead"

# The icon is the program's other window of that title, small, embedded in the tray; the
# tree names its size and its position on the screen ("22x22+0+0  +1001+745").
icon_x= icon_y=
for _ in $(seq 1 100); do
  read -r width height icon_left icon_top < <(xwininfo -root -tree |
    grep -F "\"$title\": (\"example.mondaro.Dictionary\"" |
    sed -n 's/.* \([0-9]*\)x\([0-9]*\)+[-0-9]*+[-0-9]* *+\([-0-9]*\)+\([-0-9]*\)$/\1 \2 \3 \4/p' |
    awk '$1 >= 8 && $1 <= 48 && $2 <= 48' | head -n 1)
  [ -n "${width:-}" ] && icon_x=$((icon_left + width / 2)) icon_y=$((icon_top + height / 2)) && break
  sleep 0.1
done
[ -n "$icon_x" ] || { xwininfo -root -tree >&2; fail "no tray icon"; }
# Clicks are kept apart, so that two never make a double click.
click_icon() {
  xdotool mousemove "$icon_x" "$icon_y" click "${1:-1}"
  settle
}
ok "tray icon at $icon_x,$icon_y"
click_icon
eventually shows "$title" 1 || fail "a click on the icon did not bring the window back"
eventually skips_task_bar || fail "the window has a task bar entry beside its tray icon"
ok "hidden into a tray that came later; back without a task bar entry"

# A click on the icon of the window in front hides it; the next one brings it back, active.
eventually active || fail "the window is not in front before the click that hides it"
click_icon
eventually shows "$title" 0 || fail "a click on the icon did not hide the window"
click_icon
eventually shows "$title" 1 || fail "a second click did not bring the window back"
eventually active ||
  fail "a second click brought the window back inactive ($(xdotool getactivewindow) not $window)"
eventually skips_task_bar || fail "the window came back with a task bar entry"
ok "clicks on the icon hide and show"

# While another window is in front, a click brings the dictionary to the front.
xlogo -geometry 500x400+50+50 >/dev/null 2>&1 &
other=$!
pids+=("$other")
logo=$(wait_for_window xlogo) && activate_window "$logo"
settle 0.5
click_icon
eventually shows "$title" 1 && eventually active || fail "a click did not bring the window to the front"
kill "$other"
ok "a click brings a window that is behind another to the front"

# The Properties window (the gear button) goes into the tray with the window and comes back
# with it, in front with the keyboard; Escape in the main window hides both, Escape in
# Properties closes it alone.
settle
xdotool mousemove --window "$window" 162 27 click 1
eventually shows Properties 1 || fail "the gear button did not open Properties"
properties=$(xdotool search --onlyvisible --name '^Properties$' | head -n 1)
activate_window "$window"
xdotool key Escape
eventually both_show 0 Properties || fail "Escape in the main window did not hide both windows"
click_icon
eventually both_show 1 Properties || fail "the icon did not bring both windows back"
eventually [ "$(xdotool getactivewindow)" = "$properties" ] ||
  fail "Properties came back without the keyboard"
xdotool key Escape
eventually shows Properties 0 || fail "Escape did not close Properties"
settle
shows "$title" 1 || fail "Escape in Properties hid the main window"
eventually active || fail "the main window did not take the keyboard back from Properties"
ok "Properties follows the window into the tray and back"

# F1: the compiled help where a viewer is registered, the pages in the browser where none is.
touch "$work/viewer"
opened() { grep -qx "$1" "$work/opened" 2>/dev/null; }
xdotool key F1
eventually opened "file://$stage/dict.chm" || fail "F1 did not open dict.chm"
rm "$work/viewer" "$work/opened"
xdotool key F1
eventually opened "file://$stage/help/index.html" ||
  fail "F1 without a viewer did not open the pages"
ok "F1 opens the help"

# The About button, twice, and the icon menu's About: one About box.
xdotool mousemove --window "$window" 228 27 click 1
eventually shows About 1 || fail "the About button did not open the About box"
xdotool mousemove --window "$window" 228 27 click 1
settle
shows About 1 || fail "the About button did not open one About box"
# The program's viewable window of a menu's size; sets `menu` and `geometry`.
find_menu() {
  local id
  menu=
  for id in $(xwininfo -root -tree | grep -F '("example.mondaro.Dictionary"' | awk '{print $1}'); do
    geometry=$(xwininfo -id "$id")
    grep -q 'Map State: IsViewable' <<<"$geometry" || continue
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$geometry")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$geometry")
    [ "$WIDTH" -lt 300 ] && [ "$HEIGHT" -gt 40 ] && [ "$HEIGHT" -lt 200 ] && menu=$id && return 0
  done
  return 1
}
menu_item() {  # the icon's menu, item N of 3 (a separator above the last)
  click_icon 3
  local menu= geometry left top
  eventually find_menu || { xwininfo -root -tree | grep -i mondaro >&2; fail "the icon's menu did not open"; }
  left=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
  top=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
  local row=$(((HEIGHT - 8) / 3))
  settle 0.3
  xdotool mousemove $((left + WIDTH / 2)) $((top + 4 + row * ($1 - 1) + row / 3)) click 1
  eventually not find_menu || fail "the icon's menu did not close"
}
menu_item 2
settle
shows About 1 || fail "the menu's About opened a second About box"
ok "the About box opens once"

# Escape in the About box closes it alone; the main window keeps the screen and takes the
# keyboard back.
about=$(xdotool search --onlyvisible --name '^About$' | head -n 1)
activate_window "$about"
xdotool key Escape
eventually shows About 0 || fail "Escape did not close the About box"
shows "$title" 1 || fail "Escape in the About box hid the main window"
eventually active || fail "the main window did not take the keyboard back from the About box"
ok "Escape closes the About box alone"

# Hidden with the window, the About box comes back with it at a second start, in front with
# the keyboard, and Enter presses its OK.
menu_item 2
eventually shows About 1 || fail "the menu's About did not open the About box"
xdotool windowminimize --sync "$window"
eventually both_show 0 About || fail "minimising did not hide the window and its About box"
(cd "$stage" && "$work/program") >"$work/second.log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
eventually both_show 1 About || fail "the second start did not bring the window back"
about=$(xdotool search --onlyvisible --name '^About$' | head -n 1)
eventually [ "$(xdotool getactivewindow)" = "$about" ] ||
  fail "the About box came back without the keyboard"
xdotool key Return
eventually shows About 0 || fail "Enter did not close the About box"
ok "a second start brings the window and its About box back"

# The minimise button hides into the tray; a click on the icon brings the window back.
xdotool windowminimize --sync "$window"
eventually shows "$title" 0 || fail "minimising left the window on screen"
settle
iconic && fail "minimising left an icon, not the tray"
click_icon
eventually shows "$title" 1 || fail "the icon did not bring a minimised window back"
ok "minimise hides into the tray"

# Exit from the icon's menu ends the program, as the window's own Exit does.
menu_item 3
for _ in $(seq 1 200); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "Exit in the icon's menu did not end the program"
wait "$program"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
