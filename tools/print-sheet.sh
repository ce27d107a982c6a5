#!/bin/bash
# Makes the user's guide's pictures of printed sheets, from a year (default 2025) printed
# by Chromium's command line with its own print settings (headers and footers on), the
# first sheets of each PDF rendered side by side:
#   docs/print-sheet.png     January of the print edition, on US Letter;
#   docs/print-sheet-a5.png  January of the planner on A5, its two sheets, with week
#                            numbers, in Polish;
#   docs/print-events.png    May on A4 with the small calendars, and the holidays,
#                            birthdays, a trip and appointments of calendar files that
#                            this script writes;
# and of the program's own PDF (--pdf):
#   docs/pdf-overview.png    the overview and January with the small calendars, on A4;
#   docs/pdf-tablet.png      the overview and January on a reMarkable 2's screen.
#   print-sheet.sh [YEAR]
set -euo pipefail
year=${1:-2025}
# shellcheck source-path=SCRIPTDIR source=opening.sh
source "$(dirname "$0")/opening.sh" print
work=$source_dir/build/print-sheet

# The program alone, in a build of its own: the native preset's tests need GoogleTest.
program_build=$source_dir/build/print-sheet-program
build_preset native "$program_build" -DMONTHWRIGHT_TESTS=OFF --target monthwright-pages monthwright-pdf \
    monthwright-events

# The native preset's sanitizers, told of the libraries' own caches (tests/lsan.supp).
export LSAN_OPTIONS="suppressions=$source_dir/tests/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0"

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
    echo "print-sheet: $source_dir/docs/$name.png (the first month of $year, $(pdfinfo "$folder/print.pdf" | sed -n 's/^Page size: *//p'))"
}

picture print-sheet 1
picture print-sheet-a5 2 --paper a5 --week-numbers --lang pl

# calendar FILE EVENT...: a calendar file of the events, each "DTSTART-ish;SUMMARY;RULE":
# a date (all day) or a date and time (UTC), its summary, and an RRULE or an end date.
calendar() {
    local file=$1 event start summary rest
    shift
    {
        printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Monthwright guide//EN\r\n'
        for event in "$@"; do
            IFS=';' read -r start summary rest <<<"$event"
            printf 'BEGIN:VEVENT\r\nUID:%s@guide\r\nSUMMARY:%s\r\n' "$start" "$summary"
            case "$start" in
            *T*) printf 'DTSTART:%sZ\r\n' "$start" ;;
            *) printf 'DTSTART;VALUE=DATE:%s\r\n' "$start" ;;
            esac
            case "$rest" in
            FREQ=*) printf 'RRULE:%s\r\n' "$rest" ;;
            ?*) printf 'DTEND;VALUE=DATE:%s\r\n' "$rest" ;;
            esac
            printf 'END:VEVENT\r\n'
        done
        printf 'END:VCALENDAR\r\n'
    } >"$file"
}
calendar "$work/holidays.ics" "20250501;Labour Day" "20250529;Ascension Day" \
    "20250609;Whit Monday" "20250418;Good Friday" "20250421;Easter Monday"
calendar "$work/family.ics" "19820512;Anna's birthday;FREQ=YEARLY" \
    "20150520;Ben's birthday;FREQ=YEARLY" "20250523;Trip to the coast;20250528" \
    "20250506T070000;Dentist" "20250506T160000;Parents' evening" \
    "20250102T173000;Choir;FREQ=WEEKLY;BYDAY=TH"
picture print-events 1 --paper a4 --start-month 5 --mini-calendars --time-zone Europe/Berlin \
    --holidays "$work/holidays.ics" --events "$work/family.ics"

# pdf NAME [OPTION...]: the program's own PDF of the year, its first two pages side by side
# as docs/NAME.png.
pdf() {
    local name=$1 folder=$work/$1
    shift
    "$program_build/monthwright-pages" --print-only --pdf -o "$folder" "$@" "$year"
    pdftoppm -f 1 -l 2 -r 60 -png "$folder/print.pdf" "$folder/page"
    convert "$folder"/page-*.png -bordercolor '#999999' -border 1 -bordercolor white \
        -border 4 +append -strip -define png:exclude-chunks=date,time "docs/$name.png"
    echo "print-sheet: $source_dir/docs/$name.png ($(pdfinfo "$folder/print.pdf" | sed -n 's/^Page size: *//p'))"
}

pdf pdf-overview --paper a4 --overview --mini-calendars --week-numbers
pdf pdf-tablet --device remarkable-2 --overview --mini-calendars
