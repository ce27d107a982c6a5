#!/usr/bin/python3
"""validate_print_edition.py <work dir> -- <generator command...>

Has the generator write the print edition of a few years (the command as in
check_print.py), plain and with the planner's options, and checks each file against the
HTML 4.01 Strict DTD with OpenSP, offline.
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from check_print import Failure, generate  # noqa: E402

CATALOG = "/usr/share/sgml/html/dtd/4.01"
YEARS = [2024, 2025, 1900, 0, -1, 2147483647, -2147483648]
# The planner's options, each with a year of its own.
PLANNERS = [(2025, ["--paper", "a5", "--week-numbers", "--start-month", "9"]),
            (2026, ["--paper", "legal", "--week-start", "sun"]),
            (-2147483648, ["--week-numbers"])]


def main():
    if len(sys.argv) < 4 or sys.argv[2] != "--":
        sys.exit(__doc__)
    work, generator = sys.argv[1], sys.argv[3:]
    failed = 0
    cases = [(year, []) for year in YEARS] + PLANNERS
    for year, options in cases:
        try:
            page = generate(generator, os.path.join(work, str(year) + "".join(options)), year,
                            options)
        except Failure as failure:
            print(f"{year}: {failure}", file=sys.stderr)
            failed += 1
            continue
        result = subprocess.run(["onsgmls", "-s", "-E20", "-c", f"{CATALOG}/catalog",
                                 f"{CATALOG}/HTML4.decl", page], stdin=subprocess.DEVNULL)
        if result.returncode != 0:
            print(f"invalid HTML 4.01 Strict: {page}", file=sys.stderr)
            failed += 1
    if not failed:
        print(f"the print editions of {len(YEARS)} years and {len(PLANNERS)} planners are "
              f"valid HTML 4.01 Strict")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
