#!/usr/bin/python3
"""What ICU would cost monthwright-pages at every start, and what --lang costs when asked.

bench/language_startup.py <monthwright-pages> [runs]

monthwright-pages opens ICU's library only for --lang. This starts the program (best an
optimised build: build/package/monthwright-pages after tools/package.sh deb) `runs` times
(default 200) in each way, in alternating turns, and prints the median and the 10th and
90th percentiles of the wall time and of the largest resident set:
  plain        --version, as every run without --lang starts (memory from a tenth as
               many runs, through GNU time)
  icu-loaded   the same with ICU's libraries preloaded, as if it were linked with them
  edition      --print-edition of one year, English
  edition-lang --print-edition --lang de, which opens ICU
Figures only: nothing here passes or fails.
"""

import ctypes.util
import os
import statistics
import subprocess
import sys
import tempfile
import time


def resident(command, env):
    """The largest resident set in KiB of one run, as GNU time, a small program of its own,
    sees its child: a child of this script would count the script's memory from before
    its exec as its own."""
    result = subprocess.run(["/usr/bin/time", "-f", "%M", *command], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                            check=True)
    return int(result.stderr.strip().splitlines()[-1])


def start(command, env):
    """Wall time in ms of one run."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    began = time.perf_counter()
    pid = os.posix_spawn(command[0], command, env,
                         file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                       (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status = os.waitpid(pid, 0)
    os.close(devnull)
    elapsed = (time.perf_counter() - began) * 1000
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"language_startup: {' '.join(command)} failed")
    return elapsed


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 200
    libraries = [ctypes.util.find_library(name) for name in ("icui18n", "icuuc")]
    if None in libraries:
        sys.exit("language_startup: ICU's libraries are not installed")
    with tempfile.TemporaryDirectory(prefix="monthwright-bench-") as scratch:
        env = {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"}
        ways = {
            "plain": ([program, "--version"], env),
            "icu-loaded": ([program, "--version"], dict(env, LD_PRELOAD=" ".join(libraries))),
            "edition": ([program, "--print-edition", "-o", scratch + "/en", "2025"], env),
            "edition-lang": ([program, "--print-edition", "--lang", "de", "-o", scratch + "/de",
                              "2025"], env),
        }
        figures = {way: ([], []) for way in ways}
        for _ in range(runs):
            for way, (command, environment) in ways.items():
                figures[way][0].append(start(command, environment))
        for _ in range(max(runs // 10, 5)):
            for way, (command, environment) in ways.items():
                figures[way][1].append(resident(command, environment))
    print(f"{program}, {runs} runs each, {os.cpu_count()} cores, load "
          f"{' '.join(open('/proc/loadavg').read().split()[:3])}")
    for way, (times, residents) in figures.items():
        deciles = statistics.quantiles(times, n=10)
        print(f"  {way:13} {statistics.median(times):6.2f} ms ({deciles[0]:.2f} to "
              f"{deciles[-1]:.2f}), {statistics.median(residents) / 1024:5.1f} MiB resident")
    plain, loaded = (statistics.median(figures[w][0]) for w in ("plain", "icu-loaded"))
    plain_rss, loaded_rss = (statistics.median(figures[w][1]) for w in ("plain", "icu-loaded"))
    print(f"ICU at every start would add {loaded - plain:.2f} ms and "
          f"{(loaded_rss - plain_rss) / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
