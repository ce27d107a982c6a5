#!/bin/bash
# Refreshes the release: builds Monthwright.exe (the release build of the Windows preset,
# in build/release), copies it to dist/Monthwright.exe and writes dist/toolchain.txt, the
# toolchain that made it. CI checks the release with its own toolchain (Debian 12), so
# make it there.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=opening.sh
source "$(dirname "$0")/opening.sh" release

build_preset windows build/release -DMONTHWRIGHT_TESTS=OFF -DMONTHWRIGHT_BENCHMARKS=OFF \
    --target Monthwright
toolchain=$(tools/toolchain.sh)
case "$toolchain" in
*": missing"* | *"from no Debian package"*)
    echo "release: the toolchain is not all Debian packages:" >&2
    echo "$toolchain" >&2
    exit 1
    ;;
esac

cp build/release/Monthwright.exe dist/Monthwright.exe
{
    echo "# The toolchain that built Monthwright.exe beside this file: each part, the Debian"
    echo "# package that holds it and its version. Written by tools/release.sh."
    echo "$toolchain"
} >dist/toolchain.txt
echo "release: dist/Monthwright.exe ($(stat -c %s dist/Monthwright.exe) bytes), built with:"
echo "$toolchain" | sed 's/^/    /'
git status --short -- dist
