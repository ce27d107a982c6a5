#!/usr/bin/python3
"""What the PDF costs, and what a run without it pays for it.

bench/pdf_cost.py <monthwright-pages> [runs]

monthwright-pages opens its PDF module, and so Cairo, Pango and fontconfig, only for
--pdf. This starts the program (best an optimised build: build/package/monthwright-pages
after tools/package.sh deb, beside which its module is) `runs` times (default 100) in
each way, in alternating turns, and prints the median and the 10th and 90th percentiles
of the wall time and of the largest resident set, and the size of the files written:
  edition        --print-only of one year, the HTML alone: what every run without --pdf
                 costs
  edition-linked the same with Cairo and Pango preloaded, as if the program linked them
  pdf-latin      --print-only --pdf of a year with --overview and --mini-calendars
  pdf-cjk        the same in Japanese, whose Noto Sans CJK is subset into the file
  fontconfig     fc-match sans: fontconfig's own start and one match, under every PDF run
Figures only: nothing here passes or fails.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def resident(command, env):
    """The largest resident set in KiB of one run, through GNU time."""
    result = subprocess.run(["/usr/bin/time", "-f", "%M", *command], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                            check=True)
    return int(result.stderr.strip().splitlines()[-1])


def start(command, env):
    began = time.perf_counter()
    subprocess.run(command, env=env, stdout=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - began) * 1000


def library(name):
    found = subprocess.run(["/sbin/ldconfig", "-p"], capture_output=True, text=True).stdout
    for line in found.splitlines():
        if line.strip().startswith(name + " ") and "x86-64" in line:
            return line.split("=>")[-1].strip()
    raise SystemExit(f"pdf_cost: no {name}")


def main():
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    work = tempfile.mkdtemp(prefix="monthwright-pdf-cost-")
    env = dict(os.environ, SOURCE_DATE_EPOCH="1767225600")
    linked = dict(env, LD_PRELOAD=":".join(
        library(name) for name in ("libcairo.so.2", "libpangocairo-1.0.so.0",
                                   "libpango-1.0.so.0", "libfontconfig.so.1")))
    ways = {
        "edition": ([program, "--print-only", "-o", f"{work}/edition", "2026"], env),
        "edition-linked": ([program, "--print-only", "-o", f"{work}/linked", "2026"], linked),
        "pdf-latin": ([program, "--print-only", "--pdf", "--overview", "--mini-calendars",
                       "-o", f"{work}/latin", "2026"], env),
        "pdf-cjk": ([program, "--print-only", "--pdf", "--overview", "--mini-calendars",
                     "--lang", "ja", "-o", f"{work}/cjk", "2026"], env),
        "fontconfig": (["/usr/bin/fc-match", "sans"], env),
    }
    times = {name: [] for name in ways}
    for _ in range(runs):
        for name, (command, environment) in ways.items():
            times[name].append(start(command, environment))
    print(f"{'way':16} {'median ms':>10} {'p10':>7} {'p90':>7} {'peak RSS MiB':>13} "
          f"{'print.pdf KB':>13}")
    for name, (command, environment) in ways.items():
        spread = statistics.quantiles(times[name], n=10)
        memory = statistics.median(resident(command, environment) for _ in range(max(runs // 10, 3)))
        pdf = os.path.join(command[command.index("-o") + 1], "print.pdf") if "-o" in command else ""
        size = f"{os.path.getsize(pdf) / 1000:.0f}" if os.path.exists(pdf) else "-"
        print(f"{name:16} {statistics.median(times[name]):10.1f} {spread[0]:7.1f} "
              f"{spread[-1]:7.1f} {memory / 1024:13.1f} {size:>13}")
    shutil.rmtree(work)


if __name__ == "__main__":
    main()
