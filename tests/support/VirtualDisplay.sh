# Shell helpers of the end-to-end tests that drive the real program under a virtual display of
# their own. Sourced; the caller keeps the background processes it starts in the array `pids`
# and its scratch folder in `work`.

# Ends every background process in `pids` and removes $work: a test's EXIT trap.
end_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}

# Says why the test failed, with what the program printed to $work/program.log, and exits 1.
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
  exit 1
}

# Nothing of the user's: settings, data, runtime and the single-instance socket live in $work.
isolate_user_folders() {
  export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
  export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" \
    "$TMPDIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=xcb
  unset QT_IM_MODULE XMODIFIERS
  # No session bus: nothing is started for the virtual display, nothing reaches the user's.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
}

# Makes $work/run, a folder of the program's own with the files of the stage $1 linked in but
# its saved lists, so that the lists a run saves stay in the test; sets `run` to it.
make_run_folder() {
  local entry
  run=$work/run
  mkdir -p "$run"
  for entry in "$1"/*; do
    case "$entry" in *.sav) ;; *) ln -s "$entry" "$run/" ;; esac
  done
}

# Starts Xvfb on a display number that the server itself picks free (-displayfd: it writes the
# number once it listens, so two tests starting at the same moment never share a display), and
# exports DISPLAY. The screen is $1 (WIDTHxHEIGHTxDEPTH; 1024x768x24 unless given). Fails
# (status 1, the server's log on stderr) when no display can start.
start_virtual_display() {
  local server number=
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  server=$!
  for _ in $(seq 1 100); do
    number=$(head -n 1 "$work/display" 2>/dev/null)
    [ -n "$number" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$number" ] && DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then
    pids+=("$server")
    export DISPLAY=":$number"
    return 0
  fi
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  cat "$work/xvfb.log" >&2
  return 1
}

# Starts openbox and waits until it manages windows (it then names the current desktop): a
# window mapped before that may stay unmanaged, and then it cannot be activated. Now and then,
# in the middle of a test run, openbox does not come up; it is then ended and started again,
# three times at most, its log on stderr. Fails (status 1) when it never comes up.
start_window_manager() {
  local attempt manager
  for attempt in 1 2 3; do
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    manager=$!
    pids+=("$manager")
    for _ in $(seq 1 100); do
      xdotool get_desktop >/dev/null 2>&1 && return 0
      kill -0 "$manager" 2>/dev/null || break
      sleep 0.1
    done
    echo "openbox did not come up (attempt $attempt):" >&2
    sed 's/^/openbox: /' "$work/openbox.log" >&2
    kill "$manager" 2>/dev/null
    wait "$manager" 2>/dev/null
  done
  return 1
}

# Prints the id of the visible window titled exactly $1 once it appears (30 s at most).
wait_for_window() {
  local window
  for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && echo "$window" && return 0
    sleep 0.1
  done
  return 1
}

# Runs the command given until it succeeds, 10 s at most: what a window manager and a program
# under load do after a stroke or a click takes a moment that no fixed pause can promise.
eventually() {
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Starts the program $2 (./mondaro-dictionary unless given) in folder $1, its output in
# $work/program.log, and waits until its main window (titled $title) is shown and active; sets
# `program` to its process id and `window` to its window.
start_program() {
  (cd "$1" && exec "${2:-./mondaro-dictionary}") >"$work/program.log" 2>&1 &
  program=$!
  pids+=("$program")
  window=$(wait_for_window "$title") || fail "the main window did not appear"
  activate_window "$window" || fail "the window cannot be activated"
  sleep 1
}

# Activates window $1 (20 s at most). The window manager may still be taking the window on, or
# may turn an activation request down; then a click on the window's title bar, as a user would
# do, brings it to the front. Says on stderr what stood in the way when nothing helps.
activate_window() {
  local attempt
  for attempt in $(seq 1 20); do
    xdotool windowactivate "$1" >/dev/null 2>&1
    for _ in $(seq 1 5); do
      [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
      sleep 0.1
    done
    xdotool mousemove --window "$1" 60 -10 click 1 >/dev/null 2>&1
    sleep 0.5
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
  done
  {
    echo "active window: $(xdotool getactivewindow 2>/dev/null), wanted $1"
    xprop -id "$1" WM_STATE _NET_WM_STATE _NET_WM_DESKTOP 2>&1
    pgrep -a openbox || echo "openbox is not running"
    sed 's/^/openbox: /' "$work/openbox.log" 2>/dev/null
  } >&2
  return 1
}

# Closes window $1 as a user does, through the window manager, and waits for process $2 to
# end (60 s at most). On a loaded machine the window manager may miss the key, so the close is
# asked for again every 15 s. Its exit status is the function's, 124 when it did not end.
close_and_wait() {
  local tick
  for tick in $(seq 0 599); do
    if ((tick % 150 == 0)); then
      activate_window "$1" || true
      xdotool key --clearmodifiers alt+F4
    fi
    kill -0 "$2" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$2" 2>/dev/null; then
    echo "the program still runs 60 s after its window was closed; its output:" >&2
    tail -20 "$work/program.log" >&2 2>/dev/null
    return 124
  fi
  wait "$2"
}
