#!/bin/sh
# check_imports.sh <exe or directory>...: fails when a Windows binary imports a DLL that a
# Windows machine does not have (libstdc++-6.dll, libgcc_s_dw2-1.dll,
# libwinpthread-1.dll, ... after losing -static), or cannot be read at all.
set -eu
system_dlls=" advapi32 comctl32 comdlg32 gdi32 kernel32 msvcrt ole32 oleaut32 shell32 user32 "
checked=0
bad=0

check() {
    checked=$((checked + 1))
    if ! headers=$(i686-w64-mingw32-objdump -p "$1"); then
        echo "$1 cannot be read as a Windows binary"
        bad=1
        return
    fi
    for dll in $(printf '%s\n' "$headers" | awk '/DLL Name:/ { print tolower($3) }'); do
        case "$system_dlls" in
            *" ${dll%.dll} "*) ;;
            *) echo "$1 imports $dll, which is not a system DLL"; bad=1 ;;
        esac
    done
}

for argument in "$@"; do
    if [ -d "$argument" ]; then
        # A glob, not a list of names, so that a space in a path stays in it.
        for exe in "$argument"/*.exe; do
            if [ -f "$exe" ]; then check "$exe"; fi
        done
    else
        check "$argument"
    fi
done
[ "$checked" -gt 0 ] || { echo "no binaries to check"; exit 1; }
[ "$bad" -eq 0 ] && echo "$checked binaries import only system DLLs"
exit $bad
