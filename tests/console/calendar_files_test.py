#!/usr/bin/python3
"""calendar_files_test.py PROGRAM SCRATCH: monthwright-pages with --events and --holidays,
run from outside on calendar files that the test writes. The days each event falls on,
its start time and its continuation, are those that Debian's recurring-ical-events (which
applies RECURRENCE-ID) gives, put into the planner's zone by Python's zoneinfo: written
apart from the program. Every fault of a file is reported with its file and line, exit
status 2, and nothing is written."""

import datetime
import html
import os
import re
import shutil
import subprocess
import sys
import unittest
import zoneinfo

import icalendar
import recurring_ical_events

PROGRAM = SCRATCH = None

# Windows' names of the zones used, from CLDR's windowsZones as published: the reference
# library knows IANA's names only.
WINDOWS_ZONES = {
    "W. Europe Standard Time": "Europe/Berlin",
    "Tokyo Standard Time": "Asia/Tokyo",
    "Eastern Standard Time": "America/New_York",
}

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
SEPARATOR = " \u00b7 "
CONTINUED = "\u2192 "


def calendar(*events, head=""):
    """A calendar of the VEVENT bodies given, each a block of lines."""
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Monthwright tests//EN"]
    lines += [line for line in head.strip().splitlines() if line]
    for event in events:
        lines.append("BEGIN:VEVENT")
        lines += [line.strip() for line in event.strip().splitlines()]
        lines.append("END:VEVENT")
    lines.append("END:VCALENDAR")
    return "\r\n".join(lines) + "\r\n"


def run(arguments, env=None, stdin=None):
    environment = dict(os.environ)
    environment.pop("TZ", None)
    environment.update(env or {})
    return subprocess.run([PROGRAM] + arguments, capture_output=True, text=True,
                          env=environment, input=stdin, timeout=120)


def printed_days(path):
    """Each day of print.htm with events: (year, month, day) -> (text, weekend class)."""
    days = {}
    month = year = None
    with open(path, encoding="ascii") as file:
        for line in file:
            heading = re.search(r"<h1>(?:<a [^>]*>)?([A-Za-z]+) (\d+)", line)
            if heading:
                month = MONTHS.index(heading.group(1)) + 1
                year = int(heading.group(2))
            row = re.search(r'<tr( class="[^"]*")?>.*?<td class="day">(\d+)</td>'
                            r'.*?<td class="rule">(?:<div class="events">(.*?)</div>)?</td>', line)
            if row:
                text = html.unescape(row.group(3)) if row.group(3) is not None else None
                days[(year, month, int(row.group(2)))] = (text, "weekend" in (row.group(1) or ""))
    return days


def parse_line(text):
    """A line's events as (time, summary, continued), as the program writes them uncut."""
    events = []
    for piece in text.split(SEPARATOR):
        continued = piece.startswith(CONTINUED)
        if continued:
            piece = piece[len(CONTINUED):]
        match = re.match(r"(\d\d:\d\d) (.*)$", piece)
        time, summary = (match.group(1), match.group(2)) if match else (None, piece)
        events.append((time, summary, continued))
    return events


def as_local(value, zone, floating):
    """A DTSTART or DTEND of the reference as the planner's local time."""
    if isinstance(value, datetime.datetime):
        if value.tzinfo is None:
            value = value.replace(tzinfo=floating or zone)
        return value.astimezone(zone)
    return value


def expected_days(files, zone_name, first, last):
    """What the reference puts on each day from `first` to `last`: (year, month, day) ->
    a list of (time, summary, continued, day off) in the planner's order."""
    zone = zoneinfo.ZoneInfo(zone_name)
    days = {}
    order = 0
    for text, holidays in files:
        for windows, iana in WINDOWS_ZONES.items():
            text = text.replace("TZID=" + windows, "TZID=" + iana)
        parsed = icalendar.Calendar.from_ical(text)
        floating = parsed.get("X-WR-TIMEZONE")
        floating = zoneinfo.ZoneInfo(str(floating)) if floating else None
        uids = []
        for component in parsed.walk("VEVENT"):
            if str(component.get("UID")) not in uids:
                uids.append(str(component.get("UID")))
        wide_first = first - datetime.timedelta(days=40)
        wide_last = last + datetime.timedelta(days=3)
        instances = recurring_ical_events.of(parsed).between(wide_first, wide_last)
        for instance in instances:
            if str(instance.get("STATUS", "")).upper() == "CANCELLED":
                continue
            start = instance["DTSTART"].dt
            end = instance["DTEND"].dt if "DTEND" in instance else None
            if end is None and "DURATION" in instance:
                end = start + instance["DURATION"].dt
            summary = str(instance.get("SUMMARY", ""))
            rank = order + uids.index(str(instance.get("UID")))
            if isinstance(start, datetime.datetime):
                local = as_local(start, zone, floating)
                local_end = as_local(end, zone, floating) if end is not None else local
                covered = []
                day = local.date()
                last_day = (local_end - datetime.timedelta(microseconds=1)).date() \
                    if local_end > local else local.date()
                while day <= last_day:
                    covered.append(day)
                    day += datetime.timedelta(days=1)
                minute = local.hour * 60 + local.minute
            else:
                count = (end - start).days if end is not None else 1
                covered = [start + datetime.timedelta(days=k) for k in range(max(count, 1))]
                minute = None
            for k, day in enumerate(covered):
                if not first <= day <= last:
                    continue
                key = (day.year, day.month, day.day)
                entry = (minute if k == 0 else None, summary, k > 0, holidays, rank)
                # Once a day for each event: its first there.
                same = [e for e in days.get(key, []) if e[4] == rank]
                if same:
                    if (same[0][0] is None) or (entry[0] is not None and entry[0] >= same[0][0]):
                        continue
                    days[key].remove(same[0])
                days.setdefault(key, []).append(entry)
        order += len(uids)
    for key, entries in days.items():
        entries.sort(key=lambda e: (-1 if e[0] is None else e[0], not e[3], e[4]))
    return days


def span_of(year, start_month):
    first = datetime.date(year, start_month, 1)
    end_month = start_month + 11
    end_year = year + (end_month - 1) // 12
    end_month = (end_month - 1) % 12 + 1
    last = datetime.date(end_year + (end_month == 12), end_month % 12 + 1, 1) - \
        datetime.timedelta(days=1)
    return first, last


class PlacedAsTheReferencePlacesThem(unittest.TestCase):
    """Each case: files (text, is holidays), the year, options, the zone, environment."""

    def check(self, name, files, year, options=(), zone="UTC", env=None, start_month=1):
        folder = os.path.join(SCRATCH, name)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        arguments = ["--print-only", "-o", os.path.join(folder, "out"), str(year)]
        for index, (text, holidays) in enumerate(files):
            path = os.path.join(folder, f"{index}.ics")
            with open(path, "w", encoding="utf-8", newline="") as file:
                file.write(text)
            arguments += ["--holidays" if holidays else "--events", path]
        if start_month != 1:
            arguments += ["--start-month", str(start_month)]
        arguments += list(options)
        result = run(arguments, env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        first, last = span_of(year, start_month)
        expected = expected_days(files, zone, first, last)
        printed = printed_days(os.path.join(folder, "out", "print.htm"))
        self.assertEqual(len(printed), (last - first).days + 1)
        for key, (text, weekend) in sorted(printed.items()):
            wanted = expected.get(key, [])
            got = parse_line(text) if text is not None else []
            self.assertEqual(
                [(None if t is None else f"{t // 60:02}:{t % 60:02}", s, c)
                 for t, s, c, _, _ in wanted], got, f"{name}: {key}")
            day = datetime.date(*key)
            if any(e[3] for e in wanted):
                self.assertTrue(weekend, f"{name}: {key} is a day off, drawn as the weekend")
            else:
                self.assertEqual(weekend, day.weekday() >= 5, f"{name}: {key}")

    def test_birthdays_every_year(self):
        births = calendar(
            "UID:anna\nDTSTART;VALUE=DATE:19800314\nRRULE:FREQ=YEARLY\nSUMMARY:Anna",
            "UID:leap\nDTSTART;VALUE=DATE:19960229\nRRULE:FREQ=YEARLY\nSUMMARY:Leap",
            "UID:ben\nDTSTART;VALUE=DATE:20011231\nRRULE:FREQ=YEARLY;INTERVAL=1\nSUMMARY:Ben")
        for year in (2024, 2025, 2028):
            self.check(f"birthdays-{year}", [(births, False)], year)

    def test_holidays_with_and_without_rules(self):
        fixed = calendar(
            "UID:ny\nDTSTART;VALUE=DATE:20250101\nSUMMARY:New Year",
            "UID:xmas\nDTSTART;VALUE=DATE:20251225\nDTEND;VALUE=DATE:20251227\n"
            "SUMMARY:Christmas",
            "UID:sat\nDTSTART;VALUE=DATE:20250503\nSUMMARY:On a Saturday")
        rules = calendar(
            "UID:thanks\nDTSTART;VALUE=DATE:20001123\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH\n"
            "SUMMARY:Thanksgiving",
            "UID:memorial\nDTSTART;VALUE=DATE:20000529\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO\n"
            "SUMMARY:Memorial Day",
            "UID:labour\nDTSTART;VALUE=DATE:19900501\nRRULE:FREQ=YEARLY;BYMONTHDAY=1;BYMONTH=5\n"
            "SUMMARY:Labour Day")
        work = calendar("UID:w\nDTSTART;VALUE=DATE:20250501\nSUMMARY:Parade")
        self.check("holidays", [(fixed, True), (rules, True), (work, False)], 2025)

    def test_spans_across_a_month_and_a_year(self):
        trips = calendar(
            "UID:coast\nDTSTART;VALUE=DATE:20250130\nDTEND;VALUE=DATE:20250204\nSUMMARY:Coast",
            "UID:alps\nDTSTART;VALUE=DATE:20251229\nDTEND;VALUE=DATE:20260103\nSUMMARY:Alps",
            "UID:week\nDTSTART;VALUE=DATE:20260216\nDURATION:P1W\nSUMMARY:Week off")
        self.check("spans", [(trips, False)], 2025)
        self.check("spans-from-september", [(trips, False)], 2025, start_month=9)

    def test_timed_events_in_other_zones(self):
        zones = calendar(
            "UID:ny\nDTSTART;TZID=America/New_York:20250310T200000\n"
            "DTEND;TZID=America/New_York:20250310T210000\nSUMMARY:New York call",
            "UID:tokyo\nDTSTART;TZID=Tokyo Standard Time:20250402T073000\n"
            "DTEND;TZID=Tokyo Standard Time:20250402T080000\nSUMMARY:Tokyo call",
            "UID:berlin\nDTSTART;TZID=W. Europe Standard Time:20250615T233000\n"
            "DTEND;TZID=W. Europe Standard Time:20250616T013000\nSUMMARY:Late Berlin",
            "UID:utc\nDTSTART:20250701T120000Z\nDTEND:20250703T000000Z\nSUMMARY:Two days",
            "UID:night\nDTSTART:20250801T220000\nDTEND:20250802T060000\nSUMMARY:Night",
            "UID:weekly\nDTSTART;TZID=America/New_York:20250106T183000\n"
            "RRULE:FREQ=WEEKLY;BYDAY=MO,TH;UNTIL=20251231T235959Z\nSUMMARY:Club")
        for zone, how in (("Europe/Berlin", "time-zone"), ("Asia/Tokyo", "tz"),
                          ("Australia/Adelaide", "tz-path"), ("America/Los_Angeles", "time-zone")):
            if how.startswith("tz"):
                given = zone if how == "tz" else ":/usr/share/zoneinfo/" + zone
                self.check(f"zones-{how}", [(zones, False)], 2025, zone=zone,
                           env={"TZ": given})
            else:
                self.check(f"zones-{how}-{zone.split('/')[1]}", [(zones, False)], 2025,
                           options=["--time-zone", zone], zone=zone, env={"TZ": "UTC"})

    def test_the_files_own_zone_and_floating_times(self):
        own = calendar(
            "UID:own\nDTSTART;TZID=Custom/Plus5:20250505T210000\nDURATION:PT2H\nSUMMARY:Own",
            "UID:float\nDTSTART:20250506T233000\nSUMMARY:Floating",
            head="""X-WR-TIMEZONE:Asia/Kolkata
BEGIN:VTIMEZONE
TZID:Custom/Plus5
BEGIN:STANDARD
DTSTART:19700101T000000
TZOFFSETFROM:+0500
TZOFFSETTO:+0500
TZNAME:P5
END:STANDARD
END:VTIMEZONE""")
        # The reference takes the VTIMEZONE as a zone of its own: the file's Custom/Plus5
        # is five hours east of UTC, as Asia/Karachi, which the reference is given.
        reference = own.replace("TZID=Custom/Plus5", "TZID=Asia/Karachi")
        self.check("own-zone", [(own, False)], 2025, options=["--time-zone", "Europe/London"],
                   zone="Europe/London")
        self.assertEqual(expected_days([(reference, False)], "Europe/London",
                                       datetime.date(2025, 5, 1), datetime.date(2025, 5, 31))[
                                           (2025, 5, 5)][0][:2], (17 * 60, "Own"))

    def test_excluded_and_moved_instances(self):
        series = calendar(
            "UID:yoga\nDTSTART:20250107T170000Z\nDTEND:20250107T180000Z\n"
            "RRULE:FREQ=WEEKLY;COUNT=8\nEXDATE:20250114T170000Z,20250128T170000Z\n"
            "SUMMARY:Yoga",
            "UID:yoga\nRECURRENCE-ID:20250121T170000Z\nDTSTART:20250123T090000Z\n"
            "DTEND:20250123T100000Z\nSUMMARY:Yoga moved",
            "UID:yoga\nRECURRENCE-ID:20250204T170000Z\nDTSTART:20250204T170000Z\n"
            "STATUS:CANCELLED\nSUMMARY:Yoga cancelled",
            "UID:gone\nDTSTART;VALUE=DATE:20250210\nSTATUS:CANCELLED\nSUMMARY:Gone",
            "UID:dates\nDTSTART;VALUE=DATE:20250301\nRDATE;VALUE=DATE:20250303,20250305\n"
            "SUMMARY:Dates")
        self.check("exdate-and-moved", [(series, False)], 2025)

    def test_once_a_day_however_often_it_recurs(self):
        often = calendar(
            "UID:sec\nDTSTART:20250301T101500Z\nRRULE:FREQ=SECONDLY;UNTIL=20250310T000000Z\n"
            "SUMMARY:Seconds",
            "UID:min\nDTSTART:20250401T000300Z\nRRULE:FREQ=MINUTELY;INTERVAL=7;COUNT=1000\n"
            "SUMMARY:Minutes",
            "UID:hour\nDTSTART:20250501T020000Z\nRRULE:FREQ=HOURLY;INTERVAL=5;UNTIL=20250520T000000Z\n"
            "SUMMARY:Hours",
            "UID:byhour\nDTSTART:20250601T000000Z\n"
            "RRULE:FREQ=MINUTELY;INTERVAL=10;BYHOUR=22;UNTIL=20250610T000000Z\nSUMMARY:Late")
        self.check("often", [(often, False)], 2025, options=["--time-zone", "Europe/Paris"],
                   zone="Europe/Paris")


class StartTimes(unittest.TestCase):
    def test_in_the_languages_own_form(self):
        folder = os.path.join(SCRATCH, "times")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        path = os.path.join(folder, "e.ics")
        with open(path, "w", encoding="utf-8") as file:
            file.write(calendar("UID:a\nDTSTART:20250303T143000Z\nSUMMARY:Tea"))
        for lang, shown in (("en-US", "2:30\u202fPM Tea"), ("de", "14:30 Tea"), ("", "14:30 Tea")):
            out = os.path.join(folder, lang or "none")
            options = ["--lang", lang] if lang else []
            result = run(["--print-only", "--events", path, "-o", out, "2025"] + options,
                         env={"TZ": "UTC"})
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(os.path.join(out, "print.htm"), encoding="ascii") as file:
                text = file.read()
            self.assertIn('<div class="events">' + "".join(
                c if ord(c) < 128 else f"&#{ord(c)};" for c in shown) + "</div>", text, lang)


class ReadFromStandardInput(unittest.TestCase):
    def test_dash_reads_standard_input(self):
        out = os.path.join(SCRATCH, "stdin")
        shutil.rmtree(out, ignore_errors=True)
        result = run(["--print-only", "--events", "-", "-o", out, "2025"], env={"TZ": "UTC"},
                     stdin="\ufeff" + calendar("UID:a\nDTSTART;VALUE=DATE:20250707\nSUMMARY:Piped"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(printed_days(os.path.join(out, "print.htm"))[(2025, 7, 7)][0], "Piped")


GOOD_EVENT = "UID:a\nDTSTART;VALUE=DATE:20250707\nSUMMARY:Fine"


class FaultsNamedWithTheirLine(unittest.TestCase):
    """Each bad file: the line reported and what it says there; nothing is written."""

    CASES = [
        ("not-icalendar", "Just some notes\nabout a trip\n", 1,
         "not an iCalendar file: it does not begin with BEGIN:VCALENDAR"),
        ("empty", "", 0, "not an iCalendar file: it is empty"),
        ("no-end", calendar(GOOD_EVENT).replace("END:VCALENDAR\r\n", ""), 1,
         "BEGIN:VCALENDAR has no END:VCALENDAR"),
        ("event-no-end", calendar(GOOD_EVENT).replace("END:VEVENT\r\n", ""), 8,
         "END:VCALENDAR ends no BEGIN:VEVENT"),
        ("bad-date", calendar("UID:a\nDTSTART;VALUE=DATE:2025031X\nSUMMARY:x"), 6,
         "DTSTART is not a date"),
        ("february-30", calendar("UID:a\nDTSTART:20250230T100000\nSUMMARY:x"), 6,
         "DTSTART is not a date and time"),
        ("hour-24", calendar("UID:a\nDTSTART:20250301T240000Z\nSUMMARY:x"), 6,
         "DTSTART is not a date and time"),
        ("year-0", calendar("UID:a\nDTSTART;VALUE=DATE:00000101\nSUMMARY:x"), 6,
         "DTSTART is not a date"),
        ("bad-exdate", calendar("UID:a\nDTSTART;VALUE=DATE:20250301\nRRULE:FREQ=DAILY\n"
                                "EXDATE;VALUE=DATE:20250302,2025033\nSUMMARY:x"), 8,
         "EXDATE is not a date"),
        ("bad-until", calendar("UID:a\nDTSTART;VALUE=DATE:20250301\n"
                               "RRULE:FREQ=DAILY;UNTIL=2025031X\nSUMMARY:x"), 7,
         "RRULE is not a valid recurrence rule"),
        ("bad-rule", calendar("UID:a\nDTSTART;VALUE=DATE:20250301\nRRULE:FREQ=SOMETIMES\n"
                              "SUMMARY:x"), 7, "RRULE is not a valid property"),
        ("no-colon", calendar("UID:a\nDTSTART;VALUE=DATE:20250301\nSUMMARY x"), 7,
         "not a content line: no colon after the name"),
        ("not-utf8", calendar("UID:a\nDTSTART;VALUE=DATE:20250301\nSUMMARY:caf\xe9"), 7,
         "not UTF-8 text"),
        ("unknown-zone", calendar("UID:a\nDTSTART;TZID=Mars/Olympus:20250301T100000\n"
                                  "SUMMARY:x"), 6,
         "DTSTART: no time zone 'Mars/Olympus' in the file's VTIMEZONEs, the system's zones "
         "or Windows' names"),
        ("no-start", calendar("UID:a\nSUMMARY:x"), 4, "VEVENT has no DTSTART"),
        ("count-too-large", calendar("UID:a\nDTSTART;VALUE=DATE:20250301\n"
                                     "RRULE:FREQ=DAILY;COUNT=100001\nSUMMARY:x"), 7,
         "RRULE: COUNT of more than 100000 instances, more than this program follows"),
        # A rule that can never recur keeps libical searching to the year 2582: the run
        # ends after its time.
        ("never-recurs", calendar("UID:a\nDTSTART:20250101T000000Z\n"
                                  "RRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30\nSUMMARY:x"), 7,
         "RRULE: libical did not find this rule's instances within 10 seconds"),
        ("end-before-start", calendar("UID:a\nDTSTART:20250301T100000Z\n"
                                      "DTEND:20250301T090000Z\nSUMMARY:x"), 7,
         "DTEND comes before DTSTART"),
        # Folded lines count as the lines they are: the fault is on the fifth content line's
        # own first line, after a summary folded over three.
        ("after-folding", calendar("UID:a\nSUMMARY:a long\nDTSTART:2025-03-01").replace(
            "a long", "a long\r\n  summary folded\r\n\tover three"), 9,
         "DTSTART is not a date and time"),
    ]

    def test_each_fault(self):
        for name, text, line, what in self.CASES:
            with self.subTest(name=name):
                folder = os.path.join(SCRATCH, "faults", name)
                shutil.rmtree(folder, ignore_errors=True)
                os.makedirs(folder)
                good = os.path.join(folder, "good.ics")
                with open(good, "w", encoding="utf-8") as file:
                    file.write(calendar(GOOD_EVENT))
                path = os.path.join(folder, "bad.ics")
                with open(path, "wb") as file:
                    file.write(text.encode("latin-1") if name == "not-utf8" else text.encode())
                out = os.path.join(folder, "out")
                result = run(["--events", good, "--holidays", path, "-o", out, "2025"],
                             env={"TZ": "UTC"})
                where = f"{path}:{line}: " if line else f"{path}: "
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stderr, f"monthwright-pages: {where}{what}\n")
                self.assertFalse(os.path.exists(out), "nothing is written")

    def test_a_file_that_cannot_be_read(self):
        missing = os.path.join(SCRATCH, "no-such.ics")
        result = run(["--events", missing, "-o", os.path.join(SCRATCH, "none"), "2025"])
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr,
                         f"monthwright-pages: cannot read {missing}: No such file or directory\n")

    def test_a_zone_that_is_none(self):
        good = os.path.join(SCRATCH, "good.ics")
        with open(good, "w", encoding="utf-8") as file:
            file.write(calendar(GOOD_EVENT))
        for arguments, env, shown in (
                (["--time-zone", "Europe/Atlantis"], {}, "--time-zone 'Europe/Atlantis'"),
                ([], {"TZ": "Nowhere/Else"}, "TZ 'Nowhere/Else'")):
            result = run(["--events", good, "-o", os.path.join(SCRATCH, "none"), "2025"] +
                         arguments, env=env)
            self.assertEqual(result.returncode, 2)
            self.assertEqual(result.stderr, f"monthwright-pages: {shown}: no such time zone; "
                             "give an IANA name such as Europe/Berlin\n")

    def test_years_and_weekdays_that_no_calendar_has(self):
        good = os.path.join(SCRATCH, "good.ics")
        with open(good, "w", encoding="utf-8") as file:
            file.write(calendar(GOOD_EVENT))
        years = "%s: calendar files go only with twelve months within the years 1 to 2582"
        weekday = "%s: calendar files go only with the year's own weekday, which -d does not give"
        for arguments, option, message in (
                (["--events", good, "0"], "--events", years),
                (["--holidays", good, "2583"], "--holidays", years),
                (["--events", good, "--start-month", "2", "2582"], "--events", years),
                (["--events", good, "-1..3"], "--events", years),
                (["--events", good, "-d", "mon", "2025"], "--events", weekday)):
            result = run(arguments + ["-o", os.path.join(SCRATCH, "none")])
            self.assertEqual(result.returncode, 2, arguments)
            self.assertEqual(result.stderr, "monthwright-pages: " + message % option +
                             "\nTry 'monthwright-pages --help' for more.\n")
        # The real weekday, the first and the last year are fine.
        for arguments in (["-d", "wed", "2025"], ["1"], ["2582"], ["--start-month", "2", "2581"]):
            out = os.path.join(SCRATCH, "edges")
            shutil.rmtree(out, ignore_errors=True)
            result = run(["--print-only", "--events", good, "-o", out] + arguments,
                         env={"TZ": "UTC"})
            self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    PROGRAM, SCRATCH = sys.argv[1], sys.argv[2]
    os.makedirs(SCRATCH, exist_ok=True)
    unittest.main(argv=sys.argv[:1], verbosity=2)
