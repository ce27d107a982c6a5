#!/usr/bin/env python3
"""small_exe_linker_script.py <ld> <output>: writes the linker's own default script for
executables with up to three changes, each of which saves a 512-byte file block:
  - the unwind tables (.eh_frame) are discarded: nothing in the program unwinds, and the
    start-up code registers them only with a libgcc DLL that a static program never has;
  - the C runtime's start-up tables (.CRT) and the thread-local template (.tls) go at
    the end of .data, which is writable data like them; the TLS directory points at
    their addresses, not at a section of their own.
A section that this linker's script does not have is left alone (binutils 2.44 and later
already keep the start-up tables in .rdata). Everything else, and every section's own page
protection, stays as the linker has it. A script that cannot be read this way gives exit
status 1 and one line on stderr that says why, and no output: the build then links with
the linker's own script."""
import re
import subprocess
import sys

SEPARATOR = "=" * 50


class Unreadable(Exception):
    pass


def section_statement(name):
    return re.compile(
        r"\n  " + re.escape(name) + r" BLOCK\(__section_alignment__\) :\n  \{\n(.*?)\n  \}\n",
        re.S)


def smaller(script):
    def take_out(name):
        nonlocal script
        found = section_statement(name).search(script)
        if not found:
            return None
        script = script[:found.start()] + "\n" + script[found.end():]
        return found.group(1)

    discard = "  /DISCARD/ :\n  {\n"
    if discard in script and take_out(".eh_frame") is not None:
        script = script.replace(discard, discard + "    *(.eh_frame*)\n", 1)

    moved = []
    crt = take_out(".CRT")
    if crt is not None:
        moved += [crt, "    KEEP (*(SORT(.CRT$*)))  /* the rest of the start-up tables */"]
    tls = take_out(".tls")
    if tls is not None:
        moved.insert(1 if crt is not None else 0, tls)
    if moved:
        data = re.search(r"\n  \.data BLOCK\(__section_alignment__\) :\n  \{\n.*?(?=\n  \}\n)",
                         script, re.S)
        if not data:
            raise Unreadable("no .data section to move .CRT and .tls into")
        script = script[:data.end()] + "\n" + "\n".join(moved) + script[data.end():]
    return script


def main():
    linker, output = sys.argv[1:]
    try:
        verbose = subprocess.run([linker, "--verbose"], capture_output=True, text=True)
        parts = verbose.stdout.split(SEPARATOR)
        if verbose.returncode != 0 or len(parts) < 3 or "SECTIONS" not in parts[1]:
            raise Unreadable(f"{linker} --verbose gives no default script")
        script = smaller(parts[1])
    except (OSError, Unreadable) as reason:
        print(reason, file=sys.stderr)
        sys.exit(1)
    with open(output, "w") as file:
        file.write("/* Made by cmake/small_exe_linker_script.py from the default script of\n"
                   f"   {linker}; see there for the changes. */\n" + script)


main()
