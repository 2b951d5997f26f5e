#!/usr/bin/env python3
"""The dictionary against a dictd server of the same free dictionaries, in one run.

Starts dictd on loopback with the installed freedict-eng-ell and freedict-ell-eng files (its
own configuration and port, stopped by its process id at the end), then prints, each as a
ratio of this program's figure to the peer's or to its own floor:
  - the keystroke path (dictionary_bench) against one DEFINE round trip,
  - the whole-list substring scan (dictionary_bench) against one substring MATCH,
  - `mondaro-lookup house` against `dict house` as whole processes (hyperfine), with
    /bin/true as the floor,
  - `mondaro-lookup --query ouse` against the substring MATCH, as a round trip and as
    `dict -m -s substring ouse`, a process,
  - the Query painted against its search alone for "ouse" and "e", and a key stroke to its
    painted translation against the engine's part of it (query_window_bench, offscreen),
  - a key stroke to its painted translation on an X display, X DAMAGE as the stopwatch
    (bench/app/keystroke-damage.py under an Xvfb display of its own), against the 2 ms goal,
  - start-up to the first painted window against a minimal Qt window with the same kinds of
    widgets (startup_bench, under an Xvfb display of its own when none is set).
Run from the project folder after scripts/build.sh: bench/peers/compare-with-dictd.py
(MONDARO_BUILD names another build folder).
"""
import json
import os
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("MONDARO_BUILD", os.path.join(ROOT, "build"))
STAGE = os.path.join(BUILD, "stage")
SOURCES = "/usr/share/dictd"
PORT = 26280
ROUNDS = 200


def install_peer():
    subprocess.run([os.path.join(ROOT, "scripts", "install-deps.sh"), "dictd", "dict", "hyperfine",
                    "xvfb", "openbox", "python3-xlib"], check=True)


def start_dictd(folder):
    config = os.path.join(folder, "dictd.conf")
    with open(config, "w") as out:
        for name, base in (("eng-ell", "freedict-eng-ell"), ("ell-eng", "freedict-ell-eng")):
            out.write(f'database {name} {{ data "{SOURCES}/{base}.dict.dz" '
                      f'index "{SOURCES}/{base}.index" }}\n')
    # As root, dictd drops its rights before it writes its log: the folder and the log must be
    # open to it.
    os.chmod(folder, 0o755)
    log = os.path.join(folder, "dictd.log")
    open(log, "w").close()
    os.chmod(log, 0o666)
    pid_file = os.path.join(folder, "dictd.pid")
    subprocess.run(["dictd", "-c", config, "-p", str(PORT), "--listen-to", "127.0.0.1",
                    "--pid-file", pid_file, "-L", log,
                    "--locale", "C.UTF-8"], check=True)
    for _ in range(100):
        try:
            with socket.create_connection(("127.0.0.1", PORT), timeout=1):
                break
        except OSError:
            time.sleep(0.05)
    for _ in range(100):
        if os.path.exists(pid_file) and open(pid_file).read().strip():
            break
        time.sleep(0.05)
    with open(pid_file) as f:
        return int(f.read().split()[0])


class Connection:
    """One DICT protocol connection; each request is timed from send to the final status."""

    def __init__(self):
        self.sock = socket.create_connection(("127.0.0.1", PORT))
        # Without these, each round trip waits out the delayed acknowledgement of the reply's
        # first segment (about 40 ms) instead of measuring the server.
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.file = self.sock.makefile("rb")
        self.file.readline()  # banner

    def request(self, line):
        self.sock.sendall(line.encode() + b"\r\n")
        lines = 0
        while True:
            self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_QUICKACK, 1)
            reply = self.file.readline()
            if not reply:
                raise RuntimeError("dictd closed the connection")
            code = reply[:3]
            if code in (b"250", b"552", b"550", b"501", b"500"):
                return lines
            lines += 1

    def timed(self, line):
        times = []
        for _ in range(ROUNDS):
            start = time.perf_counter()
            self.request(line)
            times.append(time.perf_counter() - start)
        return statistics.median(times)


def medians(binary, filter_):
    out = subprocess.run([binary, f"--benchmark_filter={filter_}", "--benchmark_repetitions=3",
                          "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True)
    figures = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            scale = {"us": 1e-6, "ms": 1e-3, "ns": 1e-9}[b["time_unit"]]
            figures[b["run_name"]] = b["real_time"] * scale
    return figures


def our_benchmarks():
    figures = medians(os.path.join(BUILD, "bench", "dictionary_bench"),
                      "KeystrokePath|QueryScanInSteps")
    return figures["BM_KeystrokePath/cached:1"], figures["BM_QueryScanInSteps/cached:1"]


def window_benchmarks():
    figures = medians(os.path.join(BUILD, "bench", "query_window_bench"), ".")
    return {name.replace("/manual_time", ""): value for name, value in figures.items()}


def startup():
    """((program, minimal window) to the first paint, the same in processor time), in seconds,
    or None without a display."""
    binary = os.path.join(BUILD, "bench", "startup_bench")
    env = dict(os.environ)
    server = manager = None
    try:
        if not env.get("DISPLAY"):
            read, write = os.pipe()
            server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                       "1024x768x24", "-nolisten", "tcp"], pass_fds=(write,))
            os.close(write)
            with os.fdopen(read) as answer:
                env["DISPLAY"] = ":" + answer.readline().strip()
            manager = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            time.sleep(1)
        out = subprocess.run([binary, "15"], env=env, capture_output=True, text=True, check=True)
    finally:
        for process in (manager, server):
            if process:
                process.terminate()
                process.wait()
    figures = {}
    for line in out.stdout.splitlines():
        for name in ("to first paint", "processor time to it"):
            if line.startswith(name):
                fields = line[len(name):].split()
                figures[name] = float(fields[0]) * 1e-3, float(fields[2]) * 1e-3
    if "to first paint" not in figures:
        return None
    return figures["to first paint"], figures.get("processor time to it")


def keystroke_on_display():
    """The median seconds from a key to its painted translation under Xvfb, or None."""
    script = os.path.join(ROOT, "bench", "app", "keystroke-damage.py")
    out = subprocess.run(["/usr/bin/python3", script, "--json"], capture_output=True, text=True)
    if out.returncode != 0:
        print(out.stderr, file=sys.stderr)
        return None
    return json.loads(out.stdout.strip().splitlines()[-1])["median"]


def processes():
    lookup = f"{os.path.join(STAGE, 'mondaro-lookup')} --data {STAGE}/data"
    peer = f"dict -h 127.0.0.1 -p {PORT} -d eng-ell"
    with tempfile.NamedTemporaryFile(suffix=".json") as report:
        subprocess.run(["hyperfine", "-N", "--warmup", "20", "--runs", "200", "--export-json",
                        report.name, f"{lookup} house", f"{peer} house", "/bin/true",
                        f"{lookup} --query ouse", f"{peer} -m -s substring ouse"],
                       check=True, stdout=subprocess.DEVNULL)
        results = json.load(open(report.name))["results"]
    return [statistics.median(r["times"]) for r in results]


def main():
    install_peer()
    keystroke, scan = our_benchmarks()
    with tempfile.TemporaryDirectory() as folder:
        pid = start_dictd(folder)
        try:
            peer = Connection()
            define = peer.timed("DEFINE eng-ell house")
            match = peer.timed("MATCH eng-ell substring ouse")
            matches = peer.request("MATCH eng-ell substring ouse")
            lookup, dict_process, floor, query, dict_match = processes()
        finally:
            os.kill(pid, signal.SIGTERM)
    window = window_benchmarks()
    started = startup()
    on_display = keystroke_on_display()
    rows = [
        ("keystroke path / DEFINE round trip", keystroke, define),
        (f"whole-list scan / substring MATCH ({matches} lines)", scan, match),
        ("mondaro-lookup house / dict house (processes)", lookup, dict_process),
        ("mondaro-lookup house / /bin/true", lookup, floor),
        ("mondaro-lookup --query ouse / substring MATCH round trip", query, match),
        ("mondaro-lookup --query ouse / dict -m -s substring ouse (processes)", query,
         dict_match),
        ("Query \"ouse\" painted / its search alone", window["BM_QueryInWindow/ouse"],
         window["BM_QuerySearchAlone/ouse"]),
        ("Query \"e\" painted / its search alone", window["BM_QueryInWindow/e"],
         window["BM_QuerySearchAlone/e"]),
        ("key stroke to painted translation / engine path", window["BM_KeystrokeInWindow"],
         window["BM_KeystrokeEngine"]),
    ]
    if on_display:
        rows.append(("key stroke to painted translation, X display (DAMAGE) / 2 ms goal",
                     on_display, 2e-3))
    if started:
        rows.append(("start-up to first paint / minimal Qt window", *started[0]))
        if started[1]:
            rows.append(("start-up, processor time to first paint / minimal Qt window",
                         *started[1]))
    print("| figure | ours | peer | ratio |")
    print("| --- | --- | --- | --- |")
    for name, ours, theirs in rows:
        print(f"| {name} | {ours * 1e6:.1f} µs | {theirs * 1e6:.1f} µs | {ours / theirs:.2f} |")


if __name__ == "__main__":
    sys.exit(main())
