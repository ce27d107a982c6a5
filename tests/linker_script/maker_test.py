#!/usr/bin/python3
"""maker_test.py <cmake/small_exe_linker_script.py> <scratch dir>

Runs the release link script's maker on the default scripts of two linkers (binutils 2.40,
which has a .CRT section, and 2.44, which keeps the start-up tables in .rdata) and on
output that holds no script. Each made script must have lost exactly the statements named
and gained the moved contents inside .data; every other line stays. Prints one line per
mismatch and exits 1 if there was any."""

import collections
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CRT_MOVED = ["___crt_xc_start__ = . ;", "KEEP (*(SORT(.CRT$*)))  /* the rest of the start-up tables */"]
TLS_MOVED = ["___tls_start__ = . ;", "___tls_end__ = . ;"]

# fixture, statements taken out, lines that must then sit inside .data, lines .data must not get
CASES = [
    ("binutils-2.40.ld", [".eh_frame", ".CRT", ".tls"], CRT_MOVED + TLS_MOVED, []),
    ("binutils-2.44.ld", [".eh_frame", ".tls"], TLS_MOVED, ["___crt_xc_start__ = . ;"]),
]

failures = []


def fail(message):
    failures.append(message)


def fake_linker(scratch, name, text):
    """An executable that prints text, as `ld --verbose` would."""
    printed = os.path.join(scratch, name + ".txt")
    with open(printed, "w") as file:
        file.write(text)
    linker = os.path.join(scratch, name + "-ld")
    with open(linker, "w") as file:
        file.write(f"#!/bin/sh\ncat '{printed}'\n")
    os.chmod(linker, 0o755)
    return linker


def make(maker, linker, output):
    if os.path.exists(output):
        os.remove(output)
    return subprocess.run([sys.executable, maker, linker, output], capture_output=True, text=True)


def block(script, name):
    found = re.search(r"\n  " + re.escape(name) + r"[^\n]*:\n  \{\n(.*?)\n  \}\n", script, re.S)
    return found.group(1) if found else None


def lines(text):
    return collections.Counter(line.strip() for line in text.splitlines() if line.strip())


def check_script(maker, scratch, fixture, taken_out, into_data, not_into_data):
    with open(os.path.join(HERE, fixture)) as file:
        printed = file.read()
    default = printed.split("=" * 50)[1]
    output = os.path.join(scratch, fixture)
    made = make(maker, fake_linker(scratch, fixture, "GNU ld\n" + printed), output)
    if made.returncode != 0 or made.stderr:
        fail(f"{fixture}: exit status {made.returncode}, said {made.stderr!r}")
        return
    with open(output) as file:
        script = file.read()

    for name in taken_out:
        if block(script, name) is not None:
            fail(f"{fixture}: {name} is still a section of its own")
    data = block(script, ".data") or ""
    for line in into_data:
        if line not in data:
            fail(f"{fixture}: .data does not hold {line!r}")
    for line in not_into_data:
        if line in data:
            fail(f"{fixture}: .data holds {line!r}, which this linker keeps elsewhere")
    if "*(.eh_frame*)" not in (block(script, "/DISCARD/") or ""):
        fail(f"{fixture}: the unwind tables are not discarded")

    # Apart from the moved statements' own brackets, nothing is lost and nothing is new
    # but the header and the discarded unwind tables.
    lost = lines(default) - lines(script)
    gained = lines(script) - lines(default)
    brackets = collections.Counter()
    for name in taken_out:
        brackets[f"{name} BLOCK(__section_alignment__) :"] += 1
        brackets["{"] += 1
        brackets["}"] += 1
    brackets["KEEP(*(.eh_frame*))"] += 1
    if lost != brackets:
        fail(f"{fixture}: lines lost beyond the moved statements: {sorted((lost - brackets).elements())}, "
             f"kept that should go: {sorted((brackets - lost).elements())}")
    header = [line for line in gained if line.startswith("/* Made by ") or
              line.endswith("; see there for the changes. */")]
    expected_gain = collections.Counter(header) + lines("*(.eh_frame*)")
    if ".CRT" in taken_out:
        expected_gain += lines(CRT_MOVED[1])
    if len(header) != 2 or gained != expected_gain:
        fail(f"{fixture}: lines gained: {sorted((gained - expected_gain).elements())}, "
             f"missing: {sorted((expected_gain - gained).elements())}")


def check_unreadable(maker, scratch):
    output = os.path.join(scratch, "unreadable.ld")
    for name, printed in [("no-script", "GNU ld (GNU Binutils) 9.99\n  Supported emulations:\n"),
                          ("no-data", "=" * 50 + "\nSECTIONS\n{\n  .tls BLOCK(__section_alignment__) :\n"
                                      "  {\n    *(.tls)\n  }\n}\n" + "=" * 50 + "\n")]:
        made = make(maker, fake_linker(scratch, name, printed), output)
        said = made.stderr.splitlines()
        if made.returncode != 1 or len(said) != 1 or os.path.exists(output):
            fail(f"{name}: exit status {made.returncode}, said {made.stderr!r}, "
                 f"script written: {os.path.exists(output)}")
        else:
            print(f"{name}: refused with one line: {said[0]}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[0])
    maker, scratch = sys.argv[1:]
    os.makedirs(scratch, exist_ok=True)
    for case in CASES:
        check_script(maker, scratch, *case)
    check_unreadable(maker, scratch)
    for message in failures:
        print(f"FAIL {message}")
    if failures:
        return 1
    print("the made scripts move what each linker has and keep every other line")
    return 0


if __name__ == "__main__":
    sys.exit(main())
