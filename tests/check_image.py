#!/usr/bin/python3
"""check_image.py <program.exe>...: each program is a 32-bit Windows GUI or console image
that Windows may load at any address (ASLR, with its relocations kept) and whose data
cannot be run (DEP), and whose TLS directory, if it has one, lies inside the image.
Prints one line per program and exits 1 if any fails."""

import sys

import pefile

DYNAMIC_BASE, NX_COMPAT = 0x0040, 0x0100
RELOCS_STRIPPED = 0x0001


def problems(path):
    pe = pefile.PE(path)
    header = pe.OPTIONAL_HEADER
    found = []
    if pe.FILE_HEADER.Machine != pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]:
        found.append("not a 32-bit x86 image")
    if not header.DllCharacteristics & DYNAMIC_BASE:
        found.append("no ASLR (DYNAMIC_BASE)")
    if not header.DllCharacteristics & NX_COMPAT:
        found.append("no DEP (NX_COMPAT)")
    if pe.FILE_HEADER.Characteristics & RELOCS_STRIPPED:
        found.append("relocations stripped")
    relocations = header.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]]
    if relocations.Size == 0:
        found.append("no relocations")
    tls = header.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_TLS"]]
    if tls.Size and pe.get_section_by_rva(tls.VirtualAddress) is None:
        found.append("the TLS directory lies outside every section")
    return found


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__.splitlines()[0])
    failed = False
    for path in sys.argv[1:]:
        found = problems(path)
        sections = ", ".join(s.Name.rstrip(b"\0").decode() for s in pefile.PE(path).sections)
        if found:
            failed = True
            print(f"FAIL {path}: {'; '.join(found)}")
        else:
            print(f"{path}: ASLR, DEP, relocations kept; sections {sections}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
