#!/bin/sh
# install_test.sh <build dir> <scratch dir>: `cmake --install` of the native build puts the
# program in bin/, its PDF and calendar modules in lib/monthwright-pages/ and its manual
# page in share/man/man1/, and nothing else; the manual page gives groff no warning and
# names the version the program says; the installed program finds its calendar module.
set -eu
build=$1 root=$2
fail() { echo "install_test: $*" >&2; exit 1; }

rm -rf "$root"
cmake --install "$build" --prefix "$root" >/dev/null
program=$root/bin/monthwright-pages
manual=$root/share/man/man1/monthwright-pages.1
installed=$(cd "$root" && find . -type f | sort | tr '\n' ' ')
[ "$installed" = "./bin/monthwright-pages ./lib/monthwright-pages/monthwright-events.so ./lib/monthwright-pages/monthwright-pdf.so ./share/man/man1/monthwright-pages.1 " ] ||
    fail "installed: $installed"
[ -x "$program" ] || fail "$program is not executable"

warnings=$(groff -man -ww -z "$manual" 2>&1)
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
version=$("$program" --version | head -n 1)
grep -q "^\.TH MONTHWRIGHT-PAGES \"1\" \"[^\"]*\" \"$version\"" "$manual" ||
    fail "the manual page does not name \"$version\""
# The installed program finds its modules where they were installed.
"$program" --print-only --pdf -o "$root/pdf" 2025 || fail "the installed program failed with --pdf"
[ -s "$root/pdf/print.pdf" ] || fail "the installed program wrote no print.pdf"
printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250704\r\nSUMMARY:Found\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' |
    TZ=UTC "$program" --print-only --events - -o "$root/events" 2025 || fail "the installed program's --events failed"
grep -q '<div class="events">Found</div>' "$root/events/print.htm" || fail "no event from the installed module"
rm -rf "$root/pdf" "$root/events"
echo "installed $installed; the manual page is clean and names $version; both modules open"
