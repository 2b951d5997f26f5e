#!/usr/bin/env bash
# Copies out of the running program under a virtual display of its own: a Greek translation
# from the translation view's context menu and an English headword with an accented letter from
# the Filtered list's, and the same through the copy keys (Ctrl+C, Ctrl+Insert) in the
# translation view and the Main, Filtered and Query lists. Each copy must offer the plain text and the rich text (under text/rtf and
# under "Rich Text Format"), and the rich text must give the same letters back when a word
# processor (LibreOffice, headless) converts it to text.
#
# Usage: ClipboardEndToEnd.sh STAGE_DIR SOURCE_DIR [SCREENSHOT_DIR]
# Exits 77 (skipped) only when the virtual display cannot start. Without LibreOffice, which the
# test installs with the project's installer where it can, only the conversion is skipped.
set -uo pipefail

stage=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
shots=${3:-}
title='Mondaro Dictionary English-Greek'
work=$(mktemp -d)
pids=()

shot() {
  [ -n "$shots" ] && xwd -root -silent | convert xwd:- "$shots/$1.png"
  return 0
}

. "$source_dir/tests/support/VirtualDisplay.sh"
trap end_session EXIT

# LibreOffice only for this test, so that no other build or test pays for it.
office=
if command -v soffice >/dev/null 2>&1 ||
  "$source_dir/scripts/install-deps.sh" libreoffice-writer-nogui >"$work/install.log" 2>&1; then
  office=$(command -v soffice)
fi
if [ -z "$office" ]; then
  echo "LibreOffice cannot be installed: the conversion step is skipped"
  sed 's/^/install: /' "$work/install.log"
fi

isolate_user_folders
if ! start_virtual_display; then
  echo "SKIPPED: Xvfb cannot start a virtual display" >&2
  exit 77
fi
start_window_manager || fail "the window manager did not start"

# The program runs in a folder of its own with the staged files linked in, so that the lists
# it saves stay in the test; its Filtered list of English holds a headword with an accented
# letter (code page 1252).
make_run_folder "$stage"
printf 'CAF\xc9\r\n' >"$run/lang1.sav"
start_program "$run"

# Positions in the main window's client area, from its dialog template (see the keyboard test):
# the first row of the translation view and the label cell of its third row, the Filtered tab
# and the Filtered list's first row (where the Main and the Query lists have theirs too), the
# Main list's second row, the Main and the Query tab and the search button.
translation_row=(372 123)
third_label=(312 153)
filtered_tab=(113 81)
filtered_row=(60 106)
main_second_row=(60 119)
main_tab=(44 81)
query_tab=(182 81)
search_button=(20 55)

# A click once the program has seen the pointer arrive (button 1 unless given).
click_at() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.2
  xdotool click "${3:-1}"
  sleep 0.3
}

# Chooses Copy in the context menu of the row at the point: the menu opens at a right click,
# and Copy is its first item that can be chosen there.
copy_from_menu_at() {
  xclip -selection clipboard -i /dev/null
  click_at "$1" "$2" 3
  sleep 0.5
  shot "menu-$1-$2"
  xdotool key Down Return
  sleep 0.5
}

# Presses the copy key $3 after a click on the row at the point.
copy_by_key_at() {
  xclip -selection clipboard -i /dev/null
  click_at "$1" "$2"
  xdotool key "$3"
  sleep 0.5
}

# Checks the clipboard against the expected text: the targets, the plain text, both rich
# texts alike and naming `charset`, and LibreOffice's reading of the rich text.
expect_clipboard() {
  local expected=$1 charset=$2 what=$3 targets plain converted
  targets=$(xclip -selection clipboard -o -t TARGETS 2>/dev/null)
  for target in text/rtf "Rich Text Format" UTF8_STRING; do
    grep -qxF "$target" <<<"$targets" || fail "$what: no $target on the clipboard ($targets)"
  done
  plain=$(xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null)
  [ "$plain" = "$expected" ] || fail "$what: the plain text is '$plain', not '$expected'"
  xclip -selection clipboard -o -t text/rtf >"$work/copy.rtf" 2>/dev/null
  xclip -selection clipboard -o -t "Rich Text Format" >"$work/copy-named.rtf" 2>/dev/null
  cmp -s "$work/copy.rtf" "$work/copy-named.rtf" || fail "$what: the two rich texts differ"
  grep -qF "\\fcharset$charset\\fprq2" "$work/copy.rtf" ||
    fail "$what: the rich text does not name character set $charset: $(cat "$work/copy.rtf")"
  echo "ok: $what copied ('$plain')"
  [ -n "$office" ] || return 0
  rm -rf "$work/converted"
  HOME=$work/office "$office" --headless --convert-to txt:Text:UTF8 --outdir "$work/converted" \
    "$work/copy.rtf" >"$work/office.log" 2>&1
  # The text filter opens with a byte order mark.
  converted=$(sed '1s/^\xEF\xBB\xBF//' "$work/converted/copy.txt" 2>/dev/null)
  [ "$converted" = "$expected" ] ||
    fail "$what: LibreOffice reads the rich text as '$converted', not '$expected'" \
      "($(cat "$work/office.log"))"
  echo "ok: $what read back by LibreOffice ('$converted')"
}

# 1. A Greek translation: the first one of HOUSE, as the dictionary gives it.
expected=$(cd "$stage" && ./mondaro-lookup --exact house | sed -n '2s/^[^\t]*\t//p')
[ -n "$expected" ] || fail "the dictionary has no translation of HOUSE"
xdotool type house
sleep 0.5
copy_from_menu_at "${translation_row[@]}"
expect_clipboard "$expected" 161 "Greek translation"

# 2. The same keys as the menu: Ctrl+C on the label cell of the third translation copies that
# translation, not its label.
third=$(cd "$stage" && ./mondaro-lookup --exact house | sed -n '4s/^[^\t]*\t//p')
copy_by_key_at "${third_label[@]}" ctrl+c
expect_clipboard "$third" 161 "Greek translation by Ctrl+C on its label"

# 3. Ctrl+Insert on the Main list's selected row (HOUSE, below HOURS).
copy_by_key_at "${main_second_row[@]}" ctrl+Insert
expect_clipboard "HOUSE" 0 "Main list headword by Ctrl+Insert"

# 4. The English headword with its accent, from the Filtered list, by its menu and by Ctrl+C.
click_at "${filtered_tab[@]}"
copy_from_menu_at "${filtered_row[@]}"
expect_clipboard "CAFÉ" 0 "English headword with an accent"
copy_by_key_at "${filtered_row[@]}" ctrl+c
expect_clipboard "CAFÉ" 0 "Filtered list headword by Ctrl+C"

# 5. A Query result: every headword found holds the text searched for.
click_at "${main_tab[@]}"
click_at "${search_button[@]}"
click_at "${query_tab[@]}"
sleep 1
copy_by_key_at "${filtered_row[@]}" ctrl+c
found=$(xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null)
shot query-copy
case "$found" in *HOUSE*) ;; *) fail "Ctrl+C in the Query list copied '$found', no headword with HOUSE" ;; esac
expect_clipboard "$found" 0 "Query result by Ctrl+C"

close_and_wait "$window" "$program"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status when its window was closed"
echo "PASS"
