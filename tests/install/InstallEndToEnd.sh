#!/usr/bin/env bash
# The program as a user gets it: installed into a prefix (`cmake --install`), or as the Debian
# package (`cpack`, checked by lintian, installed with dpkg where the test runs as root). On
# the installed files: the menu entry and the metadata validate, mondaro-lookup on the path
# finds the installed data from any folder, and the menu entry's command, started under a
# virtual display by a user who cannot write to the installation, keeps that user's Filtered
# list in the user's own folder and writes nothing into the installation.
#
# Usage: InstallEndToEnd.sh BUILD_DIR prefix|package
# Exits 77 (skipped) when the virtual display cannot start; any other failure fails.
set -uo pipefail

build=$(cd "$1" && pwd)
mode=$2
title='Mondaro Dictionary English-Greek'
app_id=example.mondaro.Dictionary
work=$(mktemp -d)
pids=()
installed_package=

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  [ -n "$installed_package" ] && dpkg_locked -r mondaro-dictionary >/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# dpkg refuses at once while another dpkg or apt runs: wait for it (two minutes at most).
dpkg_locked() {
  for _ in $(seq 1 60); do
    dpkg "$@" 2>"$work/dpkg.err" && return 0
    grep -q 'lock' "$work/dpkg.err" || break
    sleep 2
  done
  cat "$work/dpkg.err" >&2
  return 1
}

. "$(dirname "$0")/../support/VirtualDisplay.sh"

# The user who starts the program: as root, the unprivileged account `nobody` (root writes
# everywhere); otherwise this user, with the installation made read-only.
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)

# Path, size and time of every file under the installation, to see that nothing changed.
listing() {
  find "$@" -printf '%p %s %T@\n' 2>/dev/null | sort
}

check_installation() {
  local prefix=$1
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate"
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" ||
    { cat "$work/as.log" >&2; fail "appstreamcli validate"; }
  for size in 16 22 24 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png" ] ||
      fail "no icon of ${size}x$size"
  done
  [ -s "$prefix/share/man/man1/mondaro-lookup.1.gz" ] || fail "no manual page of mondaro-lookup"
  local entry="$prefix/share/applications/$app_id.desktop"
  grep -qx "StartupWMClass=$app_id" "$entry" || fail "the menu entry names no StartupWMClass"
  grep -qx 'Exec=mondaro-dictionary --selection' "$entry" ||
    fail "the menu entry offers no look-up of the selection"
  grep -qx 'Exec=mondaro-dictionary --clipboard' "$entry" ||
    fail "the menu entry offers no look-up of the clipboard"
  local metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
  [ "$(grep -c '<screenshot' "$metainfo")" -ge 5 ] || fail "the metadata has no screenshots"
  [ "$(grep -c '<caption xml:lang="el">' "$metainfo")" -eq "$(grep -c '<screenshot>\|<screenshot ' "$metainfo")" ] ||
    fail "a screenshot has no Greek caption"
  grep -q '<summary xml:lang="el">' "$metainfo" || fail "the metadata has no Greek summary"
  # The licences' full texts, not pointers to other packages' files.
  local copyright="$prefix/share/doc/mondaro-dictionary/copyright"
  grep -q 'THE WORK (AS DEFINED BELOW) IS PROVIDED UNDER THE TERMS' "$copyright" ||
    fail "the copyright file lacks the CC-BY-SA-3.0 text"
  grep -q 'PERMISSION & CONDITIONS' "$copyright" || fail "the copyright file lacks the OFL-1.1 text"
  grep -q '/usr/share/doc/' "$copyright" && fail "the copyright file points to other packages"
  echo "ok: menu entry, metadata, icons, manual page and licences"

  mkdir -p "$work/elsewhere"
  local house
  house=$(cd "$work/elsewhere" && "${as_user[@]}" "$prefix/bin/mondaro-lookup" house) ||
    fail "mondaro-lookup house failed"
  printf '%s\n' "$house" | grep -q $'\tΣΠΙΤΙ$' || fail "mondaro-lookup house gave: $house"
  echo "ok: mondaro-lookup house from another folder gives ΣΠΙΤΙ"

  # The user's folders, writable by that user only; a decoy data folder where it starts.
  isolate_user_folders
  [ "$(id -u)" -eq 0 ] && chown -R 65534:65534 "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" \
    "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
  mkdir -p "$work/elsewhere/data"
  local before command
  before=$(listing "$prefix/lib/mondaro-dictionary" "$prefix/share/mondaro-dictionary")
  # The entry's own command, not one of its actions'.
  command=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$entry")
  # The command as the menu runs it: looked up on the path, from a folder of the user's.
  (cd "$work/elsewhere" && export PATH="$prefix/bin:$PATH" && exec "${as_user[@]}" $command) \
    >"$work/program.log" 2>&1 &
  local program=$!
  pids+=("$program")
  local window
  window=$(wait_for_window "$title") || fail "the main window did not appear"
  activate_window "$window" || fail "the window cannot be activated"
  sleep 1
  # Shells tie the window to its menu entry and icon by its class.
  xprop -id "$window" WM_CLASS | grep -q "= \"$app_id\", \"$app_id\"\$" ||
    fail "the window's class is not the menu entry's: $(xprop -id "$window" WM_CLASS)"
  echo "ok: the window's class is $app_id"

  # A second start only brings the first window forward and ends.
  (cd "$work/elsewhere" && export PATH="$prefix/bin:$PATH" && exec "${as_user[@]}" $command) \
    >>"$work/program.log" 2>&1 ||
    fail "the second start failed"
  [ "$(xdotool search --onlyvisible --name "^$title\$" | wc -l)" -eq 1 ] ||
    fail "a second window appeared"
  kill -0 "$program" 2>/dev/null || fail "the first instance ended"

  # Type a word, then double-click its row in the word list: the word list page hands it to
  # the Filtered list. The row is the second of the list (the one above leads up to it), at
  # its place in the window's dialog template.
  xdotool type --delay 50 house
  sleep 1.5
  xdotool mousemove --window "$window" 60 119 click --repeat 2 --delay 80 1
  sleep 0.5
  close_and_wait "$window" "$program"
  local status=$?
  [ "$status" -eq 124 ] && fail "the program did not end when its window was closed"
  [ "$status" -eq 0 ] || fail "the program ended with status $status"

  local list="$XDG_DATA_HOME/mondaro-dictionary/lang1.sav"
  [ "$(cat "$list" 2>/dev/null)" = $'HOUSE\r' ] ||
    fail "the saved list $list holds '$(cat "$list" 2>/dev/null)'"
  for name in data palvexgr.ttf dict.chm help; do
    [ -L "$XDG_DATA_HOME/mondaro-dictionary/$name" ] || fail "no link to the installed $name"
  done
  [ -z "$(ls -A "$work/elsewhere/data")" ] || fail "something was written into the decoy folder"
  [ "$before" = "$(listing "$prefix/lib/mondaro-dictionary" "$prefix/share/mondaro-dictionary")" ] ||
    fail "the installation changed"
  echo "ok: the menu entry's command keeps the Filtered list in the user's folder"
}

start_display() {
  if ! start_virtual_display; then
    echo "SKIPPED: Xvfb cannot start a virtual display" >&2
    exit 77
  fi
  start_window_manager || fail "the window manager did not start"
}

case "$mode" in
  prefix)
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
      { cat "$work/install.log" >&2; fail "cmake --install"; }
    chmod 755 "$work"
    [ "$(id -u)" -eq 0 ] || chmod -R a-w "$work/prefix"
    start_display
    check_installation "$work/prefix"
    ;;
  package)
    (cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 ||
      { cat "$work/cpack.log" >&2; fail "cpack"; }
    deb=$(ls "$work"/package/mondaro-dictionary_*.deb)
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
      fail "no computed dependencies: $(dpkg-deb -f "$deb" Depends)"
    lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
      { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
    grep -v 'root privileges' "$work/lintian.log" | sed 's/^/lintian: /'
    echo "ok: $(basename "$deb") ($(stat -c %s "$deb") bytes) built, lintian without errors"
    if [ "$(id -u)" -ne 0 ]; then
      echo "not root: the package is not installed"
      exit 0
    fi
    # One such test at a time on a machine: it installs into /usr and removes it again.
    exec 9>/var/lock/mondaro-package-test.lock
    flock -w 600 9 || fail "another package test holds the machine"
    if dpkg-query -W -f='${Status}' mondaro-dictionary 2>/dev/null | grep -q 'ok installed'; then
      fail "mondaro-dictionary is installed already; this test would replace it"
    fi
    chmod 755 "$work"
    dpkg_locked -i "$deb" >"$work/dpkg.log" || fail "dpkg -i"
    installed_package=1
    start_display
    check_installation /usr
    ;;
  *) echo "usage: $0 BUILD_DIR prefix|package" >&2; exit 2 ;;
esac
echo "PASS"
