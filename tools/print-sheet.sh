#!/bin/bash
# Makes the user's guide's pictures of printed sheets, from a year (default 2025) printed
# by Chromium's command line with its own print settings (headers and footers on), the
# first sheets of each PDF rendered side by side:
#   docs/print-sheet.png     January of the print edition, on US Letter;
#   docs/print-sheet-a5.png  January of the planner on A5, its two sheets, with week
#                            numbers, in Polish.
#   print-sheet.sh [YEAR]
set -euo pipefail
year=${1:-2025}
# shellcheck source-path=SCRIPTDIR source=opening.sh
source "$(dirname "$0")/opening.sh" print
work=$source_dir/build/print-sheet

# The program alone, in a build of its own: the native preset's tests need GoogleTest.
program_build=$source_dir/build/print-sheet-program
build_preset native "$program_build" -DMONTHWRIGHT_TESTS=OFF --target monthwright-pages

rm -rf "$work"
mkdir -p "$work" docs

flags=(--headless --disable-gpu --no-first-run --disable-background-networking
       --disable-component-update --disable-sync "--user-data-dir=$work/profile")
# Chromium will not start as root with its sandbox.
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)

# picture NAME SHEETS [OPTION...]: the edition with the options, printed, its first
# SHEETS sheets side by side as docs/NAME.png. The year starts on its own weekday, which
# the program knows.
picture() {
    local name=$1 sheets=$2 folder=$work/$1
    shift 2
    "$program_build/monthwright-pages" --print-edition -o "$folder" "$@" "$year"
    HOME=$work chromium "${flags[@]}" "--print-to-pdf=$folder/print.pdf" "file://$folder/print.htm" \
        </dev/null >"$folder/chromium.log" 2>&1
    pdftoppm -f 1 -l "$sheets" -r 90 -png "$folder/print.pdf" "$folder/sheet"
    # A grey edge shows where each sheet ends; no time stamps, so the same sheets give the
    # same file.
    convert "$folder"/sheet-*.png -bordercolor '#999999' -border 1 -bordercolor white \
        -border 4 +append -strip -define png:exclude-chunks=date,time "docs/$name.png"
    echo "print-sheet: $source_dir/docs/$name.png (January $year, $(pdfinfo "$folder/print.pdf" | sed -n 's/^Page size: *//p'))"
}

picture print-sheet 1
picture print-sheet-a5 2 --paper a5 --week-numbers --lang pl
