#!/bin/sh
# check_release.sh <dist/Monthwright.exe> <built Monthwright.exe>: the copy offered for
# download is what these sources build with the toolchain that made it, which
# dist/toolchain.txt records. The build is deterministic for one toolchain only, so on
# another the comparison is skipped (exit status 77), except in CI (CI=true), which builds
# with the release's toolchain: there a record that does not match fails.
released=$1 built=$2
record=$(dirname "$released")/toolchain.txt
tools=$(cd "$(dirname "$0")/../tools" && pwd)

if [ ! -f "$record" ]; then
    echo "$record is missing; make the release with tools/release.sh"
    exit 1
fi
recorded=$(grep -v '^#' "$record")
building=$("$tools/toolchain.sh") || exit 1
if [ "$recorded" != "$building" ]; then
    echo "$released was made with this toolchain:"
    echo "$recorded" | sed 's/^/    /'
    echo "this build's toolchain is another:"
    echo "$building" | sed 's/^/    /'
    if [ "${CI:-}" = true ]; then
        echo "CI builds the release with its own toolchain: refresh it there with tools/release.sh"
        exit 1
    fi
    echo "another toolchain makes other bytes, so they are not compared"
    exit 77
fi
if cmp -s "$released" "$built"; then
    echo "$released is this build (toolchain: $(echo "$recorded" | tr '\n' ';' | sed 's/;$//; s/;/; /g'))"
    exit 0
fi
echo "$released is not what these sources build with its toolchain; after checking the"
echo "change, refresh it with tools/release.sh"
exit 1
