# Shell helpers for the end-to-end tests and the screenshot script: a private session for the
# staged program under a virtual display of its own. Source it, then call the functions.
#
#   private_session DIR        settings, data, runtime and the single-instance socket in DIR
#   start_virtual_display LOG  the first free display from 93 on; sets DISPLAY; adds the
#                              server's pid to the array `pids`; returns 1 when none starts
#   wait_for_window NAME       prints the id of the first visible window called NAME (30 s)
#   shoot_window ID FILE       a PNG of one window, as the screen shows it

private_session() {
  local work=$1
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

start_virtual_display() {
  local log=$1 number server
  for number in $(seq 93 160); do
    [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >"$log" 2>&1 &
    server=$!
    for _ in $(seq 1 50); do
      kill -0 "$server" 2>/dev/null || break
      DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1 && break
      sleep 0.1
    done
    if kill -0 "$server" 2>/dev/null &&
      DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then
      pids+=("$server")
      export DISPLAY=":$number"
      return 0
    fi
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  done
  return 1
}

wait_for_window() {
  local name=$1 window
  for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1)
    [ -n "$window" ] && echo "$window" && return 0
    sleep 0.1
  done
  return 1
}

shoot_window() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  # The frame the window manager draws around it is part of what a user sees.
  xwd -root -silent | convert xwd:- -crop "$((WIDTH + 2))x$((HEIGHT + 23))+$((X - 1))+$((Y - 22))" \
    +repage "$2"
}
