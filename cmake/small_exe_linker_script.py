#!/usr/bin/env python3
"""small_exe_linker_script.py <ld> <output>: writes the linker's own default script for
executables with three changes, which save a 512-byte file block each:
  - the unwind tables (.eh_frame) are discarded: nothing in the program unwinds, and the
    start-up code registers them only with a libgcc DLL that a static program never has;
  - the C runtime's start-up tables (.CRT) and the thread-local template (.tls) go at
    the end of .data, which is writable data like them; the TLS directory points at
    their addresses, not at a section of their own.
Everything else, and every section's own page protection, stays as the linker has it."""
import re
import subprocess
import sys

SEPARATOR = "=" * 50


def main():
    linker, output = sys.argv[1:]
    verbose = subprocess.run([linker, "--verbose"], capture_output=True, text=True, check=True)
    script = verbose.stdout.split(SEPARATOR)[1]

    def take_out(name):
        nonlocal script
        statement = re.compile(
            r"\n  " + re.escape(name) + r" BLOCK\(__section_alignment__\) :\n  \{\n(.*?)\n  \}\n",
            re.S)
        found = statement.search(script)
        if not found:
            sys.exit(f"{sys.argv[0]}: no {name} section in the linker's default script")
        script = script[:found.start()] + "\n" + script[found.end():]
        return found.group(1)

    take_out(".eh_frame")
    discard = "  /DISCARD/ :\n  {\n"
    if discard not in script:
        sys.exit(f"{sys.argv[0]}: no /DISCARD/ statement in the linker's default script")
    script = script.replace(discard, discard + "    *(.eh_frame*)\n", 1)

    moved = [take_out(".CRT"), take_out(".tls"),
             "    KEEP (*(SORT(.CRT$*)))  /* the rest of the start-up tables */"]
    data = re.search(r"\n  \.data BLOCK\(__section_alignment__\) :\n  \{\n.*?(?=\n  \}\n)",
                     script, re.S)
    if not data:
        sys.exit(f"{sys.argv[0]}: no .data section in the linker's default script")
    script = script[:data.end()] + "\n" + "\n".join(moved) + script[data.end():]

    with open(output, "w") as file:
        file.write("/* Made by cmake/small_exe_linker_script.py from the default script of\n"
                   f"   {linker}; see there for the changes. */\n" + script)


main()
