#!/usr/bin/python3
"""Prints a year's print edition to PDF in a real browser and checks the sheets.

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

Each PDF must hold exactly 12 sheets of the paper chosen; sheet k the k-th month's heading
and every day with its weekday (from Python's calendar) and, with --week-numbers, its week
on each week's first day and each 1st (ISO 8601's from Monday, from Python's calendar;
from another day the week that holds 1 January is week 1; and a table of known weeks for
each), and no other
text; nothing within 10 mm of an edge nor where a two-hole punch makes its holes; day
lines at least 7 mm apart (5 mm on A5 and HalfLetter), all at one pitch but for more room
above each week's first day with --week-start; a 31-day month spanning at least 75% of
the height; one drawn rule per day, each at least 65% of the width (50% with a paper or
week numbers named), all starting at one column; weekend rules heavier than the others.
At a scale other than 1 a month may take more than one sheet, each under its heading,
with no day's line split across two. It prints the figures it measured.
"""

import argparse
import datetime
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unicodedata

from PIL import Image

MM = 72 / 25.4  # PDF points per millimetre
PAPERS = {"A4": (210.0, 297.0), "Letter": (215.9, 279.4), "A5": (148.0, 210.0),
          "HalfLetter": (139.7, 215.9), "Legal": (215.9, 355.6)}
# The least pitch of the day lines on each paper.
LEAST_PITCH = {"A4": 7, "Letter": 7, "Legal": 7, "A5": 5, "HalfLetter": 5}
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
    it; the file's path."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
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
        words = [(float(a), float(b), float(c), float(d), text) for a, b, c, d, text in
                 re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                            r'yMax="([\d.]+)">([^<]*)</word>', body)]
        pages.append(words)
    return pages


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
        # The default edition has the wide rules it always had.
        self.least_rule = 0.5 if args.paper or args.week_numbers else 0.65
        # What is taken for a rule: a dark run across this much of the width.
        self.least_run = 0.25 if args.paper or args.week_numbers or args.scale != 1 else 0.5
        start = month_of(args.start_month) if args.start_month else 1
        self.months = [(args.year + (start - 1 + k) // 12, (start - 1 + k) % 12 + 1)
                       for k in range(12)]

    def days(self, year, month):
        first = datetime.date(year, month, 1)
        days = [first + datetime.timedelta(d) for d in range(31)]
        return [d for d in days if d.month == month]

    def week_label(self, day):
        if not self.week_numbers or (day.day != 1 and day.weekday() != self.week_start):
            return ""
        return f"W{week_number(day, self.week_start):02d}"

    def day_text(self, day):
        return self.week_label(day) + str(day.day) + self.weekdays[day.weekday()]

    def starts_week(self, day):
        return self.week_start is not None and day.day > 1 and day.weekday() == self.week_start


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


def check_pdf(pdf, expected, temp, name):
    problems = []
    paper = expected.paper
    paper_w, paper_h = PAPERS[paper]
    count, sizes = page_sizes(pdf)
    if expected.scale == 1 and count != 12:
        raise Failure(f"{count} pages, not 12")
    if count < 12:
        raise Failure(f"{count} pages, fewer than 12")
    for number, (w, h) in enumerate(sizes, 1):
        if abs(w - paper_w * MM) > 1.5 or abs(h - paper_h * MM) > 1.5:
            problems.append(f"sheet {number} is {w / MM:.1f} x {h / MM:.1f} mm, not {paper}")
    pages = words_by_page(pdf)
    if len(pages) != count:
        raise Failure(f"pdftotext found {len(pages)} pages")

    prefix = os.path.join(temp, "sheet")
    run(["pdftoppm", "-r", str(DPI), "-gray", pdf, prefix], 120)
    images = sorted(glob.glob(prefix + "-*.pgm"))
    px = DPI / 72  # pixels per point

    pitches, gaps, fills, widths, starts, edges = [], [], [], [], [], []
    weekend_rules, other_rules = [], []
    headings = [expected.heading(month, year) for year, month in expected.months]
    month_index = -1
    remaining = []  # the days of the current month not yet seen on a sheet
    for number in range(count):
        sheet = f"sheet {number + 1}"
        w_pt, h_pt = sizes[number] if number < len(sizes) else (paper_w * MM, paper_h * MM)
        image = Image.open(images[number]).convert("L")
        words = ink_boxes(pages[number], image, w_pt)
        lines = lines_of(words)
        marks = border_marks(image, w_pt, 9.8)
        if marks:
            problems.append(f"{sheet}: {marks} dark pixels within 10 mm of an edge")
        if not lines:
            problems.append(f"{sheet}: empty")
            continue
        heading = squeezed("".join(w[4] for w in lines[0]))
        if month_index + 1 < 12 and heading == squeezed(headings[month_index + 1]) and \
                not remaining:
            month_index += 1
            year, month = expected.months[month_index]
            remaining = expected.days(year, month)
            continued = False
        elif month_index >= 0 and heading == squeezed(headings[month_index]) and remaining:
            continued = True  # the month goes on under its heading again
        else:
            problems.append(f"{sheet}: heading {heading!r} where "
                            f"{headings[min(month_index + 1, 11)]!r} or more of "
                            f"{headings[max(month_index, 0)]!r} belongs")
            break
        day_lines = lines[1:]
        days = remaining[:len(day_lines)]
        remaining = remaining[len(day_lines):]
        seen = [squeezed("".join(w[4] for w in line)) for line in day_lines]
        wanted = [expected.day_text(d) for d in days]
        if not all(same_text(a, b) for a, b in zip(seen, wanted)) or len(seen) != len(wanted):
            extra = [t for t in seen if t not in wanted]
            missing = [t for t in wanted if t not in seen]
            problems.append(f"{sheet}: text differs; unexpected {extra[:6]}, missing "
                            f"{missing[:6]}, first lines {seen[:3]}")
            continue
        known = KNOWN_WEEKS.get(expected.week_start, {})
        for day, line in zip(days, day_lines):
            if day in known and expected.week_label(day) and line[0][4] != f"W{known[day]:02d}":
                problems.append(f"{sheet}: {day} in {line[0][4]}, not week {known[day]}")
        for x0, y0, x1, y1, *_ in words:
            edges.append(min(x0, y0, w_pt - x1, h_pt - y1) / MM)
        # Measured at the day numbers, in the same font on every line.
        bottoms = [line[-2][5] for line in day_lines]
        for index in range(1, len(days)):
            step = (bottoms[index] - bottoms[index - 1]) / MM
            (gaps if expected.starts_week(days[index]) else pitches).append(step)
        # The day number is the word before the weekday; a week number may come first.
        number_rights = {round(line[-2][2], 1) for line in day_lines}
        weekday_lefts = {round(line[-1][0], 1) for line in day_lines}
        week_lefts = {round(line[0][0], 1) for line in day_lines if len(line) == 3}
        if max(number_rights) - min(number_rights) > 0.5 * MM:
            problems.append(f"{sheet}: day numbers' right edges differ by "
                            f"{(max(number_rights) - min(number_rights)) / MM:.2f} mm")
        if max(weekday_lefts) - min(weekday_lefts) > 0.5 * MM:
            problems.append(f"{sheet}: weekdays do not start at one column")
        if week_lefts and (max(week_lefts) - min(week_lefts) > 0.5 * MM or
                           max(week_lefts) >= min(line[-2][0] for line in day_lines)):
            problems.append(f"{sheet}: week numbers are not in a column before the days")
        if len(days) == 31 and not continued and not remaining:
            fills.append((bottoms[-1] - lines[0][0][1]) / h_pt)

        rules, image_w, image_h = rules_of(images[number], expected.least_run)
        if len(rules) != len(days):
            problems.append(f"{sheet}: {len(rules)} rules drawn for {len(days)} days")
            continue
        for index, (top, bottom, left, right) in enumerate(rules):
            # Each rule lies under its own day, above the next.
            below = bottoms[index] * px - 2
            above = day_lines[index + 1][0][1] * px if index + 1 < len(day_lines) else image_h
            if not below <= top <= above:
                problems.append(f"{sheet}: rule {index + 1} is not under its day {days[index]}")
            widths.append((right - left) / image_w)
            starts.append(left / px / MM)
            edges.append(min(left, top, image_w - right, image_h - bottom) / px / MM)
        marks = punch_marks(images[number], w_pt, h_pt)
        if marks:
            problems.append(f"{sheet}: {marks} dark pixels where a punch makes its holes")
        thickness = [bottom - top + 1 for top, bottom, _, _ in rules]
        weekend = [t for t, d in zip(thickness, days) if d.weekday() >= 5]
        other = [t for t, d in zip(thickness, days) if d.weekday() < 5]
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

    least = LEAST_PITCH[paper] * expected.scale
    if pitches and min(pitches) < least:
        problems.append(f"day lines {min(pitches):.2f} mm apart, less than {least:.2f} mm")
    if pitches and max(pitches) - min(pitches) > 0.3 * expected.scale:
        problems.append(f"day lines {min(pitches):.2f} to {max(pitches):.2f} mm apart, "
                        f"not at one pitch")
    if gaps and min(gaps) - max(pitches) < 1.5 * expected.scale:
        problems.append(f"a week's first day {min(gaps):.2f} mm below the day before, "
                        f"not 1.5 mm more than the pitch {max(pitches):.2f} mm")
    if expected.scale == 1 and fills and min(fills) < 0.75:
        problems.append(f"a 31-day month fills {min(fills):.1%} of the height, less than 75%")
    if expected.scale == 1 and widths and min(widths) < expected.least_rule:
        problems.append(f"a rule spans {min(widths):.1%} of the width, less than "
                        f"{expected.least_rule:.0%}")
    if starts and max(starts) - min(starts) > 0.5:
        problems.append(f"rules start between {min(starts):.2f} and {max(starts):.2f} mm")
    if edges and min(edges) < 10:
        problems.append(f"something printed {min(edges):.1f} mm from an edge, within 10 mm")
    if not problems:
        fill = f"{min(fills):.1%} to {max(fills):.1%}" if fills else "-"
        gap = f"; weeks' first lines {min(gaps):.2f} mm below" if gaps else ""
        print(f"{name}: {count} sheets of {paper}; line pitch {min(pitches):.2f} to "
              f"{max(pitches):.2f} mm{gap}; 31-day months fill {fill} "
              f"of the height; rules {min(widths) * paper_w:.1f} mm ({min(widths):.1%} of the "
              f"width), starting at {min(starts):.2f} to {max(starts):.2f} mm; rules "
              f"{min(other_rules)}-{max(other_rules)} px thick, at weekends "
              f"{min(weekend_rules)}-{max(weekend_rules)} px ({DPI} dpi); "
              f"nearest edge {min(edges):.1f} mm")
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
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("way")
    parser.add_argument("year", type=int)
    parser.add_argument("work")
    parser.add_argument("generator", nargs="+")
    args = parser.parse_args()
    paper = args.way.split("-")[-1]
    if args.way.count("-") != 2 or paper not in PAPERS:
        parser.error(f"unknown way {args.way}")

    options = []
    for option in ("paper", "week_start", "start_month", "lang"):
        if getattr(args, option) is not None:
            options += ["--" + option.replace("_", "-"), getattr(args, option)]
    if args.week_numbers:
        options.append("--week-numbers")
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
