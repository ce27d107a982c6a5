#!/bin/sh
# check_format.sh <source dir>: every C and C++ file of the tree is laid out as
# clang-format 19 lays it out (.clang-format). One version, pinned, because each release
# of clang-format lays some code out differently. Where it is not installed (tools/setup.sh
# installs it where the release has it) the check is skipped: exit status 77.
set -eu
format=clang-format-19
if ! command -v "$format" >/dev/null 2>&1; then
    echo "$format is not installed, so the layout is not checked"
    exit 77
fi
cd "$1"
files=$(find . \( -type d \( -name .git -o -name build -o -name node_modules \) -prune \) -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print | sed 's|^\./||' | sort)
# shellcheck disable=SC2086 # one word per file; none has a space
if ! said=$("$format" --dry-run --Werror $files 2>&1); then
    echo "not laid out as $format lays it out (lines of each file):"
    echo "$said" | sed -n 's/^\([^: ]*\):\([0-9]*\):[0-9]*: error: .*/\1 \2/p' |
        awk '{ lines[$1] = lines[$1] (lines[$1] ? "," : "") $2 } END { for (f in lines) print "    " f ": " lines[f] }' |
        sort
    echo "lay them out with: $format -i <file>..."
    exit 1
fi
echo "$(echo "$files" | wc -l) files, all laid out as $format lays them out"
