#!/usr/bin/python3
"""The program's own print.pdf, read back with real tools: what a PDF has besides its
sheets (which check_print.py checks as paper).

check_pdf.py <check> <work dir> <program> [<chromium> <node> <node modules>]

Checks:
  fonts         every font embedded and subset; Latin, Greek and Cyrillic in one family
                (DejaVu Sans), Japanese, Simplified and Traditional Chinese each in Noto
                Sans CJK's own face (pdffonts)
  text          each sheet's text, in reading order, as the expectations below spell it
                (pdftotext)
  structure     the title, the outline of the twelve months, each page's label, the links
                of the overview and of each month's heading (python3-pypdf)
  same-bytes    two runs with SOURCE_DATE_EPOCH give the same bytes, dated by it
  two-up        two A5 sheets on each page of A4 turned, in cutting order, cut marks in the
                middle; the same for half-letter on Letter
  duplex        every second page's margins mirrored: its punch holes on the right
  devices       each tablet's page is its screen, rules pure black and a pixel wide or more
                at the screen's density (pdftoppm -aaVector no), pitch narrow rule or more
  as-html       each sheet carries the text of Chromium's print of print.htm
  no-font       a language that no installed font has letters for: status 2, the package
                to install named, nothing written (a fontconfig setup of DejaVu alone)
  combinations  --device with --paper, --two-up with a paper without a larger one: status
                2 and nothing written
  loaded        the program's own needs (readelf -d) hold neither Cairo nor Pango, and a
                run without --pdf opens neither (strace)
"""

import calendar
import datetime
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

from PIL import Image

import check_print
import pdf_links

MM = 72 / 25.4
MONTHS = check_print.MONTHS


class Failure(Exception):
    pass


def run(command, env=None, check=True):
    done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, env=env,
                          timeout=300)
    if check and done.returncode != 0:
        raise Failure(f"exit {done.returncode}: {' '.join(command)}\n"
                      f"{done.stderr.decode(errors='replace')}")
    return done


def planner(program, folder, options, env=None):
    """print.pdf of 2025 (1 January a Wednesday) with `options`, and its path."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    run([program, "--print-only", "--pdf", "-o", folder, "2025"] + options, env)
    return os.path.join(folder, "print.pdf")


def text(command):
    return run(command).stdout.decode()


def pages_text(pdf):
    return text(["pdftotext", "-layout", pdf, "-"]).split("\f")[:-1]


def squeezed(value):
    return re.sub(r"\s+", "", unicodedata.normalize("NFKC", value))


def check_fonts(work, program, *_):
    problems = []
    cases = [("en", "DejaVuSans"), ("el", "DejaVuSans"), ("ru", "DejaVuSans"),
             ("ja", "NotoSansCJKjp"), ("zh-CN", "NotoSansCJKsc"), ("zh-TW", "NotoSansCJKtc")]
    for lang, face in cases:
        pdf = planner(program, os.path.join(work, "fonts-" + lang), ["--lang", lang])
        rows = text(["pdffonts", pdf]).splitlines()[2:]
        names = [row.split()[0] for row in rows]
        for row in rows:
            fields = row.split()
            if fields[-5:-3] != ["yes", "yes"]:
                problems.append(f"{lang}: {fields[0]} not embedded and subset: {row}")
        families = {re.sub(r"^[A-Z]{6}\+", "", n).split("-")[0] for n in names}
        if lang in ("en", "el", "ru") and families != {"DejaVuSans"}:
            problems.append(f"{lang}: fonts {sorted(families)}, not DejaVu Sans alone")
        if face not in families:
            problems.append(f"{lang}: no {face} among {sorted(families)}")
        other = {f for f in families if f.startswith("NotoSansCJK") and f != face}
        if other:
            problems.append(f"{lang}: other CJK faces {sorted(other)}")
    return problems, f"{len(cases)} languages, each in its faces"


def month_lines(year, month, weekdays, week_start=None):
    """A month's sheet as pdftotext reads it: the heading, then each day's line."""
    lines = [f"{MONTHS[month - 1]} {year}"]
    for day in range(1, calendar.monthrange(year, month)[1] + 1):
        date = datetime.date(year, month, day)
        label = ""
        if week_start is not None and (day == 1 or date.weekday() == week_start):
            label = f"W{check_print.week_number(date, week_start):02d} "
        lines.append(f"{label}{day} {weekdays[date.weekday()]}")
    return lines


def check_text(work, program, *_):
    problems = []
    pdf = planner(program, os.path.join(work, "text"), ["--week-numbers", "--start-month", "11"])
    pages = pages_text(pdf)
    if len(pages) != 12:
        return [f"{len(pages)} pages, not 12"], ""
    for k, page in enumerate(pages):
        year, month = 2025 + (10 + k) // 12, (10 + k) % 12 + 1
        seen = [" ".join(line.split()) for line in page.splitlines() if line.strip()]
        wanted = month_lines(year, month, check_print.WEEKDAYS, 0)
        if seen != wanted:
            problems.append(f"page {k + 1}: {seen[:4]} ... not {wanted[:4]} ...")
    return problems, "12 sheets in reading order"


def check_structure(work, program, *_):
    problems = []
    pdf = planner(program, os.path.join(work, "structure"),
                  ["--overview", "--mini-calendars", "--lang", "pl"])
    headings = check_print.LANGUAGES["pl"][0]
    months = [headings(m, 2025) for m in range(1, 13)]
    title = pdf_links.title_of(pdf)
    if title != f"{months[0]} - {months[-1]}":
        problems.append(f"title {title!r}")
    outline = pdf_links.outline_of(pdf)
    if outline != [(months[k], k + 1) for k in range(12)]:
        problems.append(f"outline {outline}")
    labels = pdf_links.page_labels_of(pdf)
    if labels != [title] + months:
        problems.append(f"page labels {labels}")
    links = pdf_links.links_of(pdf)
    if sorted(t for _, t in links[0]) != list(range(1, 13)):
        problems.append(f"the overview's links lead to {sorted(t for _, t in links[0])}")
    for k in range(1, 13):
        targets = sorted(t for _, t in links[k])
        wanted = sorted([0] + [p for p in (k - 1, k + 1) if 1 <= p <= 12])
        if targets != wanted:
            problems.append(f"page {k + 1}'s links lead to {targets}, not {wanted}")
    return problems, "title, outline, page labels and links"


def check_same_bytes(work, program, *_):
    env = dict(os.environ, SOURCE_DATE_EPOCH="1767225600")  # 1 January 2026
    first = open(planner(program, os.path.join(work, "bytes-1"), ["--overview"], env), "rb").read()
    second = open(planner(program, os.path.join(work, "bytes-2"), ["--overview"], env),
                  "rb").read()
    problems = [] if first == second else ["two runs gave different bytes"]
    info = text(["pdfinfo", os.path.join(work, "bytes-1", "print.pdf")])
    if not re.search(r"CreationDate:\s+Thu Jan  1 00:00:00 2026 UTC", info):
        problems.append("not dated 1 January 2026: " +
                        re.search(r"CreationDate:.*", info).group())
    return problems, f"{len(first)} bytes twice"


def dark(image, box):
    return sum(1 for value in image.crop(box).getdata() if value < 128)


def render(pdf, prefix, dpi=100, extra=()):
    run(["pdftoppm", "-r", str(dpi), "-gray", *extra, pdf, prefix])
    return [Image.open(path).convert("L") for path in sorted(glob.glob(prefix + "-*.pgm"))]


def check_two_up(work, program, *_):
    problems = []
    for paper, larger in (("a5", (297, 210)), ("half-letter", (279.4, 215.9))):
        folder = os.path.join(work, "two-up-" + paper)
        single = pages_text(planner(program, folder + "-single", ["--paper", paper]))
        pdf = planner(program, folder, ["--paper", paper, "--two-up"])
        info = text(["pdfinfo", "-f", "1", "-l", "999", pdf])
        sizes = re.findall(r"size:\s+([\d.]+) x ([\d.]+) pts", info)
        half = (len(single) + 1) // 2
        if len(sizes) != half:
            problems.append(f"{paper}: {len(sizes)} pages for {len(single)} sheets")
        for w, h in sizes:
            if abs(float(w) / MM - larger[0]) > 1 or abs(float(h) / MM - larger[1]) > 1:
                problems.append(f"{paper}: a page {float(w) / MM:.1f} x {float(h) / MM:.1f} mm")
                break
        width = float(sizes[0][0])
        for k in range(half):
            for side, sheet in ((0, k), (1, k + half)):
                crop = ["pdftotext", "-f", str(k + 1), "-l", str(k + 1), "-x",
                        str(int(side * width / 2)), "-y", "0", "-W", str(int(width / 2)),
                        "-H", "2000", pdf, "-"]
                seen = squeezed(text(crop))
                wanted = squeezed(single[sheet]) if sheet < len(single) else ""
                if seen != wanted:
                    problems.append(f"{paper}: page {k + 1}'s {'right' if side else 'left'} "
                                    f"half is not sheet {sheet + 1}")
        image = render(pdf, os.path.join(folder, "page"), 50)[0]
        middle = image.size[0] // 2
        if not dark(image, (middle - 2, 0, middle + 2, 20)) or \
                not dark(image, (middle - 2, image.size[1] - 20, middle + 2, image.size[1])):
            problems.append(f"{paper}: no cut marks in the middle")
        if dark(image, (middle - 2, 40, middle + 2, image.size[1] - 40)):
            problems.append(f"{paper}: ink across the middle, where the sheets are cut")
    return problems, "A5 on A4 and half-letter on Letter, in cutting order"


def check_duplex(work, program, *_):
    problems = []
    pdf = planner(program, os.path.join(work, "duplex"), ["--paper", "a4", "--duplex"])
    images = render(pdf, os.path.join(work, "duplex", "page"), 100)
    px = 100 / 25.4
    for k, image in enumerate(images):
        back = k % 2 == 1
        # The holes: 8 to 16 mm in from the punched edge; the text's left edge.
        width = image.size[0]
        holes = (int(8 * px), 0, int(16 * px), image.size[1])
        mirrored = (width - int(16 * px), 0, width - int(8 * px), image.size[1])
        if dark(image, mirrored if back else holes):
            problems.append(f"page {k + 1}: ink where its punched edge's holes go")
        ink = image.point(lambda v: 255 if v < 128 else 0).getbbox()
        left, right = ink[0] / px, (width - ink[2]) / px
        if back and not (11 <= left <= 13.5) or not back and not (17 <= left <= 19.5):
            problems.append(f"page {k + 1}: its text {left:.1f} mm from the left edge")
    return problems, f"{len(images)} pages, the backs mirrored"


def check_devices(work, program, *_):
    problems = []
    for name, (key, width, height, ppi, side, band) in check_print.DEVICES.items():
        folder = os.path.join(work, "device-" + name)
        pdf = planner(program, folder, ["--device", name])
        info = text(["pdfinfo", pdf])
        w, h = (float(v) for v in re.search(r"Page size:\s+([\d.]+) x ([\d.]+)", info).groups())
        if abs(w / 72 * ppi - width) > 1 or abs(h / 72 * ppi - height) > 1:
            problems.append(f"{name}: page {w / 72 * ppi:.0f} x {h / 72 * ppi:.0f} pixels")
        image = render(pdf, os.path.join(folder, "page"), ppi, ["-f", "1", "-l", "1",
                                                                "-aaVector", "no"])[0]
        # pdftoppm rounds a page's size up to a whole pixel: the PDF's size, written to a
        # few decimals, may give one more.
        if abs(image.size[0] - width) > 1 or abs(image.size[1] - height) > 1:
            problems.append(f"{name}: rendered {image.size}, not {(width, height)}")
        # The rules: rows of which more than half is pure black (0), a band of one pixel
        # or more each; at the screen's density, with vectors not smoothed, a rule has no
        # grey in it.
        data = image.tobytes()
        rows = [y for y in range(image.size[1])
                if data[y * image.size[0]:(y + 1) * image.size[0]].count(0) > image.size[0] / 2]
        if not rows:
            problems.append(f"{name}: no rules drawn pure black")
            continue
        bands = []
        for y in rows:
            if bands and bands[-1][1] == y - 1:
                bands[-1][1] = y
            else:
                bands.append([y, y])
        # From one rule's lower edge, its line's, to the next's.
        steps = [(b[1] - a[1]) * 25.4 / ppi for a, b in zip(bands, bands[1:])]
        if steps and min(steps) < check_print.NARROW_RULE - 25.4 / ppi:
            problems.append(f"{name}: rules {min(steps):.2f} mm apart")
    return problems, f"{len(check_print.DEVICES)} tablets"


def check_as_html(work, program, chromium, node, node_modules):
    """Chromium's print of print.htm and the program's print.pdf: the same words on each
    sheet."""
    problems = []
    for options, paper in ((["--paper", "a5", "--overview", "--mini-calendars", "--week-numbers"],
                            "A5"),
                           (["--paper", "letter", "--lang", "ja", "--week-start", "sun"],
                            "Letter")):
        folder = os.path.join(work, "as-html-" + paper)
        pdf = planner(program, folder, options)
        printed = os.path.join(folder, "chromium.pdf")
        with tempfile.TemporaryDirectory(prefix="monthwright-as-html-") as temp:
            env = dict(os.environ, HOME=temp, NODE_PATH=node_modules)
            run([node, os.path.join(os.path.dirname(__file__), "print_pdf.js"), "chromium",
                 "pdf", paper, chromium, os.path.join(folder, "print.htm"), printed, temp, "1"],
                env)
        ours, theirs = pages_text(pdf), pages_text(printed)
        if len(ours) != len(theirs):
            problems.append(f"{paper}: {len(ours)} sheets, Chromium's {len(theirs)}")
            continue
        for k, (a, b) in enumerate(zip(ours, theirs)):
            if sorted(squeezed(a)) != sorted(squeezed(b)):
                problems.append(f"{paper}: sheet {k + 1}'s text differs from Chromium's")
    return problems, "each sheet's text as Chromium prints it"


def check_no_font(work, program, *_):
    folder = os.path.join(work, "no-font")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    config = os.path.join(folder, "fonts.conf")
    dejavu = os.path.dirname(subprocess.run(["fc-match", "-f", "%{file}", "DejaVu Sans"],
                                            capture_output=True, text=True).stdout)
    with open(config, "w") as file:
        file.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                   f"<fontconfig><dir>{dejavu}</dir>"
                   f"<cachedir>{folder}/cache</cachedir></fontconfig>\n")
    env = dict(os.environ, FONTCONFIG_FILE=config)
    out = os.path.join(folder, "out")
    done = run([program, "--pdf", "--lang", "ja", "-o", out, "2025"], env, check=False)
    said = done.stderr.decode()
    problems = []
    if done.returncode != 2:
        problems.append(f"status {done.returncode}, not 2")
    if "fonts-noto-cjk" not in said:
        problems.append(f"the message names no package: {said!r}")
    if os.path.exists(out):
        problems.append("something was written")
    # Latin needs nothing more than DejaVu.
    if run([program, "--pdf", "-o", out, "2025"], env, check=False).returncode != 0:
        problems.append("English with DejaVu alone fails")
    return problems, said.strip()


def check_combinations(work, program, *_):
    problems = []
    cases = [["--device", "kindle-scribe", "--paper", "a4"], ["--two-up", "--paper", "a4"],
             ["--two-up"], ["--two-up", "--device", "remarkable-2"], ["--device", "kindle"]]
    for options in cases:
        out = os.path.join(work, "combination")
        shutil.rmtree(out, ignore_errors=True)
        done = run([program, "-o", out, "2025"] + options, check=False)
        said = done.stderr.decode()
        if done.returncode != 2 or os.path.exists(out) or options[0] not in said:
            problems.append(f"{options}: status {done.returncode}, {said.strip()!r}")
    return problems, f"{len(cases)} combinations refused"


def check_loaded(work, program, *_):
    problems = []
    needed = text(["readelf", "-d", program])
    for library in ("cairo", "pango", "fontconfig", "harfbuzz"):
        if re.search(rf"NEEDED.*lib{library}", needed):
            problems.append(f"the program needs lib{library}")
    trace = os.path.join(work, "trace")
    for options, loads in (([], False), (["--print-edition"], False), (["--pdf"], True)):
        shutil.rmtree(os.path.join(work, "loaded"), ignore_errors=True)
        # A traced process cannot be checked for leaks: LeakSanitizer stops it.
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        run(["strace", "-f", "-e", "trace=openat", "-o", trace, program, "-o",
             os.path.join(work, "loaded"), "2025"] + options, env)
        opened = open(trace).read()
        if bool(re.search(r"libcairo\.so", opened)) != loads or \
                bool(re.search(r"libpango", opened)) != loads:
            problems.append(f"{options}: Cairo and Pango {'not ' if loads else ''}opened")
    return problems, "Cairo and Pango opened only for --pdf"


CHECKS = {"fonts": check_fonts, "text": check_text, "structure": check_structure,
          "same-bytes": check_same_bytes, "two-up": check_two_up, "duplex": check_duplex,
          "devices": check_devices, "as-html": check_as_html, "no-font": check_no_font,
          "combinations": check_combinations, "loaded": check_loaded}


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in CHECKS:
        print(__doc__, file=sys.stderr)
        return 2
    check, work = sys.argv[1], os.path.join(sys.argv[2], sys.argv[1])
    os.makedirs(work, exist_ok=True)
    try:
        problems, said = CHECKS[check](work, *sys.argv[3:])
    except Failure as failure:
        problems, said = [str(failure)], ""
    for problem in problems:
        print(f"{check}: {problem}", file=sys.stderr)
    if not problems:
        print(f"{check}: {said}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
