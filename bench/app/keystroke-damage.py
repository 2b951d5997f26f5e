#!/usr/bin/python3
"""A key stroke in the entry box to its painted translation, on a real X display.

Starts an Xvfb display and openbox of its own, then the staged program in a fresh home and run
folder, and types into the entry box with XTest: "car", then T and Backspace in turn, so each
stroke changes the nearest headword and its translation (CAR <-> CART). The stopwatch is the X
DAMAGE extension on the program's window: from just before the key is sent to the last damage
of the repaint that the key caused (the burst of damage rectangles that follows it, ended by a
gap of GAP_MS), which holds the translation view's. Prints the median, the quartiles and the
number of strokes; with --json one line of JSON for the peer script.
Run from the project folder after scripts/build.sh (MONDARO_BUILD names another build folder);
needs python3-xlib (bench/peers/compare-with-dictd.py installs it).
"""
import json
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display as xdisplay
from Xlib.ext import damage, xtest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("MONDARO_BUILD", os.path.join(ROOT, "build"))
STAGE = os.path.join(BUILD, "stage")
TITLE = "Mondaro Dictionary English-Greek"
STROKES = 60
GAP_MS = 8.0
QUIET_MS = 150.0


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"], pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as answer:
        name = ":" + answer.readline().strip()
    return server, name


def program_environment(root, name):
    env = {k: v for k, v in os.environ.items()
           if k not in ("HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR",
                        "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
    runtime = os.path.join(root, "runtime")
    os.mkdir(runtime, 0o700)
    env.update(DISPLAY=name, HOME=root, XDG_CONFIG_HOME=os.path.join(root, "config"),
               XDG_RUNTIME_DIR=runtime, TMPDIR=root,
               DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(runtime, "no-bus"))
    return env


def find_window(conn, deadline):
    """The program's top-level window, once openbox lists it."""
    atom = conn.intern_atom("_NET_CLIENT_LIST")
    name_atom = conn.intern_atom("_NET_WM_NAME")
    utf8 = conn.intern_atom("UTF8_STRING")
    while time.monotonic() < deadline:
        listed = conn.screen().root.get_full_property(atom, X.AnyPropertyType)
        for wid in (listed.value if listed else []):
            window = conn.create_resource_object("window", wid)
            title = window.get_full_property(name_atom, utf8)
            if title and title.value.decode("utf-8", "replace") == TITLE:
                return window
        time.sleep(0.05)
    return None


def drain(conn):
    while conn.pending_events():
        conn.next_event()


def wait_quiet(conn, quiet_ms):
    """Reads events until none came for `quiet_ms`."""
    while True:
        ready, _, _ = select.select([conn.fileno()], [], [], quiet_ms / 1000)
        if not ready and not conn.pending_events():
            return
        drain(conn)


def stroke(conn, keycode, window_id):
    """Seconds from sending the key to the end of the damage burst it caused, or None."""
    drain(conn)
    start = time.perf_counter()
    xtest.fake_input(conn, X.KeyPress, keycode)
    xtest.fake_input(conn, X.KeyRelease, keycode)
    conn.flush()
    last = None
    deadline = start + 1.0
    while True:
        timeout = (GAP_MS / 1000) if last is not None else max(0.0, deadline - time.perf_counter())
        ready, _, _ = select.select([conn.fileno()], [], [], timeout)
        if not ready and not conn.pending_events():
            break
        while conn.pending_events():
            event = conn.next_event()
            if event.type == conn.extension_event.DamageNotify and event.drawable.id == window_id:
                last = time.perf_counter()
        if last is None and time.perf_counter() > deadline:
            break
    return None if last is None else last - start


def main():
    as_json = "--json" in sys.argv
    program = os.path.join(STAGE, "mondaro-dictionary")
    if not os.path.exists(program):
        print(f"no staged program at {program}", file=sys.stderr)
        return 2
    server, name = start_display()
    manager = app = None
    root = tempfile.mkdtemp(prefix="mondaro-damage-")
    try:
        run = os.path.join(root, "run")
        os.mkdir(run)
        for entry in os.listdir(STAGE):
            if not entry.endswith(".sav"):
                os.symlink(os.path.join(STAGE, entry), os.path.join(run, entry))
        env = program_environment(root, name)
        manager = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        app = subprocess.Popen([os.path.join(run, "mondaro-dictionary")], cwd=run, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        conn = xdisplay.Display(name)
        if not conn.has_extension("DAMAGE") or not conn.has_extension("XTEST"):
            print("the display has no DAMAGE or XTEST extension", file=sys.stderr)
            return 1
        conn.damage_query_version()
        window = find_window(conn, time.monotonic() + 20)
        if window is None:
            print("the program's window did not appear", file=sys.stderr)
            return 1
        window.damage_create(damage.DamageReportRawRectangles)
        wait_quiet(conn, 1000)  # the first paints and the word-list copy
        codes = {key: conn.keysym_to_keycode(XK.string_to_keysym(key))
                 for key in ("c", "a", "r", "t", "BackSpace")}
        for key in ("c", "a", "r"):
            stroke(conn, codes[key], window.id)
            wait_quiet(conn, QUIET_MS)
        times = []
        for i in range(STROKES):
            took = stroke(conn, codes["t" if i % 2 == 0 else "BackSpace"], window.id)
            if took is not None:
                times.append(took)
            wait_quiet(conn, QUIET_MS)
        if len(times) < STROKES // 2:
            print(f"only {len(times)} of {STROKES} strokes were painted", file=sys.stderr)
            return 1
        quartiles = statistics.quantiles(times, n=4)
        if as_json:
            print(json.dumps({"median": statistics.median(times), "q1": quartiles[0],
                              "q3": quartiles[2], "strokes": len(times)}))
        else:
            print(f"key stroke to painted translation (X DAMAGE, {len(times)} strokes): "
                  f"median {statistics.median(times) * 1e3:.2f} ms, "
                  f"quartiles {quartiles[0] * 1e3:.2f}-{quartiles[2] * 1e3:.2f} ms")
        return 0
    finally:
        for process in (app, manager, server):
            if process:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
