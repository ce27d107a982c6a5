#!/bin/sh
# Prints the toolchain that builds Monthwright.exe here, one line for each part: the
# Debian package that holds it and that package's version. dist/toolchain.txt keeps these
# lines for the released exe (tools/release.sh writes it; tests/check_release.sh reads it).
set -eu

part() {
    what=$1 file=$2
    if [ -z "$file" ] || [ ! -e "$file" ]; then
        echo "$what: missing"
        return
    fi
    file=$(readlink -f "$file")
    package=$(dpkg-query -S "$file" 2>/dev/null | head -n 1 | sed 's/: .*//') || true
    if [ -z "$package" ]; then
        echo "$what: $file, from no Debian package"
        return
    fi
    echo "$what: $package $(dpkg-query -W -f='${Version}' "$package")"
}

# The names of cmake/toolchain-i686-w64-mingw32.cmake; the start-up code is crt2.o.
part "cross compiler" "$(command -v i686-w64-mingw32-g++-posix || true)"
part "binutils" "$(command -v i686-w64-mingw32-ld || true)"
part "mingw-w64 runtime" /usr/i686-w64-mingw32/lib/crt2.o
part "CMake" "$(command -v cmake || true)"
