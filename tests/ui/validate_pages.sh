#!/bin/bash
# validate_pages.sh <wine-run> <write_year_pages.exe> <directory>
# Has the page writer write the pages of a few years, then checks each against the HTML
# 4.01 Transitional DTD with OpenSP, offline.
set -eu
# shellcheck source-path=SCRIPTDIR source=../../tools/wine-env.sh
source "$(dirname "$0")/../../tools/wine-env.sh" # for windows_path
run=$1 writer=$2 out=$3
catalog=/usr/share/sgml/html/dtd/4.01
rm -rf "$out"
failed=0
for year_weekday in "2024 1" "1900 1" "-1 5" "2147483647 0"; do
    set -- $year_weekday
    dir="$out/$1"
    mkdir -p "$dir"
    "$run" "$writer" "$(windows_path "$dir")" "$1" "$2"
    for month in 0 1 2 3 4 5 6 7 8 9 10 11; do
        page="$dir/$month.htm"
        if ! onsgmls -s -E20 -c "$catalog/catalog" "$catalog/HTML4.decl" "$page"; then
            echo "invalid: $page" >&2
            failed=1
        fi
    done
done
[ $failed -eq 0 ] && echo "48 pages valid"
exit $failed
