#!/usr/bin/python3
"""Prints a year's print edition to PDF in a real browser and checks the sheets.

check_print.py [options] <way> <year> <work dir> -- <generator command...>

The generator command writes print.htm into a folder; in it {dir} stands for that folder,
{year} for the year and {weekday} for the weekday of 1 January (0 = Sunday). Ways:

  chromium-default-Letter          chromium --print-to-pdf: Chromium's own print settings
  firefox-default-A4, -Letter      Firefox's silent print with its own settings
  chromium-pdf-A4, -Letter         puppeteer-core page.pdf(), no header or footer
  firefox-pdf-A4, -Letter          the same through WebDriver BiDi

Each PDF must hold exactly 12 sheets of the paper chosen; sheet k month k's heading and
every day with its weekday (from Python's calendar), and no other text; no text within
10 mm of an edge; day lines at least 7 mm apart; a 31-day month spanning at least 75% of
the height; one drawn rule per day, each at least 65% of the width, all starting at one
column; weekend rules heavier than the others. It prints the figures it measured.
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

from PIL import Image

MM = 72 / 25.4  # PDF points per millimetre
PAPERS = {"A4": (210.0, 297.0), "Letter": (215.9, 279.4)}
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
WEEKDAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]  # datetime's numbering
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


def generate(generator, folder, year):
    """Runs the generator command for `year` into a new, empty `folder`; the file's path."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    previous = year - 1  # Gauss's rule for 1 January, for any year
    weekday = (1 + 5 * (previous % 4) + 4 * (previous % 100) + 6 * (previous % 400)) % 7
    fields = {"{dir}": folder, "{year}": str(year), "{weekday}": str(weekday)}
    pattern = "|".join(map(re.escape, fields))
    run([re.sub(pattern, lambda m: fields[m.group()], part) for part in generator], 60)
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
             browser, page, pdf, temp], BROWSER_TIMEOUT, env)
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
    """Words grouped into lines by their top, each line left to right."""
    lines = []
    for word in sorted(words, key=lambda w: (w[1], w[0])):
        if lines and abs(lines[-1][0][1] - word[1]) < 2:
            lines[-1].append(word)
        else:
            lines.append([word])
    return [sorted(line) for line in lines]


def rules_of(image_path):
    """The horizontal rules drawn on a rendered sheet: (top, bottom, left, right) in pixels,
    a rule being a band of rows each holding a dark run longer than half the width."""
    image = Image.open(image_path).convert("L")
    width, height = image.size
    dark = bytes(0x23 if value < 128 else 0x2E for value in range(256))
    data = image.tobytes().translate(dark).decode("ascii")
    rows = []
    for y in range(height):
        row = data[y * width:(y + 1) * width]
        runs = [m.span() for m in re.finditer("#+", row) if m.end() - m.start() > width // 2]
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


def check_pdf(pdf, paper, year, temp, name):
    problems = []
    paper_w, paper_h = PAPERS[paper]
    count, sizes = page_sizes(pdf)
    if count != 12:
        raise Failure(f"{count} pages, not 12")
    for number, (w, h) in enumerate(sizes, 1):
        if abs(w - paper_w * MM) > 1.5 or abs(h - paper_h * MM) > 1.5:
            problems.append(f"sheet {number} is {w / MM:.1f} x {h / MM:.1f} mm, not {paper}")
    pages = words_by_page(pdf)
    if len(pages) != 12:
        raise Failure(f"pdftotext found {len(pages)} pages")

    prefix = os.path.join(temp, "sheet")
    run(["pdftoppm", "-r", str(DPI), "-gray", pdf, prefix], 120)
    images = sorted(glob.glob(prefix + "-*.pgm"))
    px = DPI / 72  # pixels per point

    pitches, fills, widths, starts, edges = [], [], [], [], []
    weekend_rules, other_rules = [], []
    for month in range(12):
        sheet = f"sheet {month + 1}"
        w_pt, h_pt = sizes[month] if month < len(sizes) else (paper_w * MM, paper_h * MM)
        words = pages[month]
        days = [datetime.date(year, month + 1, 1) + datetime.timedelta(d) for d in range(31)]
        days = [d for d in days if d.month == month + 1]
        expected = [[MONTHS[month], str(year)]] + [[str(d.day), WEEKDAYS[d.weekday()]]
                                                    for d in days]
        lines = lines_of(words)
        seen = [[w[4] for w in line] for line in lines]
        if seen != expected:
            extra = [" ".join(t) for t in seen if t not in expected]
            missing = [" ".join(t) for t in expected if t not in seen]
            problems.append(f"{sheet}: text differs; unexpected {extra[:6]}, missing "
                            f"{missing[:6]}, first lines {seen[:3]}")
            continue
        for x0, y0, x1, y1, text in words:
            edges.append(min(x0, y0, w_pt - x1, h_pt - y1) / MM)
        day_lines = lines[1:]
        bottoms = [max(w[3] for w in line) for line in day_lines]
        pitches += [(b - a) / MM for a, b in zip(bottoms, bottoms[1:])]
        number_rights = {round(line[0][2], 1) for line in day_lines}
        weekday_lefts = {round(line[1][0], 1) for line in day_lines}
        if max(number_rights) - min(number_rights) > 0.5 * MM:
            problems.append(f"{sheet}: day numbers' right edges differ by "
                            f"{(max(number_rights) - min(number_rights)) / MM:.2f} mm")
        if max(weekday_lefts) - min(weekday_lefts) > 0.5 * MM:
            problems.append(f"{sheet}: weekdays do not start at one column")
        if len(days) == 31:
            fills.append((bottoms[-1] - lines[0][0][1]) / h_pt)

        rules, image_w, image_h = rules_of(images[month])
        if len(rules) != len(days):
            problems.append(f"{sheet}: {len(rules)} rules drawn for {len(days)} days")
            continue
        for index, (top, bottom, left, right) in enumerate(rules):
            # Each rule lies under its own day, above the next.
            below = bottoms[index] * px - 2
            above = day_lines[index + 1][0][1] * px if index + 1 < len(day_lines) else image_h
            if not below <= top <= above:
                problems.append(f"{sheet}: rule {index + 1} is not under day {index + 1}")
            widths.append((right - left) / image_w)
            starts.append(left / px / MM)
            edges.append(min(left, top, image_w - right, image_h - bottom) / px / MM)
        thickness = [bottom - top + 1 for top, bottom, _, _ in rules]
        weekend = [t for t, d in zip(thickness, days) if d.weekday() >= 5]
        other = [t for t, d in zip(thickness, days) if d.weekday() < 5]
        if min(weekend) <= max(other):
            problems.append(f"{sheet}: weekend rules {sorted(set(weekend))} px are not heavier "
                            f"than the others {sorted(set(other))} px")
        weekend_rules += weekend
        other_rules += other

    if pitches and min(pitches) < 7:
        problems.append(f"day lines {min(pitches):.2f} mm apart, less than 7 mm")
    if fills and min(fills) < 0.75:
        problems.append(f"a 31-day month fills {min(fills):.1%} of the height, less than 75%")
    if widths and min(widths) < 0.65:
        problems.append(f"a rule spans {min(widths):.1%} of the width, less than 65%")
    if starts and max(starts) - min(starts) > 0.5:
        problems.append(f"rules start between {min(starts):.2f} and {max(starts):.2f} mm")
    if edges and min(edges) < 10:
        problems.append(f"something printed {min(edges):.1f} mm from an edge, within 10 mm")
    if not problems:
        print(f"{name}: 12 sheets of {paper}; line pitch {min(pitches):.2f} to "
              f"{max(pitches):.2f} mm; 31-day months fill {min(fills):.1%} to {max(fills):.1%} "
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
    parser.add_argument("way")
    parser.add_argument("year", type=int)
    parser.add_argument("work")
    parser.add_argument("generator", nargs="+")
    args = parser.parse_args()
    paper = args.way.split("-")[-1]
    if args.way.count("-") != 2 or paper not in PAPERS:
        parser.error(f"unknown way {args.way}")

    name = f"{args.year} {args.way}"
    out = os.path.join(args.work, f"{args.year}-{args.way}")
    pdf = os.path.join(out, "print.pdf")
    try:
        page = generate(args.generator, out, args.year)
        with tempfile.TemporaryDirectory(prefix="monthwright-print-") as temp:
            print_pdf(args, args.way, page, pdf, temp)
            problems = check_pdf(pdf, paper, args.year, temp, name)
    except Failure as failure:
        problems = [str(failure)]
    for problem in problems:
        print(f"{name}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
