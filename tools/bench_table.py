#!/usr/bin/env python3
"""Runs the paint-path benchmark and prints one table of medians.

Every paint handler at its canvas size on the old path (Qt's decoder and scaling) and the new
one (the framework's plain-PNG decoder) side by side with their ratio, Render per meter kind,
and one whole tick with its repaints for each synchroscope style, against the targets.

    tools/bench_table.py [--build build] [--repetitions 9] [--cores 2,3] [--cpu]

--cores pins the run to those cores with taskset; --cpu reads CPU time instead of wall time
(steadier on a machine that other work is loading).
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

# Medians the new path should reach, in milliseconds, and the least speed-up over the old one.
TARGETS = {
    "Canvas1_Paint, 36-lamp ring dark": (2.0, 6.0),
    "Digit_Paint, one cell": (0.6, None),
    "Canvas2_Paint, diagram": (1.5, None),
    "whole tick with its repaints": (8.0, None),
}


def target_for(case):
    for key, target in TARGETS.items():
        if case.startswith(key):
            return target
    return None


def run(args):
    binary = os.path.join(args.build, "bench", "paint_paths_bench")
    if not os.path.exists(binary):
        sys.exit(f"{binary} is missing: build with Google Benchmark installed")
    command = [binary, "--benchmark_format=json",
               f"--benchmark_repetitions={args.repetitions}",
               "--benchmark_report_aggregates_only=true"]
    if args.filter:
        command.append(f"--benchmark_filter={args.filter}")
    if args.cores and shutil.which("taskset"):
        command = ["taskset", "-c", args.cores] + command
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    result = subprocess.run(command, env=env, capture_output=True, text=True, check=True)
    return json.loads(result.stdout)


def medians(report, field):
    table = {}
    order = []
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") != "median":
            continue
        group, case, path = entry["run_name"].rsplit(":", 2)
        if (group, case) not in table:
            table[(group, case)] = {}
            order.append((group, case))
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
        table[(group, case)][path] = entry[field] * scale
    return order, table


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--repetitions", type=int, default=9)
    parser.add_argument("--cores", default="")
    parser.add_argument("--cpu", action="store_true")
    parser.add_argument("--filter", default="")
    parser.add_argument("--json", help="read this report instead of running the benchmark")
    args = parser.parse_args()

    if args.json:
        with open(args.json) as f:
            report = json.load(f)
    else:
        report = run(args)
    field = "cpu_time" if args.cpu else "real_time"
    order, table = medians(report, field)

    context = report.get("context", {})
    print(f"Medians of {args.repetitions} runs, {field.replace('_', ' ')}, "
          f"{context.get('num_cpus', '?')} CPUs, load average "
          f"{', '.join(f'{x:.1f}' for x in context.get('load_avg', []))}")
    header = f"{'case':<70} {'old ms':>8} {'new ms':>8} {'ratio':>6}  target"
    print(header)
    print("-" * len(header))
    missed = 0
    for group, case in order:
        paths = table[(group, case)]
        old, new = paths.get("old"), paths.get("new")
        ratio = old / new if old and new else None
        verdict = ""
        target = target_for(case)
        if target and new is not None:
            limit, speedup = target
            ok = new <= limit and (speedup is None or (ratio or 0) >= speedup)
            missed += not ok
            verdict = f"<= {limit:g} ms" + (f", >= {speedup:g}x" if speedup else "")
            verdict += "  met" if ok else "  MISSED"
        print(f"{group + ': ' + case:<70} "
              f"{'' if old is None else f'{old:8.3f}':>8} "
              f"{'' if new is None else f'{new:8.3f}':>8} "
              f"{'' if ratio is None else f'{ratio:5.1f}x':>6}  {verdict}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
