#!/bin/sh
# check_release.sh <dist/Monthwright.exe> <built Monthwright.exe>: the copy offered for
# download must be what these sources build (the build is deterministic).
if cmp -s "$1" "$2"; then
    echo "$1 is this build"
    exit 0
fi
echo "$1 is not what these sources build; after checking the change, refresh it:"
echo "    cp $2 $1"
exit 1
