#!/usr/bin/python3
"""Prints a year's print edition to PDF in a real browser and checks the sheets as paper.

check_print.py [options] <way> <year> <work dir> -- <generator command...>

The generator command writes print.htm into a folder; in it {dir} stands for that folder,
{year} for the year and {weekday} for the weekday of 1 January (0 = Sunday). The options
--paper, --week-numbers, --week-start, --start-month and --lang are passed on to it, and
say what the sheets must show; --names says whose locale data the generator's names come
from: ICU's (the native program) or Windows's (the exe under Wine). Ways, PAPER one of
A4, Letter, A5, HalfLetter, Legal:

  chromium-default-PAPER           chromium --print-to-pdf: Chromium's own print settings
                                   (US Letter, unless the page names its paper)
  firefox-default-PAPER            Firefox's silent print with its own settings, the
                                   printer's paper PAPER
  chromium-pdf-PAPER               puppeteer-core page.pdf(), no header or footer, at
                                   --scale (1 unless given)
  firefox-pdf-PAPER                the same through WebDriver BiDi
  program-pdf-PAPER                the program's own print.pdf (--pdf), PAPER also a
                                   tablet's (Remarkable2, ... with --device)

--overview, --mini-calendars and --weekend are passed on too: the overview's sheet must
come first and hold the twelve months' grids, three across, each titled by its month, its
columns the weekdays' short names from the week's first day (Monday without one), each day
in its weekday's column and its week's row with its week number first, the weekend's days
and names in bold; each month's first sheet the grids of the months before and after,
above its lines. In Chromium's print and the program's PDF each grid links to its month's
first sheet and each month's heading to the overview.
Every sheet must be of the paper chosen and hold one month: its heading, then the month's
days in order, each with its weekday (from Python's calendar) and, with --week-numbers,
its week on each week's first day, each 1st and the first day of a month's second sheet
(ISO 8601's from Monday, from Python's calendar; from another day the week that holds
1 January is week 1; and a table of known weeks for each), and no other text; every day once, on a line of its
own with one rule under it, never split from it; nothing within 10 mm of an edge nor where
a two-hole punch makes its holes. Below a month's last day, rules for notes at the pitch,
across the sheet. At 100 %: 12 sheets, or 24 on A5 and half-letter, whose months break at
their middle (before the week start nearest it with --week-start); day lines from narrow
rule (6.35 mm) to wide rule (8.7 mm) apart, allowing 0.1 mm for rounding, at one pitch but
for 2 mm more above each week's first day with --week-start; the notes reaching down to
within a line of the bottom margin. Weekend rules heavier than the others. At another
scale a month may take more sheets, each under its heading. It prints what it measured.

With --events the checker writes calendar files of its own (holidays, birthdays, a trip
across a month's end, timed events, a summary in Japanese and one too long for its line)
and gives them to the generator with --time-zone UTC: each day's events must then be on
its line, after its weekday, in the planner's order, within the first half of its rule,
never split from it; a day off's rule is as heavy as the weekend's.
"""

import argparse
import datetime
import glob
import html
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unicodedata

from PIL import Image

import pdf_links
import sheet_grids

MM = 72 / 25.4  # PDF points per millimetre
# The tablets of --device, as the program's own PDF is made for them: the screen's pixels
# at its density, and the band its toolbar keeps (side, millimetres).
DEVICES = {"remarkable-2": ("Remarkable2", 1404, 1872, 226, "left", 10),
           "remarkable-paper-pro": ("RemarkablePaperPro", 1620, 2160, 229, "left", 10),
           "supernote-a5x": ("SupernoteA5X", 1404, 1872, 226, "top", 12),
           "kindle-scribe": ("KindleScribe", 1860, 2480, 300, "top", 10),
           "boox-note-air-3": ("BooxNoteAir3", 1404, 1872, 227, "top", 10)}
PAPERS = {"A4": (210.0, 297.0), "Letter": (215.9, 279.4), "A5": (148.0, 210.0),
          "HalfLetter": (139.7, 215.9), "Legal": (215.9, 355.6)}
# Narrow rule and wide rule, and what a browser's rounding to its pixels may add.
NARROW_RULE, WIDE_RULE, ROUNDING = 6.35, 8.7, 0.1
# Where a month cannot fit one sheet at narrow rule, it runs onto a second.
TWO_SHEET_PAPERS = {"A5", "HalfLetter", "Remarkable2", "SupernoteA5X", "KindleScribe",
                    "BooxNoteAir3"}
# The program's PDF without --paper: as wide as A4 and as tall as Letter, to fit both.
PAPERS["A4OrLetter"] = (210.0, 279.4)
for _key, _w, _h, _ppi, _side, _band in DEVICES.values():
    PAPERS[_key] = (_w * 25.4 / _ppi, _h * 25.4 / _ppi)
# The sheet's own margins: the lowest a line lies is the bottom margin and what is kept for
# the browsers' rounding above it.
BOTTOM_MARGIN, KEPT_FOR_ROUNDING = 12.0, 3.0
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
WEEKDAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]  # datetime's numbering
# Each language's headings and weekday abbreviations, as ICU's data has them (ICU 72 and 76
# alike): a heading is a function of the month (1..12) and the year; the weekdays from
# Monday.
POLISH_MONTHS = ["Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec", "Lipiec",
                 "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"]
HUNGARIAN_MONTHS = ["január", "február", "március", "április", "május", "június", "július",
                    "augusztus", "szeptember", "október", "november", "december"]
GERMAN_MONTHS = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                 "September", "Oktober", "November", "Dezember"]
PORTUGUESE_MONTHS = ["Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                     "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"]
FRENCH_MONTHS = ["Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août",
                 "Septembre", "Octobre", "Novembre", "Décembre"]
SPANISH_MONTHS = ["Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
                  "Septiembre", "Octubre", "Noviembre", "Diciembre"]
SERBIAN_LATIN_MONTHS = ["Januar", "Februar", "Mart", "April", "Maj", "Jun", "Jul", "Avgust",
                        "Septembar", "Oktobar", "Novembar", "Decembar"]
GERMAN_WEEKDAYS = ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]
CHINESE_HEADING = (lambda month, year: f"{year}年{month}月")
LANGUAGES = {
    "en": (lambda month, year: f"{MONTHS[month - 1]} {year}", WEEKDAYS),
    "pl": (lambda month, year: f"{POLISH_MONTHS[month - 1]} {year}",
           ["pon.", "wt.", "śr.", "czw.", "pt.", "sob.", "niedz."]),
    "ja": (lambda month, year: f"{year}年{month}月", ["月", "火", "水", "木", "金", "土", "日"]),
    "hu": (lambda month, year: f"{year}. {HUNGARIAN_MONTHS[month - 1]}",
           ["H", "K", "Sze", "Cs", "P", "Szo", "V"]),
    # The regional forms: that very region's names.
    "en-US": (lambda month, year: f"{MONTHS[month - 1]} {year}", WEEKDAYS),
    "en-GB": (lambda month, year: f"{MONTHS[month - 1]} {year}", WEEKDAYS),
    "de-AT": (lambda month, year: f"{(['Jänner'] + GERMAN_MONTHS[1:])[month - 1]} {year}",
              GERMAN_WEEKDAYS),
    "de-CH": (lambda month, year: f"{GERMAN_MONTHS[month - 1]} {year}", GERMAN_WEEKDAYS),
    "pt-BR": (lambda month, year: f"{PORTUGUESE_MONTHS[month - 1]} de {year}",
              ["seg.", "ter.", "qua.", "qui.", "sex.", "sáb.", "dom."]),
    "pt-PT": (lambda month, year: f"{PORTUGUESE_MONTHS[month - 1]} de {year}",
              ["segunda", "terça", "quarta", "quinta", "sexta", "sábado", "domingo"]),
    "fr-CA": (lambda month, year: f"{FRENCH_MONTHS[month - 1]} {year}",
              ["lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."]),
    "es-MX": (lambda month, year: f"{SPANISH_MONTHS[month - 1]} de {year}",
              ["lun", "mar", "mié", "jue", "vie", "sáb", "dom"]),
    "zh-CN": (CHINESE_HEADING, ["周一", "周二", "周三", "周四", "周五", "周六", "周日"]),
    "zh-TW": (CHINESE_HEADING, ["週一", "週二", "週三", "週四", "週五", "週六", "週日"]),
    "sr-Latn": (lambda month, year: f"{SERBIAN_LATIN_MONTHS[month - 1]} {year}.",
                ["pon", "uto", "sre", "čet", "pet", "sub", "ned"]),
}
# The grids' column names, from Monday, as ICU gives them (ICU 72 and 76 alike).
SHORT_WEEKDAYS = {
    "en": ["Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"],
    "pl": ["pon", "wto", "śro", "czw", "pią", "sob", "nie"],
    "ja": ["月", "火", "水", "木", "金", "土", "日"],
    "zh-CN": ["一", "二", "三", "四", "五", "六", "日"],
    "zh-TW": ["一", "二", "三", "四", "五", "六", "日"],
    "hu": ["H", "K", "Sze", "Cs", "P", "Szo", "V"],
}
# Where Windows's data (Wine 8 and 10) names them otherwise.
WINDOWS_LANGUAGES = dict(LANGUAGES, **{
    "de-AT": (LANGUAGES["de-AT"][0], [day + "." for day in GERMAN_WEEKDAYS]),
    "de-CH": (LANGUAGES["de-CH"][0], [day + "." for day in GERMAN_WEEKDAYS]),
})
# Weeks known from printed calendars, independent of any arithmetic here, for weeks from
# Monday (ISO 8601), Sunday and Saturday (datetime's numbering: 0 = Monday).
KNOWN_WEEKS = {
    0: {datetime.date(2024, 1, 1): 1, datetime.date(2024, 12, 30): 1,
        datetime.date(2025, 1, 1): 1, datetime.date(2025, 3, 1): 9,
        datetime.date(2025, 9, 1): 36, datetime.date(2025, 12, 1): 49,
        datetime.date(2025, 12, 29): 1, datetime.date(2026, 1, 1): 1,
        datetime.date(2026, 6, 1): 23, datetime.date(2026, 12, 28): 53,
        datetime.date(2027, 1, 1): 53, datetime.date(2027, 1, 4): 1,
        datetime.date(2027, 2, 1): 5, datetime.date(2020, 12, 28): 53,
        datetime.date(2021, 1, 1): 53},
    6: {datetime.date(2024, 12, 29): 1, datetime.date(2025, 1, 1): 1,
        datetime.date(2025, 1, 5): 2, datetime.date(2025, 12, 21): 52,
        datetime.date(2025, 12, 28): 1, datetime.date(2026, 1, 4): 2,
        datetime.date(2026, 12, 27): 1, datetime.date(2027, 1, 3): 2},
    5: {datetime.date(2024, 12, 21): 52, datetime.date(2024, 12, 28): 1,
        datetime.date(2025, 1, 4): 2, datetime.date(2025, 12, 27): 1,
        datetime.date(2026, 12, 26): 1, datetime.date(2026, 1, 3): 2},
}
# Where a two-hole punch (ISO 838) makes its holes: 6 mm across, centres 12 mm from the
# left edge and 40 mm either side of the middle; a millimetre more all round.
PUNCH_LEFT, PUNCH_RIGHT, PUNCH_OFFSET, PUNCH_REACH = 8.0, 16.0, 40.0, 4.0
# --week-start and -d take these.
DAY_NAMES = ["sun", "mon", "tue", "wed", "thu", "fri", "sat"]
DPI = 150  # renders a 0.25 mm rule about 1.5 pixels thick
BROWSER_TIMEOUT = 150
# --events: what the checker's calendar files hold, every year alike (yearly rules from
# 2000): (month, day, days, start time or None, summary, holiday).
EVENTS = [
    (1, 1, 1, None, "New Year's Day", True),
    (5, 1, 1, None, "Labour Day", True),
    (12, 25, 2, None, "Christmas", True),
    (3, 14, 1, None, "Anna's birthday", False),
    (3, 10, 1, "14:00", "Call Tom", False),
    (3, 10, 1, "09:30", "Dentist", False),
    (6, 2, 1, "10:00", "会議の準備", False),
    (7, 29, 7, None, "Trip to the coast", False),
    (10, 7, 1, None, "Visit to the grandparents in the mountains by the slow train", False),
]
# The start times' form: 14:30, or with --lang the language's own (ICU's data).
TIME_FORMS = {"ja": lambda hour, minute: f"{hour}:{minute:02}"}


def write_calendars(folder):
    """The checker's calendar files for EVENTS: the holidays' and the others'."""
    paths = []
    for holidays in (True, False):
        lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Monthwright print check//EN"]
        for k, (month, day, days, time, summary, holiday) in enumerate(EVENTS):
            if holiday != holidays:
                continue
            start = datetime.date(2000, month, day)
            lines += ["BEGIN:VEVENT", f"UID:print-{k}", f"SUMMARY:{summary}",
                      "RRULE:FREQ=YEARLY"]
            if time:
                lines.append(f"DTSTART:{start:%Y%m%d}T{time.replace(':', '')}00Z")
            else:
                end = start + datetime.timedelta(days)
                lines += [f"DTSTART;VALUE=DATE:{start:%Y%m%d}", f"DTEND;VALUE=DATE:{end:%Y%m%d}"]
            lines.append("END:VEVENT")
        lines.append("END:VCALENDAR")
        path = os.path.join(folder, "holidays.ics" if holidays else "events.ics")
        with open(path, "w", encoding="utf-8", newline="") as file:
            file.write("\r\n".join(lines) + "\r\n")
        paths.append(path)
    return ["--holidays", paths[0], "--events", paths[1], "--time-zone", "UTC"]


class Failure(Exception):
    pass


def run(command, timeout, env=None):
    """Runs a command in its own process group, ended with it on a timeout."""
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, env=env, start_new_session=True)
    try:
        output, _ = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        output, _ = process.communicate()
        raise Failure(f"timed out after {timeout} s: {' '.join(command)}\n"
                      f"{output.decode(errors='replace')}")
    if process.returncode != 0:
        raise Failure(f"exit {process.returncode}: {' '.join(command)}\n"
                      f"{output.decode(errors='replace')}")
    return output.decode(errors="replace")


def generate(generator, folder, year, options):
    """Runs the generator command for `year` into a new, empty `folder`, `options` after
    it (with --events the calendar files, written into it); the file's path."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    if "--events" in options:
        options = [o for o in options if o != "--events"] + write_calendars(folder)
    previous = year - 1  # Gauss's rule for 1 January, for any year
    weekday = (1 + 5 * (previous % 4) + 4 * (previous % 100) + 6 * (previous % 400)) % 7
    fields = {"{dir}": folder, "{year}": str(year), "{weekday}": str(weekday)}
    pattern = "|".join(map(re.escape, fields))
    run([re.sub(pattern, lambda m: fields[m.group()], part) for part in generator] + options, 60)
    page = os.path.join(folder, "print.htm")
    if not os.path.isfile(page):
        raise Failure(f"the generator wrote no {page}")
    return page


def chromium_flags():
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync"]
    # Chromium will not start as root with its sandbox; the project's users are not root.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


def print_pdf(args, way, page, pdf, temp):
    kind, mode, paper = way.split("-")
    if kind == "program":
        # The program's own PDF, written beside print.htm.
        if not os.path.isfile(pdf):
            raise Failure("the program wrote no print.pdf")
        return
    env = dict(os.environ, HOME=os.path.join(temp, "home"))
    os.makedirs(env["HOME"], exist_ok=True)
    if kind == "chromium" and mode == "default":
        # The address printed as it is typed: Chromium's defaults decide everything else.
        run([args.chromium, *chromium_flags(), f"--user-data-dir={temp}/profile",
             f"--print-to-pdf={pdf}", "file://" + os.path.abspath(page)], BROWSER_TIMEOUT, env)
    else:
        env["NODE_PATH"] = args.node_modules
        browser = args.chromium if kind == "chromium" else args.firefox
        run([args.node, args.print_js, kind, "silent" if mode == "default" else "pdf", paper,
             browser, page, pdf, temp, str(args.scale)], BROWSER_TIMEOUT, env)
    if not os.path.isfile(pdf):
        raise Failure("no PDF written")


def page_sizes(pdf):
    info = run(["pdfinfo", "-f", "1", "-l", "1000", pdf], 60)
    count = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    sizes = [(float(w), float(h)) for w, h in
             re.findall(r"^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)]
    return count, sizes


def words_by_page(pdf):
    """Each sheet's words as (x0, y0, x1, y1, text) in points, top left origin."""
    xhtml = run(["pdftotext", "-bbox", pdf, "-"], 60)
    pages = []
    for body in re.findall(r"<page [^>]*>(.*?)</page>", xhtml, re.S):
        words = [(float(a), float(b), float(c), float(d), html.unescape(text))
                 for a, b, c, d, text in
                 re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                            r'yMax="([\d.]+)">([^<]*)</word>', body)]
        pages.append(words)
    return pages


def bold_boxes(pdf):
    """For each sheet, the boxes (in points, from the top left) of the text set in bold:
    pdftohtml marks bold text with <b>."""
    xml = run(["pdftohtml", "-xml", "-i", "-zoom", "1", "-stdout", pdf], 60)
    pages = []
    for body in re.findall(r"<page [^>]*>(.*?)</page>", xml, re.S):
        pages.append([(float(left), float(top), float(left) + float(width),
                       float(top) + float(height))
                      for top, left, width, height in re.findall(
                          r'<text top="([\d.-]+)" left="([\d.-]+)" width="([\d.-]+)" '
                          r'height="([\d.-]+)"[^>]*>(?:<a [^>]*>)?<b>', body)])
    return pages


def in_bold(word, boxes):
    x, y = (word[0] + word[2]) / 2, (word[1] + word[3]) / 2
    return any(x0 - 1 <= x <= x1 + 1 and y0 - 1 <= y <= y1 + 1 for x0, y0, x1, y1 in boxes)


def lines_of(words):
    """Words grouped into lines, each line left to right: a word whose middle lies within
    the height of a line's first word is on that line (digits and CJK letters of one line
    come in fonts of different heights)."""
    lines = []
    for word in sorted(words, key=lambda w: ((w[1] + w[3]) / 2, w[0])):
        middle = (word[1] + word[3]) / 2
        if lines and lines[-1][0][1] <= middle <= lines[-1][0][3]:
            lines[-1].append(word)
        else:
            lines.append([word])
    return [sorted(line) for line in lines]


def rules_of(image_path, least_run):
    """The horizontal rules drawn on a rendered sheet: (top, bottom, left, right) in pixels,
    a rule being a band of rows each holding a dark run longer than `least_run` of the
    width."""
    image = Image.open(image_path).convert("L")
    width, height = image.size
    dark = bytes(0x23 if value < 128 else 0x2E for value in range(256))
    data = image.tobytes().translate(dark).decode("ascii")
    rows = []
    for y in range(height):
        row = data[y * width:(y + 1) * width]
        runs = [m.span() for m in re.finditer("#+", row) if m.end() - m.start() > width * least_run]
        rows.append(max(runs, key=lambda span: span[1] - span[0]) if runs else None)
    rules = []
    for y, span in enumerate(rows):
        if span is None:
            continue
        if rules and rules[-1][1] == y - 1:
            top, _, left, right = rules[-1]
            rules[-1] = (top, y, min(left, span[0]), max(right, span[1]))
        else:
            rules.append((y, y, span[0], span[1]))
    return rules, width, height


class Expected:
    """What the sheets must show, from the options the generator was given."""

    def __init__(self, args):
        self.paper = args.way.split("-")[-1]
        self.way = args.way
        self.year = args.year
        self.scale = args.scale
        self.week_numbers = args.week_numbers
        self.week_start = None
        if args.week_start is not None:
            self.week_start = weekday_of(args.week_start)
        elif args.week_numbers:
            self.week_start = 0
        names = WINDOWS_LANGUAGES if args.names == "windows" else LANGUAGES
        self.heading, self.weekdays = names[args.lang or "en"]
        # Without --paper the sheet is laid out to fit both A4 and Letter: as tall as Letter.
        self.two_sheets = (args.paper is not None or args.device is not None) and \
            self.paper in TWO_SHEET_PAPERS
        self.laid_out_height = PAPERS[self.paper][1] if args.paper or args.device else \
            PAPERS["Letter"][1]
        self.overview = args.overview
        self.minis = args.mini_calendars
        self.weekend = weekend_of(args.weekend) if args.weekend is not None else {5, 6}
        self.device = DEVICES[args.device] if args.device else None
        # The grids' columns start on the week's first day, Monday without one.
        self.grid_week_start = self.week_start if self.week_start is not None else 0
        # Only the grids draw them, so only languages checked with grids are listed.
        self.short_weekdays = SHORT_WEEKDAYS.get(args.lang or "en")
        if (self.overview or self.minis) and self.short_weekdays is None:
            raise SystemExit(f"no grid weekday names listed for {args.lang}")
        start = month_of(args.start_month) if args.start_month else 1
        self.months = [(args.year + (start - 1 + k) // 12, (start - 1 + k) % 12 + 1)
                       for k in range(12)]
        self.events = {}  # each day's (order, text, holiday)
        for k, (month, day, days, time, summary, holiday) in enumerate(EVENTS if args.events else []):
            # The small calendars show the month before the twelve and the one after.
            for year in (self.months[0][0] - 1, self.months[0][0], self.months[0][0] + 1):
                first = datetime.date(year, month, day)
                for n in range(days):
                    shown = ""
                    if time and not n:
                        hour, minute = map(int, time.split(":"))
                        shown = (TIME_FORMS[args.lang](hour, minute) if args.lang else time) + " "
                    text = ("\u2192 " if n else "") + shown + summary
                    rank = (1 if time and not n else 0, time or "", not holiday, k)
                    self.events.setdefault(first + datetime.timedelta(n), []).append(
                        (rank, text, holiday))

    def events_text(self, day):
        """The day's events as its line shows them, uncut."""
        return " \u00b7 ".join(entry[1] for entry in sorted(self.events.get(day, [])))

    def day_off(self, day):
        return any(entry[2] for entry in self.events.get(day, []))

    def bottom_margin(self):
        """The sheet's own margin at its foot: 12 mm on paper, 5 mm on a tablet's screen."""
        return 5 if self.device else BOTTOM_MARGIN

    def clear_edge(self):
        """How near an edge ink may come: 10 mm on paper, 5 mm on a tablet's screen."""
        return 5 if self.device else 10

    def days(self, year, month):
        first = datetime.date(year, month, 1)
        days = [first + datetime.timedelta(d) for d in range(31)]
        return [d for d in days if d.month == month]

    def break_day(self, year, month):
        """The first day of the month's second sheet, on a paper that gives it two: the
        middle, or the week start nearest it (the earlier of two as near)."""
        days = len(self.days(year, month))
        middle = (days + 1) // 2 + 1
        if self.week_start is None:
            return middle
        starts = [d for d in range(2, days + 1)
                  if datetime.date(year, month, d).weekday() == self.week_start]
        return min(starts, key=lambda d: (abs(d - middle), d))

    def sheets_at_full_size(self):
        """Each sheet's days at 100 %, as (year, month, days)."""
        sheets = []
        for year, month in self.months:
            days = self.days(year, month)
            if self.two_sheets:
                cut = self.break_day(year, month) - 1
                sheets += [(year, month, days[:cut]), (year, month, days[cut:])]
            else:
                sheets.append((year, month, days))
        return sheets

    def week_label(self, day):
        if not self.week_numbers:
            return ""
        second_sheet = self.two_sheets and day.day == self.break_day(day.year, day.month)
        if day.day != 1 and day.weekday() != self.week_start and not second_sheet:
            return ""
        return f"W{week_number(day, self.week_start):02d}"

    def day_text(self, day):
        return self.week_label(day) + str(day.day) + self.weekdays[day.weekday()]

    def starts_week(self, day, first_on_sheet):
        return self.week_start is not None and not first_on_sheet and \
            day.weekday() == self.week_start


def week_number(day, start):
    """The week of `day` in weeks from `start` (datetime's numbering, 0 = Monday): ISO
    8601's from Monday; from another day, the week that holds 1 January is week 1, the days
    of December in it too."""
    if start == 0:
        return day.isocalendar()[1]
    first = day - datetime.timedelta((day.weekday() - start) % 7)
    if first + datetime.timedelta(6) >= datetime.date(day.year + 1, 1, 1):
        return 1
    new_year = datetime.date(day.year, 1, 1)
    week_one = new_year - datetime.timedelta((new_year.weekday() - start) % 7)
    return (first - week_one).days // 7 + 1


def weekend_of(text):
    """datetime's weekdays of a --weekend value."""
    return set() if text.lower() == "none" else {weekday_of(day) for day in text.split(",")}


def weekday_of(text):
    """datetime's weekday (0 = Monday) of a --week-start value, as -d takes it."""
    text = text.lower()
    if text.isdigit():
        return (int(text) + 6) % 7
    names = [name for name in DAY_NAMES if text.startswith(name)]
    return (DAY_NAMES.index(names[0]) + 6) % 7


def month_of(text):
    return int(text) if text.isdigit() else [m[:3].lower() for m in MONTHS].index(text[:3].lower()) + 1


def same_text(seen, wanted):
    """Whether a line's text is the one wanted. Firefox's text layer gives some CJK letters
    that it draws as U+FFFD (四, 五 and 六 of Noto Sans CJK): such a one stands for any
    letter that is not ASCII."""
    return len(seen) == len(wanted) and all(
        a == b or (a == "\ufffd" and ord(b) > 0x7F) for a, b in zip(seen, wanted))


def cut_short(seen, wanted, day_length, clipped):
    """Whether `seen` is `wanted` with its events cut: the day's text, a start of the
    events (some of the first at least), "..." and or "+N"; or, `clipped`, a start of them
    alone, where the browser's print scale shrinks the box that holds them but not their
    type, and the box hides the rest."""
    match = re.match(r"(.*?)(\.\.\.)?(\+\d+)?$", seen[day_length:])
    shown = match.group(1)
    if not (match.group(2) or match.group(3) or clipped) or not shown:
        return False
    return same_text(seen[:day_length], wanted[:day_length]) and \
        same_text(shown, wanted[day_length:day_length + len(shown)])


def squeezed(text):
    """Without spaces, and with the compatibility forms that a PDF's text may map some
    glyphs to (Kangxi radicals for CJK letters) as the letters."""
    return re.sub(r"\s+", "", unicodedata.normalize("NFKC", text))


def is_cjk(text):
    return any(ord(c) >= 0x2E80 for c in text)


def ink_boxes(words, image, w_pt):
    """Each word's box cut down to the ink drawn in it on the rendered sheet, and last the
    bottom of the PDF's own box, which is the same for each line of one font. The box a
    PDF gives CJK letters reaches far above and below them, over the lines next to it on a
    small paper: it is narrowed first to the part where the letters are."""
    px = image.size[0] / w_pt  # pixels per point
    boxes = []
    for x0, y0, x1, y1, text in words:
        top, bottom = (y0 + 0.4 * (y1 - y0), y1 - 0.2 * (y1 - y0)) if is_cjk(text) else (y0, y1)
        box = (int(x0 * px), int(top * px), int(x1 * px) + 1, int(bottom * px) + 1)
        ink = image.crop(box).point(lambda value: 255 if value < 128 else 0).getbbox()
        if ink:
            boxes.append(((box[0] + ink[0]) / px, (box[1] + ink[1]) / px,
                          (box[0] + ink[2]) / px, (box[1] + ink[3]) / px, text, y1))
        else:
            boxes.append((x0, y0, x1, y1, text, y1))
    return boxes


def border_marks(image, w_pt, clear_mm):
    """Dark pixels nearer an edge than `clear_mm`."""
    width, height = image.size
    px = width / (w_pt / MM)
    edge = int(clear_mm * px)
    strips = [(0, 0, width, edge), (0, height - edge, width, height), (0, 0, edge, height),
              (width - edge, 0, width, height)]
    return sum(1 for strip in strips for value in image.crop(strip).getdata() if value < 128)


def punch_marks(image_path, w_pt, h_pt):
    """Dark pixels where a two-hole punch makes its holes."""
    image = Image.open(image_path).convert("L")
    width, height = image.size
    px = width / (w_pt / MM)  # pixels per millimetre
    marks = 0
    middle = h_pt / MM / 2
    for centre in (middle - PUNCH_OFFSET, middle + PUNCH_OFFSET):
        box = (int(PUNCH_LEFT * px), int((centre - PUNCH_REACH) * px),
               int(PUNCH_RIGHT * px) + 1, int((centre + PUNCH_REACH) * px) + 1)
        marks += sum(1 for value in image.crop(box).getdata() if value < 128)
    return marks


def margin_problems(sheet, image, image_path, w_pt, h_pt, expected):
    """Ink too near an edge, where a punch makes its holes, or where a tablet's toolbar is."""
    problems = []
    if expected.device:
        marks = border_marks(image, w_pt, expected.clear_edge() - 0.2)
        side, band = expected.device[4], expected.device[5]
        px = image.size[0] / (w_pt / MM)
        strip = (0, 0, int(band * px), image.size[1]) if side == "left" else \
            (0, 0, image.size[0], int(band * px))
        toolbar = sum(1 for value in image.crop(strip).getdata() if value < 128)
        if toolbar:
            problems.append(f"{sheet}: {toolbar} dark pixels in the toolbar's band")
    else:
        marks = border_marks(image, w_pt, 9.8)
        holes = punch_marks(image_path, w_pt, h_pt)
        if holes:
            problems.append(f"{sheet}: {holes} dark pixels where a punch makes its holes")
    if marks:
        problems.append(f"{sheet}: {marks} dark pixels within {expected.clear_edge()} mm of an "
                        f"edge")
    return problems


def grid_problems(title, words, bold, expected, year, month):
    return sheet_grids.check_grid(words, bold, title, year, month, expected.grid_week_start,
                                  expected.week_numbers, expected.weekend,
                                  expected.short_weekdays, week_number, expected.day_off)


def neighbours(year, month):
    """The months before and after (year, month)."""
    before = (year - 1, 12) if month == 1 else (year, month - 1)
    after = (year + 1, 1) if month == 12 else (year, month + 1)
    return before, after


def overview_problems(sheet, words, bold, expected):
    """The overview: its heading, then the twelve months' grids, three across, in order."""
    problems = []
    first, last = expected.months[0], expected.months[-1]
    title = str(first[0]) if first[0] == last[0] else f"{first[0]} - {last[0]}"
    heading = sheet_grids.find_title(words, title)
    if not heading:
        return [f"{sheet}: no heading {title!r}"]
    taken = list(heading)
    titles = []
    for year, month in expected.months:
        found = sheet_grids.find_title(words, expected.heading(month, year), taken)
        if not found:
            return problems + [f"{sheet}: no grid of {expected.heading(month, year)!r}"]
        taken += found
        titles.append(found)
    starts = [(min(w[0] for w in t), min(w[1] for w in t), max(w[3] for w in t)) for t in titles]
    # Three across and four down, each row's grids left to right.
    for k, (x, top, bottom) in enumerate(starts):
        row, column = divmod(k, 3)
        if column and not (abs(top - starts[k - 1][1]) < 1 * MM and x > starts[k - 1][0]):
            problems.append(f"{sheet}: grid {k + 1} is not to the right of grid {k}")
        if row and top <= starts[k - 3][2]:
            problems.append(f"{sheet}: grid {k + 1} is not below grid {k - 2}")
    for k, (year, month) in enumerate(expected.months):
        x, top, bottom = starts[k]
        right = starts[k + 1][0] if k % 3 < 2 else float("inf")
        below = starts[k + 3][1] if k + 3 < 12 else float("inf")
        inside = [w for w in words if w not in taken and x - MM <= sheet_grids.middle(w)[0] < right
                  and bottom <= sheet_grids.middle(w)[1] < below]
        problems += [f"{sheet}: {p}" for p in
                     grid_problems(expected.heading(month, year), inside, bold, expected, year,
                                   month)]
    return problems


def mini_problems(sheet, words, bold, expected, year, month, problems):
    """The small grids of the months around (year, month) on its first sheet: checked, and
    their words taken out of the sheet's; the sheet's other words, and the grids found."""
    grids = []
    for around in neighbours(year, month):
        found = sheet_grids.find_title(words, expected.heading(around[1], around[0]),
                                       [w for g in grids for w in g[1]])
        if not found:
            problems.append(f"{sheet}: no small calendar of "
                            f"{expected.heading(around[1], around[0])!r}")
            return words, 0
        grids.append((around, found))
    left = min(w[0] for w in grids[0][1]) - 0.5 * MM
    split = min(w[0] for w in grids[1][1]) - 0.5 * MM
    # The sheet's own heading, in large type, may reach past the grids' left edge.
    heading = sheet_grids.find_title(words, expected.heading(month, year),
                                     [w for _, found in grids for w in found]) or []
    rest = lines_of([w for w in words if w[0] < left or w in heading])
    lines_top = min(w[1] for w in rest[1]) if len(rest) > 1 else float("inf")
    titles = [w for _, found in grids for w in found]
    small = [w for w in words
             if w[0] >= left and w[3] <= lines_top + 0.5 * MM and w not in heading]
    for (around, found), (x0, x1) in zip(grids, [(left, split), (split, float("inf"))]):
        inside = [w for w in small if w not in titles and x0 <= w[0] < x1]
        problems += [f"{sheet}: {p}" for p in
                     grid_problems(expected.heading(around[1], around[0]), inside, bold,
                                   expected, *around)]
    return [w for w in words if w not in small], 2


def link_problems(links, all_words, month_pages, expected):
    """Each grid leads to its month's first sheet, and each month's heading back to the
    overview: a link is known by the heading in its area."""
    problems = []
    headings = {squeezed(expected.heading(m, y)): (y, m) for y, m in month_pages}
    for (y, m), page in month_pages.items():
        for around in neighbours(y, m):
            headings.setdefault(squeezed(expected.heading(around[1], around[0])), around)
    for number, page_links in enumerate(links):
        words = all_words[number]
        wanted = set()
        if expected.overview and number == 0:
            wanted = {month_pages[month] for month in month_pages}
        elif number in month_pages.values():
            year, month = next(k for k, v in month_pages.items() if v == number)
            if expected.overview:
                wanted.add(0)
            if expected.minis:
                wanted |= {month_pages[a] for a in neighbours(year, month) if a in month_pages}
        found = set()
        for (x0, y0, x1, y1), target in page_links:
            inside = "".join(w[4] for line in lines_of(
                [w for w in words if x0 - 1 <= sheet_grids.middle(w)[0] <= x1 + 1 and
                 y0 - 1 <= sheet_grids.middle(w)[1] <= y1 + 1]) for w in line)
            month = next((headings[h] for h in headings if h in squeezed(inside)), None)
            if expected.overview and number > 0 and target == 0:
                found.add(0)
            elif month in month_pages and target == month_pages[month]:
                found.add(target)
            else:
                problems.append(f"sheet {number + 1}: a link over {inside[:30]!r} leads to "
                                f"sheet {target + 1 if target is not None else None}")
        if wanted - found:
            problems.append(f"sheet {number + 1}: no links to sheets "
                            f"{sorted(t + 1 for t in wanted - found)}")
    return problems


def check_pdf(pdf, expected, temp, name):
    problems = []
    paper = expected.paper
    paper_w, paper_h = PAPERS[paper]
    count, sizes = page_sizes(pdf)
    planned = expected.sheets_at_full_size()
    first = 1 if expected.overview else 0  # the first month's sheet
    if expected.scale == 1 and count != len(planned) + first:
        raise Failure(f"{count} pages, not {len(planned) + first}")
    if count < len(planned) + first:
        raise Failure(f"{count} pages, fewer than {len(planned) + first}")
    for number, (w, h) in enumerate(sizes, 1):
        if abs(w - paper_w * MM) > 1.5 or abs(h - paper_h * MM) > 1.5:
            problems.append(f"sheet {number} is {w / MM:.1f} x {h / MM:.1f} mm, not {paper}")
    pages = words_by_page(pdf)
    if len(pages) != count:
        raise Failure(f"pdftotext found {len(pages)} pages")
    bold = bold_boxes(pdf)
    # Chromium keeps a page's links, Firefox does not; the program's own PDF has them.
    links = pdf_links.links_of(pdf) if not expected.way.startswith("firefox") else None
    month_pages = {}  # each month's first sheet, (year, month): page index

    prefix = os.path.join(temp, "sheet")
    run(["pdftoppm", "-r", str(DPI), "-gray", pdf, prefix], 120)
    images = sorted(glob.glob(prefix + "-*.pgm"))
    px = DPI / 72  # pixels per point
    mm_px = DPI / 25.4  # pixels per millimetre

    pitches, gaps, notes_steps, day_starts, notes_starts, edges, room = [], [], [], [], [], [], []
    weekend_rules, other_rules = [], []
    event_shares = []  # how far along its rule each day's events reach
    headings = [expected.heading(month, year) for year, month in expected.months]
    month_index = -1
    remaining = []  # the days of the current month not yet seen on a sheet
    sheets = []  # each sheet's size, image, words and lines
    for number in range(count):
        w_pt, h_pt = sizes[number] if number < len(sizes) else (paper_w * MM, paper_h * MM)
        image = Image.open(images[number]).convert("L")
        words = ink_boxes(pages[number], image, w_pt)
        sheets.append((w_pt, h_pt, image, words, lines_of(words)))
    all_words = [sheet[3] for sheet in sheets]  # with the small calendars' words

    def heading_of(number):
        lines = sheets[number][4]
        return squeezed("".join(w[4] for w in lines[0])) if lines else ""

    def bold_in(number):
        return lambda word: in_bold(word, bold[number] if number < len(bold) else [])

    grids_checked = 0
    for number in range(count):
        sheet = f"sheet {number + 1}"
        w_pt, h_pt, image, words, lines = sheets[number]
        problems += margin_problems(sheet, image, images[number], w_pt, h_pt, expected)
        if not lines:
            problems.append(f"{sheet}: empty")
            continue
        if number < first:
            problems += overview_problems(sheet, words, bold_in(number), expected)
            grids_checked += 12
            continue
        if expected.minis and not remaining and month_index + 1 < 12:
            # The months around the one this sheet begins, in small grids above its lines.
            year, month = expected.months[month_index + 1]
            words, found = mini_problems(sheet, words, bold_in(number), expected, year, month,
                                         problems)
            grids_checked += found
            lines = lines_of(words)
            sheets[number] = (w_pt, h_pt, image, words, lines)
        heading = heading_of(number)
        if month_index + 1 < 12 and heading == squeezed(headings[month_index + 1]) and \
                not remaining:
            month_index += 1
            year, month = expected.months[month_index]
            remaining = expected.days(year, month)
            month_pages[(year, month)] = number
        elif not (month_index >= 0 and heading == squeezed(headings[month_index])):
            problems.append(f"{sheet}: heading {heading!r} where "
                            f"{headings[min(month_index + 1, 11)]!r} or more of "
                            f"{headings[max(month_index, 0)]!r} belongs")
            break
        day_lines = lines[1:]
        days = remaining[:len(day_lines)]
        remaining = remaining[len(day_lines):]
        if expected.scale == 1 and number - first < len(planned):
            if days != planned[number - first][2]:
                problems.append(f"{sheet}: days {[d.day for d in days][:3]}... where "
                                f"{[d.day for d in planned[number - first][2]][:3]}... belong")
        seen = [squeezed("".join(w[4] for w in line)) for line in day_lines]
        wanted = [expected.day_text(d) + squeezed(expected.events_text(d)) for d in days]
        # Events that do not fit their line: the start of them, cut with "…" (which the
        # text gives as "..."), and the count of those left out.
        for index, day in enumerate(days):
            if index < len(seen) and cut_short(seen[index], wanted[index],
                                               len(expected.day_text(day)), expected.scale != 1):
                wanted[index] = seen[index]
        if not all(same_text(a, b) for a, b in zip(seen, wanted)) or len(seen) != len(wanted):
            extra = [t for t in seen if t not in wanted]
            missing = [t for t in wanted if t not in seen]
            problems.append(f"{sheet}: text differs; unexpected {extra[:6]}, missing "
                            f"{missing[:6]}, first lines {seen[:3]}")
            continue
        # Each line as its day's words and its events' words after them.
        event_words = []
        for index, (day, line) in enumerate(zip(days, day_lines)):
            cut = next((k for k in range(1, len(line) + 1) if same_text(
                squeezed("".join(w[4] for w in line[:k])), expected.day_text(day))), len(line))
            event_words.append(line[cut:])
            day_lines[index] = line[:cut]
        known = KNOWN_WEEKS.get(expected.week_start, {})
        for day, line in zip(days, day_lines):
            if day in known and expected.week_label(day) and line[0][4] != f"W{known[day]:02d}":
                problems.append(f"{sheet}: {day} in {line[0][4]}, not week {known[day]}")
            # The day and its weekday in bold on the weekend, the week's number never.
            weekend = day.weekday() in expected.weekend or expected.day_off(day)
            if expected.week_label(day) and bold_in(number)(line[0]):
                problems.append(f"{sheet}: the week label {line[0][4]} in bold")
            if any(bold_in(number)(word) != weekend for word in line[-2:]):
                problems.append(f"{sheet}: {day} {'not ' if weekend else ''}in bold")
        for x0, y0, x1, y1, *_ in words:
            edges.append(min(x0, y0, w_pt - x1, h_pt - y1) / MM)
        if day_lines:
            # The day number is the word before the weekday; a week number may come first.
            number_rights = {round(line[-2][2], 1) for line in day_lines}
            weekday_lefts = {round(line[-1][0], 1) for line in day_lines}
            week_lefts = {round(line[0][0], 1) for line in day_lines if len(line) == 3}
            # Letters' ink starts a little way into their boxes, further at a larger scale,
            # and in an ideograph (日 more than 月) further than in a Latin letter.
            column = (1.0 if is_cjk("".join(expected.weekdays)) else 0.7) * MM * \
                max(expected.scale, 1)
            if max(number_rights) - min(number_rights) > column:
                problems.append(f"{sheet}: day numbers' right edges differ by "
                                f"{(max(number_rights) - min(number_rights)) / MM:.2f} mm")
            if max(weekday_lefts) - min(weekday_lefts) > column:
                problems.append(f"{sheet}: weekdays do not start at one column")
            if week_lefts and (max(week_lefts) - min(week_lefts) > column or
                               max(week_lefts) >= min(line[-2][0] for line in day_lines)):
                problems.append(f"{sheet}: week numbers are not in a column before the days")

        rules, image_w, image_h = rules_of(images[number], 0.25)
        # A day's rule starts after its weekday; the notes' rules start at the margin.
        text_right = max((line[-1][2] for line in day_lines), default=0) * px
        day_rules = [r for r in rules if day_lines and r[2] >= text_right]
        notes_rules = [r for r in rules if not day_lines or r[2] < text_right]
        if len(day_rules) != len(days):
            problems.append(f"{sheet}: {len(day_rules)} rules for {len(days)} days")
            continue
        for index, (top, bottom, left, right) in enumerate(day_rules):
            # The day's events: after its weekday, within the first half of its rule, on
            # its line between the rule above and its own.
            events = event_words[index]
            if events:
                right_end = max(w[2] for w in events) * px
                if right_end > (left + right) / 2 + 2:
                    problems.append(f"{sheet}: the events of {days[index]} reach "
                                    f"{(right_end - left) / (right - left):.0%} of its rule")
                upper = day_rules[index - 1][1] if index > 0 else 0
                if any(w[1] * px < upper or w[3] * px > top + 1 for w in events):
                    problems.append(f"{sheet}: the events of {days[index]} leave their line")
                event_shares.append((right_end - left) / (right - left))
            # Each rule lies under its own day, above the next: the line is not split.
            below = day_lines[index][-2][5] * px - 2
            above = day_lines[index + 1][0][1] * px if index + 1 < len(day_lines) else image_h
            if not below <= top <= above:
                problems.append(f"{sheet}: rule {index + 1} is not under its day {days[index]}")
            day_starts.append(left / mm_px)
            edges.append(min(left, top, image_w - right, image_h - bottom) / mm_px)
        # The pitch measured at the day numbers, placed exactly in the PDF, in the same font
        # on every line; the rules, found on pixels, only to within one either way.
        texts = [line[-2][5] / MM for line in day_lines]
        for index in range(1, len(days)):
            step = texts[index] - texts[index - 1]
            (gaps if expected.starts_week(days[index], False) else pitches).append(step)
        bottoms = [r[1] / mm_px for r in day_rules]
        if notes_rules and (remaining or (day_rules and notes_rules[0][0] < day_rules[-1][1])):
            problems.append(f"{sheet}: rules across the sheet before the month's last day")
        if notes_rules:
            steps = [notes_rules[0][1] / mm_px - bottoms[-1]] if bottoms else []
            steps += [(b[1] - a[1]) / mm_px for a, b in zip(notes_rules, notes_rules[1:])]
            notes_steps += steps
            notes_starts += [r[2] / mm_px for r in notes_rules]
            edges += [min(r[2], image_w - r[3], image_h - r[1]) / mm_px for r in notes_rules]
        month_ends = not remaining and (number + 1 == count or heading_of(number + 1) != heading)
        if expected.scale == 1 and month_ends and rules:
            lowest = max(r[1] for r in rules) / mm_px
            room.append(expected.laid_out_height - expected.bottom_margin() - lowest)
        thickness = [bottom - top + 1 for top, bottom, _, _ in day_rules]
        off = [expected.day_off(d) or d.weekday() in expected.weekend for d in days]
        weekend = [t for t, o in zip(thickness, off) if o]
        other = [t for t, o in zip(thickness, off) if not o]
        # Scaled, the browsers snap both rules to whole pixels of their own: only the
        # thinnest weekend rule no thinner than the thickest other, and heavier overall.
        lighter = weekend and other and (
            min(weekend) <= max(other) if expected.scale == 1 else
            min(weekend) < max(other) or sum(weekend) / len(weekend) <= sum(other) / len(other))
        if lighter:
            problems.append(f"{sheet}: weekend rules {sorted(set(weekend))} px are not heavier "
                            f"than the others {sorted(set(other))} px")
        weekend_rules += weekend
        other_rules += other
    if month_index != 11 or remaining:
        problems.append(f"the sheets end in {headings[max(month_index, 0)]!r}, "
                        f"{len(remaining)} days short, not after {headings[11]!r}")
    if links is not None and (expected.overview or expected.minis):
        problems += link_problems(links, all_words, month_pages, expected)

    scale = expected.scale
    if scale == 1 and pitches and (min(pitches) < NARROW_RULE - ROUNDING or
                                   max(pitches) > WIDE_RULE + ROUNDING):
        problems.append(f"day lines {min(pitches):.2f} to {max(pitches):.2f} mm apart, not "
                        f"from {NARROW_RULE} to {WIDE_RULE} mm")
    # Scaled, each browser sets the lines on pixels of its own.
    one_pitch = 0.3 if scale == 1 else 0.4 * scale
    if pitches and max(pitches) - min(pitches) > one_pitch:
        problems.append(f"day lines {min(pitches):.2f} to {max(pitches):.2f} mm apart, "
                        f"not at one pitch")
    if gaps and min(gaps) - max(pitches) < 1.5 * scale:
        problems.append(f"a week's first day {min(gaps):.2f} mm below the day before, "
                        f"not 1.5 mm more than the pitch {max(pitches):.2f} mm")
    # The notes' rules found on pixels: two of them either way.
    rule_pitch = one_pitch + 2 * 25.4 / DPI
    if notes_steps and pitches and (min(notes_steps) < min(pitches) - rule_pitch or
                                    max(notes_steps) > max(pitches) + rule_pitch):
        problems.append(f"notes lines {min(notes_steps):.2f} to {max(notes_steps):.2f} mm "
                        f"apart, not at the pitch {min(pitches):.2f} mm")
    if room and max(room) > KEPT_FOR_ROUNDING + max(pitches) + 0.5:
        problems.append(f"{max(room):.1f} mm left below a month's last line, room for more")
    if day_starts and max(day_starts) - min(day_starts) > 0.5:
        problems.append(f"rules start between {min(day_starts):.2f} and {max(day_starts):.2f} mm")
    if notes_starts and (max(notes_starts) - min(notes_starts) > 0.5 or
                         max(notes_starts) >= min(day_starts, default=1000)):
        problems.append("notes rules do not start at one column left of the days' rules")
    if edges and min(edges) < expected.clear_edge():
        problems.append(f"something printed {min(edges):.1f} mm from an edge, within "
                        f"{expected.clear_edge()} mm")
    if not problems:
        gap = f"; weeks' first lines {min(gaps):.2f} mm below" if gaps else ""
        notes = (f"; notes at {min(notes_steps):.2f} to {max(notes_steps):.2f} mm"
                 if notes_steps else "")
        if expected.events and not event_shares:
            problems.append("no events on any line")
        shares = (f"; events within {max(event_shares):.0%} of their rules"
                  if event_shares else "")
        print(f"{name}: {count} sheets of {paper}{shares}; line pitch {min(pitches):.2f} to "
              f"{max(pitches):.2f} mm{gap}{notes}; day rules from {min(day_starts):.2f} mm; "
              f"rules {min(other_rules)}-{max(other_rules)} px thick" +
              (f", at weekends {min(weekend_rules)}-{max(weekend_rules)} px"
               if weekend_rules else "") + f" ({DPI} dpi); "
              f"nearest edge {min(edges):.1f} mm" +
              (f"; {grids_checked} grids" if grids_checked else "") +
              (f"; links checked" if links is not None and (expected.overview or
                                                             expected.minis) else ""))
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--chromium", default=shutil.which("chromium") or "chromium")
    parser.add_argument("--firefox", default=shutil.which("firefox-esr") or "firefox")
    parser.add_argument("--node", default=shutil.which("node") or "node")
    parser.add_argument("--node-modules", default="")
    parser.add_argument("--print-js", default=os.path.join(os.path.dirname(__file__),
                                                           "print_pdf.js"))
    parser.add_argument("--paper", help="the generator's --paper")
    parser.add_argument("--week-numbers", action="store_true")
    parser.add_argument("--week-start")
    parser.add_argument("--start-month")
    parser.add_argument("--lang")
    parser.add_argument("--names", choices=["icu", "windows"], default="icu")
    parser.add_argument("--overview", action="store_true")
    parser.add_argument("--mini-calendars", action="store_true")
    parser.add_argument("--weekend")
    parser.add_argument("--device", choices=sorted(DEVICES))
    parser.add_argument("--events", action="store_true",
                        help="the checker's calendar files given to the generator")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("way")
    parser.add_argument("year", type=int)
    parser.add_argument("work")
    parser.add_argument("generator", nargs="+")
    args = parser.parse_args()
    paper = args.way.split("-")[-1]
    if args.way.count("-") != 2 or paper not in PAPERS:
        parser.error(f"unknown way {args.way}")

    if args.device and paper != DEVICES[args.device][0]:
        parser.error(f"the way of --device {args.device} is program-pdf-{DEVICES[args.device][0]}")
    options = []
    for option in ("paper", "week_start", "start_month", "lang", "weekend", "device"):
        if getattr(args, option) is not None:
            options += ["--" + option.replace("_", "-"), getattr(args, option)]
    for flag in ("week_numbers", "overview", "mini_calendars"):
        if getattr(args, flag):
            options.append("--" + flag.replace("_", "-"))
    if args.way.startswith("program-") and not args.device:
        options.append("--pdf")
    if args.events:
        options.append("--events")
    if args.scale != 1:
        options_name = f" at {args.scale:.0%}"
    else:
        options_name = ""
    name = f"{args.year} {args.way}{options_name} {' '.join(options)}".rstrip()
    out = os.path.join(args.work, re.sub(r"[^\w.-]+", "_", name))
    pdf = os.path.join(out, "print.pdf")
    try:
        page = generate(args.generator, out, args.year, options)
        with tempfile.TemporaryDirectory(prefix="monthwright-print-") as temp:
            print_pdf(args, args.way, page, pdf, temp)
            problems = check_pdf(pdf, Expected(args), temp, name)
    except Failure as failure:
        problems = [str(failure)]
    for problem in problems:
        print(f"{name}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
