#!/bin/sh
# check_imports.sh <exe or directory>...: fails when a Windows binary imports a DLL that a
# Windows machine does not have (libstdc++-6.dll, libgcc_s_dw2-1.dll,
# libwinpthread-1.dll, ... after losing -static).
set -eu
system_dlls=" advapi32 comctl32 comdlg32 gdi32 kernel32 msvcrt ole32 oleaut32 shell32 user32 "
checked=0
bad=0
for argument in "$@"; do
    if [ -d "$argument" ]; then files=$(find "$argument" -maxdepth 1 -name '*.exe'); else files=$argument; fi
    for exe in $files; do
        checked=$((checked + 1))
        for dll in $(i686-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print tolower($3) }'); do
            case "$system_dlls" in
                *" ${dll%.dll} "*) ;;
                *) echo "$exe imports $dll, which is not a system DLL"; bad=1 ;;
            esac
        done
    done
done
[ "$checked" -gt 0 ] || { echo "no binaries to check"; exit 1; }
[ "$bad" -eq 0 ] && echo "$checked binaries import only system DLLs"
exit $bad
