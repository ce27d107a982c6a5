#!/usr/bin/python3
"""validate_html.py <work dir> <file>... -- <generator command...>

Has the generator write the files of a few years, each into a new folder of its own, and
checks each named file against the DTD its doctype names (HTML 4.01 Transitional for the
month pages, Strict for the print edition) with OpenSP, offline. In the command, {dir} is
the folder, {windir} the same as a Windows program under Wine sees it (Z:\\...\\), {year}
the year and {weekday} the weekday of its 1 January (0 = Sunday).
"""

import datetime
import os
import shutil
import subprocess
import sys

CATALOG = "/usr/share/sgml/html/dtd/4.01"
YEARS = [2024, 2025, 1900, 0, -1, 2147483647, -2147483648]


def first_weekday(year):
    # The calendar repeats every 400 years; Python's % keeps the year within datetime's.
    return datetime.date(2000 + year % 400, 1, 1).isoweekday() % 7


def generate(generator, folder, year):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    fields = {"{dir}": folder, "{windir}": "Z:" + folder.replace("/", "\\") + "\\",
              "{year}": str(year), "{weekday}": str(first_weekday(year))}
    command = []
    for part in generator:
        for field, value in fields.items():
            part = part.replace(field, value)
        command.append(part)
    return subprocess.run(command, stdin=subprocess.DEVNULL, timeout=60).returncode


def main():
    if "--" not in sys.argv[3:]:
        sys.exit(__doc__)
    end = sys.argv.index("--", 3)
    work, names, generator = os.path.abspath(sys.argv[1]), sys.argv[2:end], sys.argv[end + 1:]
    failed = 0
    for year in YEARS:
        folder = os.path.join(work, str(year))
        status = generate(generator, folder, year)
        if status != 0:
            print(f"{year}: the generator ended with {status}", file=sys.stderr)
            failed += 1
            continue
        for name in names:
            path = os.path.join(folder, name)
            if not os.path.isfile(path):
                print(f"{year}: the generator wrote no {path}", file=sys.stderr)
                failed += 1
                continue
            result = subprocess.run(["onsgmls", "-s", "-E20", "-c", f"{CATALOG}/catalog",
                                     f"{CATALOG}/HTML4.decl", path], stdin=subprocess.DEVNULL)
            if result.returncode != 0:
                print(f"invalid: {path}", file=sys.stderr)
                failed += 1
    if not failed:
        print(f"{len(YEARS) * len(names)} files valid")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
