#!/usr/bin/env python3
"""Runs the decode and paint-path benchmarks and prints one table of paired figures.

Decoding from the PNG file's bytes to the drawn size three ways, side by side in one process:
Qt's path (its decoder and smooth scaling), the plain decoder before its shrink was rewritten
("before") and now ("now"). Then every paint handler at its canvas size with Qt's decoder
("old") and the framework's ("new"), Render per meter kind, and one whole tick with its
repaints for each synchroscope style, against the targets.

Every figure is paired: the ways run interleaved within each iteration, and a ratio is the
median of the per-iteration ratios, so it holds on a machine whose load comes and goes. The
load average is printed with the table; note it with any figure you quote.

    tools/bench_table.py [--build build] [--cores 2,3] [--min-time 3]
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

# Least paired speed-up over Qt's path (decode table) and most milliseconds (paint table).
DECODE_TARGETS = {
    "36-lamp ring face 1338 x 1323 RGB to 210 x 210": 6.0,
    "24-lamp ring face 1338 x 1323 RGB to 210 x 210": 6.0,
    "diagram 807 x 1303 RGB to 272 x 453": 4.0,
    "digit cell 460 x 769 RGBA to 38 x 62": 4.0,
}
PAINT_TARGETS = {
    "whole tick with its repaints": 5.0,
}


def run(args, name, extra=()):
    binary = os.path.join(args.build, "bench", name)
    if not os.path.exists(binary):
        sys.exit(f"{binary} is missing: build with Google Benchmark installed")
    command = [binary, "--benchmark_format=json",
               f"--benchmark_min_time={args.min_time}", *extra]
    if args.filter:
        command.append(f"--benchmark_filter={args.filter}")
    if args.cores and shutil.which("taskset"):
        command = ["taskset", "-c", args.cores] + command
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    result = subprocess.run(command, env=env, capture_output=True, text=True, check=True)
    return json.loads(result.stdout)


def load(report):
    context = report.get("context", {})
    return ", ".join(f"{x:.1f}" for x in context.get("load_avg", []))


def split(entry):
    group, case = entry["name"].split("/manual_time")[0].split(":", 1)
    return group, case


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--cores", default="")
    parser.add_argument("--min-time", default="3", help="seconds each case runs")
    parser.add_argument("--filter", default="")
    args = parser.parse_args()

    missed = 0
    decode = run(args, "decode_paths_bench")
    print(f"Decode, PNG bytes to the drawn size; medians of paired runs, wall time, "
          f"{decode['context'].get('num_cpus', '?')} CPUs, load average {load(decode)}")
    header = (f"{'case':<50} {'runs':>5} {'Qt ms':>7} {'before':>7} {'now':>7} "
              f"{'Qt/before':>9} {'Qt/now':>7} {'before/now':>10}  target")
    print(header)
    print("-" * len(header))
    for entry in decode["benchmarks"]:
        _, case = split(entry)
        ratio = entry["qt/now"]
        verdict = ""
        if case in DECODE_TARGETS:
            ok = ratio >= DECODE_TARGETS[case]
            missed += not ok
            verdict = f">= {DECODE_TARGETS[case]:g}x Qt  " + ("met" if ok else "MISSED")
        print(f"{case:<50} {entry['iterations']:>5} {entry['qt_ms']:7.3f} "
              f"{entry['before_ms']:7.3f} {entry['now_ms']:7.3f} {entry['qt/before']:8.2f}x "
              f"{ratio:6.2f}x {entry['before/now']:9.2f}x  {verdict}")

    paint = run(args, "paint_paths_bench")
    print()
    print(f"Paint handlers and ticks, Qt's decoder (old) and the framework's (new); meter "
          f"renders, the drawing kept in bench/before/ (old) and chart/'s (new); medians of "
          f"paired runs, wall time, load average {load(paint)}")
    header = f"{'case':<70} {'runs':>5} {'old ms':>8} {'new ms':>8} {'old/new':>8}  target"
    print(header)
    print("-" * len(header))
    for entry in paint["benchmarks"]:
        group, case = split(entry)
        if "new_ms" in entry:
            old, new, ratio = entry["old_ms"], entry["new_ms"], entry["old/new"]
        else:
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
            old, new, ratio = None, entry["real_time"] * scale, None
        verdict = ""
        for key, limit in PAINT_TARGETS.items():
            if case.startswith(key):
                ok = new <= limit
                missed += not ok
                verdict = f"<= {limit:g} ms  " + ("met" if ok else "MISSED")
        print(f"{group + ': ' + case:<70} {entry['iterations']:>5} "
              f"{'' if old is None else f'{old:8.3f}':>8} {new:8.3f} "
              f"{'' if ratio is None else f'{ratio:7.2f}x':>8}  {verdict}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
