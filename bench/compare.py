#!/usr/bin/env python3
"""Runs the Google Benchmark programs of a build and compares their CPU times with the figures kept
in bench/baseline.json, so a regression shows: a benchmark slower than its kept figure by more than
the tolerance is marked and the script ends with status 1.

usage: bench/compare.py [BUILD_DIR] [--filter REGEX] [--tolerance 0.25] [--save]
  --filter     only the benchmarks whose "program/name" matches; with a "/", only the programs
               that its part before the "/" names
  --tolerance  the share a benchmark may be slower before it counts as a regression (default 0.25:
               the machine is shared, and CPU times move with its load)
  --save       keep this run's figures as the new baseline (for the benchmarks that ran)
Each program runs with 3 repetitions; the median CPU time counts.
"""
import argparse
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BASELINE = os.path.join(ROOT, "bench", "baseline.json")
UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def programs(build):
    for folder in sorted(os.listdir(os.path.join(build, "bench"))):
        path = os.path.join(build, "bench", folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            full = os.path.join(path, name)
            if name.startswith("bench_") and name != "bench_bare_window" and os.access(full, os.X_OK):
                yield name, full


def run(program, path, pattern):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    result = subprocess.run([path, "--benchmark_format=json", "--benchmark_repetitions=3",
                             "--benchmark_report_aggregates_only=true"],
                            capture_output=True, text=True, env=env)
    if result.returncode != 0:
        print(f"{program}: ended with status {result.returncode}", file=sys.stderr)
    figures = {}
    try:
        report = json.loads(result.stdout)
    except json.JSONDecodeError:
        return figures, result.returncode
    for entry in report.get("benchmarks", []):
        if entry.get("aggregate_name") != "median":
            continue
        key = f"{program}/{entry['run_name']}"
        if pattern and not re.search(pattern, key):
            continue
        figures[key] = entry["cpu_time"] * UNIT_NS[entry.get("time_unit", "ns")]
    return figures, result.returncode


def shown(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    parser.add_argument("--filter", default="")
    parser.add_argument("--tolerance", type=float, default=0.25)
    parser.add_argument("--save", action="store_true")
    arguments = parser.parse_args()

    baseline = {}
    if os.path.exists(BASELINE):
        with open(BASELINE) as file:
            baseline = json.load(file)
    now, failed = {}, False
    for program, path in programs(arguments.build):
        # A filter that names its program ("bench_astro/city") runs that program alone.
        if "/" in arguments.filter and not re.fullmatch(arguments.filter.split("/", 1)[0], program):
            continue
        figures, status = run(program, path, arguments.filter)
        failed = failed or status != 0
        now.update(figures)

    regressions = 0
    for key in sorted(now):
        before = baseline.get(key)
        if before is None:
            print(f"{key:60} {shown(now[key]):>10}   (no kept figure)")
            continue
        ratio = now[key] / before
        mark = "REGRESSION" if ratio > 1 + arguments.tolerance else ""
        regressions += bool(mark)
        print(f"{key:60} {shown(now[key]):>10}   was {shown(before):>10}   {ratio:5.2f} x  {mark}")
    if arguments.save:
        baseline.update(now)
        with open(BASELINE, "w") as file:
            json.dump(dict(sorted(baseline.items())), file, indent=1)
            file.write("\n")
        print(f"kept {len(now)} figures in {os.path.relpath(BASELINE, ROOT)}")
    if regressions:
        print(f"{regressions} regression(s) beyond {arguments.tolerance:.0%}")
    return 1 if regressions or failed else 0


if __name__ == "__main__":
    sys.exit(main())
