#!/usr/bin/env python3
"""Start-up of the program against a bare Qt main window, as whole processes.

Both programs of this folder end at their first painted window (build/bench/startup/). This
script starts its own Xvfb, points the update check at a loopback port that refuses at once,
runs the two in turn (ours, bare, ours, bare, ...) after a warm-up, and prints for each the
median, minimum and maximum wall and CPU time (user + system, the kernel's accounting of the
finished child) and the median of the pairwise ratios, with the load average before and after.

    bench/startup/startup_ratio.py [--runs 30] [--build build]
"""

import argparse
import os
import socket
import statistics
import subprocess
import sys
import tempfile
import time

# The titles of the windows whose first paint ends each program.
OURS_WINDOW = "Generator Quorvel"
BARE_WINDOW = "Bare window"


def start_xvfb(log):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1400x800x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=log, stderr=log)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        display = numbers.readline().strip()
    if not display:
        xvfb.kill()
        sys.exit("Xvfb gave no display number")
    return xvfb, ":" + display


def run_once(program, window, env):
    """Wall and CPU seconds of one run to the first paint of `window`."""
    with tempfile.TemporaryFile() as stderr:
        start = time.perf_counter()
        child = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=stderr)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
        child.returncode = os.waitstatus_to_exitcode(status)
        stderr.seek(0)
        said = stderr.read().decode(errors="replace")
    if child.returncode != 0 or f"first paint: {window}\n" not in said:
        sys.exit(f"{program} did not end at the first paint of \"{window}\" "
                 f"(status {child.returncode}):\n{said}")
    return wall, usage.ru_utime + usage.ru_stime


def summary(name, values):
    ms = [v * 1e3 for v in values]
    return (f"{name:<12} median {statistics.median(ms):7.1f} ms   min {min(ms):7.1f}   "
            f"max {max(ms):7.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=30, help="counted runs of each (default 30)")
    parser.add_argument("--warmup", type=int, default=2, help="uncounted runs of each first")
    parser.add_argument("--build", default="build", help="build folder (default build)")
    args = parser.parse_args()

    ours = os.path.join(args.build, "bench", "startup", "startup_quorvel")
    bare = os.path.join(args.build, "bench", "startup", "startup_bare_window")
    for program in (ours, bare):
        if not os.access(program, os.X_OK):
            sys.exit(f"{program} is missing: build the target first")

    # A bound socket that never listens: the update check is refused at once.
    refusing = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    refusing.bind(("127.0.0.1", 0))
    with tempfile.TemporaryDirectory() as runtime, open(os.devnull, "w") as log:
        xvfb, display = start_xvfb(log)
        try:
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                       XDG_RUNTIME_DIR=runtime, no_proxy="127.0.0.1", NO_PROXY="127.0.0.1",
                       QUORVEL_SITE=f"http://127.0.0.1:{refusing.getsockname()[1]}")
            env.pop("WAYLAND_DISPLAY", None)
            load_before = os.getloadavg()
            for _ in range(args.warmup):
                run_once(ours, OURS_WINDOW, env)
                run_once(bare, BARE_WINDOW, env)
            a_wall, a_cpu, b_wall, b_cpu = [], [], [], []
            for _ in range(args.runs):
                wall, cpu = run_once(ours, OURS_WINDOW, env)
                a_wall.append(wall)
                a_cpu.append(cpu)
                wall, cpu = run_once(bare, BARE_WINDOW, env)
                b_wall.append(wall)
                b_cpu.append(cpu)
            load_after = os.getloadavg()
        finally:
            xvfb.terminate()
            xvfb.wait()

    print(f"{args.runs} runs each, in turn after {args.warmup} warm-up runs; {os.cpu_count()} "
          f"processors, load average {load_before[0]:.1f} before, {load_after[0]:.1f} after")
    print(summary("ours wall", a_wall))
    print(summary("bare wall", b_wall))
    print(summary("ours cpu", a_cpu))
    print(summary("bare cpu", b_cpu))
    wall_ratio = statistics.median(a / b for a, b in zip(a_wall, b_wall))
    cpu_ratio = statistics.median(a / b for a, b in zip(a_cpu, b_cpu))
    print(f"ours / bare, median of the pairs: wall {wall_ratio:.2f}, cpu {cpu_ratio:.2f}")


if __name__ == "__main__":
    main()
