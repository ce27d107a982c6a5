#!/usr/bin/python3
"""What calendar files cost monthwright-pages, and the same work in recurring-ical-events.

bench/calendar_bench.py <monthwright-pages> [runs]

Best an optimised build (build/package/monthwright-pages after tools/package.sh deb, or
tools/bench.sh calendars). Run by Debian's own Python, which has python3-recurring-ical-
events. Figures only: nothing here passes or fails. It prints:

- whether the program links libical (readelf -d: it must not; the module does);
- start-up, `runs` times each (default 200), in alternating turns, the median and the 10th
  to 90th percentiles of the wall time and the largest resident set (GNU time, from a tenth
  as many runs): --version, plain and with libical and ICU preloaded as if the program
  were linked with them; the print edition of 2025 alone, and with a calendar of one event;
- large calendars, generated here (each event's start spread over 2020 to 2025, in UTC, in
  Europe/Berlin or all day; the recurring ones weekly, daily with COUNT, monthly or yearly,
  some with EXDATE), read and placed on 2025 by the program (--print-only) and by
  recurring-ical-events (icalendar's parse, then between() over the year): the wall time
  and the largest resident set of each, the program's the median of 3 runs, the
  reference's of one (it takes minutes for the largest).
"""

import ctypes.util
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from language_startup import start  # noqa: E402  the same clock for a run's start

SIZES = [(10000, 0.4), (100000, 0.0), (100000, 0.4)]
REFERENCE = """
import datetime, sys, time
import icalendar, recurring_ical_events
began = time.perf_counter()
with open(sys.argv[1], "rb") as file:
    calendar = icalendar.Calendar.from_ical(file.read())
parsed = time.perf_counter()
days = set()
for event in recurring_ical_events.of(calendar).between(datetime.date(2025, 1, 1),
                                                        datetime.date(2026, 1, 1)):
    start = event["DTSTART"].dt
    days.add(start.date() if isinstance(start, datetime.datetime) else start)
done = time.perf_counter()
print(f"{parsed - began:.3f} {done - parsed:.3f} {len(days)}")
"""


def calendar_text(count, recurring, seed=7):
    """A calendar of `count` events, the share `recurring` of them with a rule."""
    chance = random.Random(seed)
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Monthwright bench//EN"]
    for k in range(count):
        year = chance.randint(2020, 2025)
        month, day = chance.randint(1, 12), chance.randint(1, 28)
        hour, minute = chance.randint(6, 21), chance.choice((0, 15, 30, 45))
        kind = chance.random()
        lines += ["BEGIN:VEVENT", f"UID:bench-{k}", f"SUMMARY:Event number {k} of the bench",
                  "DTSTAMP:20250101T000000Z"]
        if kind < 0.3:
            lines += [f"DTSTART;VALUE=DATE:{year}{month:02}{day:02}"]
        elif kind < 0.65:
            lines += [f"DTSTART:{year}{month:02}{day:02}T{hour:02}{minute:02}00Z",
                      f"DTEND:{year}{month:02}{day:02}T{hour + 1:02}{minute:02}00Z"]
        else:
            lines += [f"DTSTART;TZID=Europe/Berlin:{year}{month:02}{day:02}T{hour:02}{minute:02}00",
                      "DURATION:PT1H"]
        if chance.random() < recurring:
            rule = chance.choice(("FREQ=WEEKLY;BYDAY=MO,WE", "FREQ=DAILY;COUNT=30",
                                  "FREQ=MONTHLY;BYMONTHDAY=15", "FREQ=YEARLY",
                                  "FREQ=WEEKLY;INTERVAL=2;UNTIL=20261231T000000Z"))
            lines.append("RRULE:" + rule)
            if chance.random() < 0.3 and kind >= 0.3 and kind < 0.65:
                lines.append(f"EXDATE:{year}{month:02}{day:02}T{hour:02}{minute:02}00Z")
        lines.append("END:VEVENT")
    lines.append("END:VCALENDAR")
    return "\r\n".join(lines) + "\r\n"


def timed(command, env):
    """Wall time in s and largest resident set in MiB of one run, through GNU time."""
    began = time.perf_counter()
    result = subprocess.run(["/usr/bin/time", "-f", "%M", *command], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    elapsed = time.perf_counter() - began
    if result.returncode != 0:
        sys.exit(f"calendar_bench: {' '.join(command)} failed: {result.stderr}")
    return elapsed, int(result.stderr.strip().splitlines()[-1]) / 1024, result.stdout


def startup(program, runs, scratch, env):
    libraries = [ctypes.util.find_library(name) for name in ("ical", "icui18n", "icuuc")]
    if None in libraries:
        sys.exit("calendar_bench: libical's or ICU's library is not installed")
    one = os.path.join(scratch, "one.ics")
    with open(one, "w") as file:
        file.write(calendar_text(1, 0))
    ways = {
        "plain": [program, "--version"],
        "libical-loaded": [program, "--version"],
        "edition": [program, "--print-only", "-o", scratch + "/plain", "2025"],
        "edition-events": [program, "--print-only", "--events", one, "-o", scratch + "/one",
                           "2025"],
    }
    environments = {way: env for way in ways}
    environments["libical-loaded"] = dict(env, LD_PRELOAD=" ".join(libraries))
    figures = {way: ([], []) for way in ways}
    for _ in range(runs):
        for way, command in ways.items():
            figures[way][0].append(start(command, environments[way]))
    for _ in range(max(runs // 10, 5)):
        for way, command in ways.items():
            figures[way][1].append(timed(command, environments[way])[1])
    print(f"Start-up, {runs} runs each:")
    for way, (times, residents) in figures.items():
        deciles = statistics.quantiles(times, n=10)
        print(f"  {way:15} {statistics.median(times):6.2f} ms ({deciles[0]:.2f} to "
              f"{deciles[-1]:.2f}), {statistics.median(residents):5.1f} MiB resident")
    medians = {way: statistics.median(figures[way][0]) for way in ways}
    residents = {way: statistics.median(figures[way][1]) for way in ways}
    print(f"  libical and ICU linked in would add {medians['libical-loaded'] - medians['plain']:.2f}"
          f" ms and {residents['libical-loaded'] - residents['plain']:.1f} MiB to every start; "
          f"a calendar of one event costs {medians['edition-events'] - medians['edition']:.2f} ms")


def large(program, scratch, env):
    print("Large calendars, placed on 2025:")
    for count, recurring in SIZES:
        path = os.path.join(scratch, f"calendar-{count}-{recurring}.ics")
        with open(path, "w") as file:
            file.write(calendar_text(count, recurring))
        size = os.path.getsize(path)
        ours, reference, parts = [], [], []
        for _ in range(3):
            ours.append(timed([program, "--print-only", "--events", path, "-o",
                               os.path.join(scratch, "large"), "2025"], env)[:2])
        elapsed, resident, said = timed(["/usr/bin/python3", "-c", REFERENCE, path], env)
        reference.append((elapsed, resident))
        parts.append(tuple(float(x) for x in said.split()[:2]))
        ours_time = statistics.median(t for t, _ in ours)
        ours_resident = statistics.median(r for _, r in ours)
        reference_time = statistics.median(t for t, _ in reference)
        reference_resident = statistics.median(r for _, r in reference)
        parse = statistics.median(p for p, _ in parts)
        expand = statistics.median(e for _, e in parts)
        print(f"  {count} events, {recurring:.0%} recurring ({size / 2 ** 20:.1f} MiB): "
              f"monthwright-pages {ours_time:.2f} s, {ours_resident:.0f} MiB; "
              f"recurring-ical-events {reference_time:.2f} s (parse {parse:.2f} s, "
              f"expand {expand:.2f} s), {reference_resident:.0f} MiB")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 200
    needed = subprocess.run(["readelf", "-d", program], capture_output=True, text=True,
                            check=True).stdout
    libraries = [line.split("[")[1].rstrip("]") for line in needed.splitlines()
                 if "(NEEDED)" in line]
    print(f"{program} links {', '.join(libraries)}: "
          f"{'LIBICAL TOO' if any('libical' in name for name in libraries) else 'no libical'}")
    print(f"{os.cpu_count()} cores, load {' '.join(open('/proc/loadavg').read().split()[:3])}")
    env = {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8", "TZ": "UTC"}
    with tempfile.TemporaryDirectory(prefix="monthwright-calendars-") as scratch:
        startup(program, runs, scratch, env)
        large(program, scratch, env)


if __name__ == "__main__":
    main()
