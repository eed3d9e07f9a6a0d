#!/bin/sh
# Start-up benchmark: how long Zolvek takes to show its first window, against
# the smallest Qt Widgets program with one label (zolvek_minimal_window).
# Both run in turn (interleaved, so a busy machine slows both alike) on one
# virtual X server; each is told to end as soon as its first window is
# exposed and painted (ZOLVEK_EXIT_WHEN_SHOWN), so its run time from exec to
# exit is its time to the first window. Zolvek runs with a data folder that
# exists already (a usual start, not the first one), in a session of its own
# (dbus-run-session where installed).
#
#   scripts/startup-bench.sh [build folder] [rounds]
#
# Prints the median and quartiles of each and the ratio of the medians, of
# the wall-clock time and of the processor time (user + system; the steadier
# figure on a busy machine).
set -eu
build=${1:-build}
rounds=${2:-40}
app=$build/zolvek
yardstick=$build/bench/zolvek_minimal_window
for program in "$app" "$yardstick"; do
  if [ ! -x "$program" ]; then
    echo "missing $program: build first (cmake --build $build --target zolvek zolvek_minimal_window)" >&2
    exit 1
  fi
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/deps.sh)" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Documents"

# A session bus, as on a desktop: without one Qt spends its time looking for
# it, which would hide the difference being measured.
session=""
command -v dbus-run-session >/dev/null && session="dbus-run-session --"

xvfb-run -a -s "-screen 0 1280x1024x24" $session python3 - "$app" "$yardstick" "$rounds" "$home" <<'PY'
import os, statistics, subprocess, sys, time

app, yardstick, rounds, home = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
env = dict(os.environ, HOME=home, XDG_DOCUMENTS_DIR=os.path.join(home, "Documents"),
           ZOLVEK_EXIT_WHEN_SHOWN="1", QT_QPA_PLATFORM="xcb")

def run(program):
    """Wall time to the first window, and the processor time spent on it."""
    start = time.perf_counter()
    child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = (time.perf_counter() - start) * 1000.0
    if status != 0:
        sys.exit(f"{program} ended with status {status}")
    return wall, (usage.ru_utime + usage.ru_stime) * 1000.0

# Warm-up: the first start creates the data folder; caches fill.
for _ in range(3):
    run(app)
    run(yardstick)
wall = {app: [], yardstick: []}
cpu = {app: [], yardstick: []}
for i in range(rounds):
    order = (app, yardstick) if i % 2 == 0 else (yardstick, app)
    for program in order:
        w, c = run(program)
        wall[program].append(w)
        cpu[program].append(c)

def line(name, values):
    q = statistics.quantiles(values, n=4)
    return f"  {name:<16} median {statistics.median(values):7.1f} ms   quartiles {q[0]:6.1f} {q[2]:6.1f} ms"

print(f"{rounds} interleaved rounds")
for title, times in (("time to the first window (wall clock)", wall),
                     ("processor time to the first window", cpu)):
    print(title)
    print(line("zolvek", times[app]))
    print(line("minimal window", times[yardstick]))
    print(f"  ratio: {statistics.median(times[app]) / statistics.median(times[yardstick]):.3f}")
PY
