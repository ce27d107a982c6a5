#!/bin/bash
# Makes the README's picture of a printed sheet, docs/print-sheet.png: January of the print
# edition of a year (default 2025), printed by Chromium's command line with its own print
# settings (US Letter, headers and footers on), the first sheet of the PDF rendered.
#   print-sheet.sh [YEAR]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
year=${1:-2025}
work=$source_dir/build/print-sheet

"$source_dir/tools/setup.sh" print
# The program alone, in a build of its own: the native preset's tests need GoogleTest.
program_build=$source_dir/build/print-sheet-program
cmake --preset native -B "$program_build" -DMONTHWRIGHT_TESTS=OFF >/dev/null
cmake --build "$program_build" --target monthwright-pages

rm -rf "$work"
mkdir -p "$work" docs
weekday=$(/usr/bin/python3 -c "import datetime, sys; print(datetime.date(int(sys.argv[1]), 1, 1).isoweekday() % 7)" "$year")
"$program_build/monthwright-pages" --print-edition -d "$weekday" -o "$work" "$year"

flags=(--headless --disable-gpu --no-first-run --disable-background-networking
       --disable-component-update --disable-sync "--user-data-dir=$work/profile")
# Chromium will not start as root with its sandbox.
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
HOME=$work chromium "${flags[@]}" "--print-to-pdf=$work/print.pdf" "file://$work/print.htm" \
    </dev/null >"$work/chromium.log" 2>&1

pdftoppm -f 1 -l 1 -r 90 -png -singlefile "$work/print.pdf" "$work/sheet"
# A grey edge shows where the sheet ends; no time stamps, so the same sheet gives the same file.
convert "$work/sheet.png" -bordercolor '#999999' -border 1 -strip \
    -define png:exclude-chunks=date,time docs/print-sheet.png
echo "print-sheet: $source_dir/docs/print-sheet.png (January $year, $(pdfinfo "$work/print.pdf" | sed -n 's/^Page size: *//p'))"
