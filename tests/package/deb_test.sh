#!/bin/sh
# deb_test.sh <source dir> <native monthwright-pages> <scratch dir>: builds the Debian
# package with tools/package.sh, checks it with lintian and by its contents, unpacks it
# into a scratch root and runs the program from there.
set -eu
source_dir=$1 native=$2 scratch=$3
fail() { echo "deb_test: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
# With the umask that Debian gives a user of their own group (002), which must not show.
deb=$(umask 002 && "$source_dir/tools/package.sh" deb | tail -n 1)
[ -f "$deb" ] || fail "tools/package.sh deb made no package"
echo "built $deb"

# lintian says nothing, not even its pedantic tags.
said=$(lintian --pedantic --fail-on error,warning,info,pedantic "$deb" 2>&1) ||
    fail "lintian has something to say: $said"
said=$(echo "$said" | grep -v 'running with root privileges' || true)
[ -z "$said" ] || fail "lintian says: $said"
echo "lintian --pedantic: nothing to say"

depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libc6*) ;; *) fail "Depends does not come from dpkg-shlibdeps: $depends" ;; esac
icu=$(dpkg-query -S "*/libicui18n.so.*" 2>/dev/null | sed -n "s/:$(dpkg --print-architecture): .*//p" | sort -u)
case ", $depends," in *", $icu,"* | *", $icu "*) ;; *) fail "Depends lacks ICU's $icu: $depends" ;; esac
# The PDF module's libraries, found by dpkg-shlibdeps, and the fonts it draws with; the
# calendar module's libical, found in it the same way: the release's.
libical=$(dpkg-query -S "*/libical.so.3" 2>/dev/null | sed -n "s/:$(dpkg --print-architecture): .*//p" | sort -u)
for needed in libcairo2 libpango-1.0-0 libpangocairo-1.0-0 fonts-dejavu-core "$libical"; do
    case ", $depends," in *", $needed"[,\ ]*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "fonts-noto-cjk, fonts-noto-core" ] || fail "Recommends: $recommends"
echo "Depends: $depends; Recommends: $recommends"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/monthwright-pages
kind=$(file -b "$program")
case "$kind" in *"dynamically linked"*", stripped"*) ;; *) fail "not dynamic and stripped: $kind" ;; esac
case "$kind" in *"not stripped"*) fail "not stripped: $kind" ;; esac

manual=$root/usr/share/man/man1/monthwright-pages.1.gz
gzip -dc "$manual" | gzip -9n | cmp -s - "$manual" || fail "the manual page is not gzip -9n"
warnings=$(gzip -dc "$manual" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"

docs=$root/usr/share/doc/monthwright-pages
holder=$("$program" --version | sed -n 2p)
grep -qxF "Copyright: $holder" "$docs/copyright" || fail "the copyright file does not say: $holder"
grep -qxF "License: Expat" "$docs/copyright" || fail "the copyright file names no Expat licence"
# The licence's text is LICENSE's after its copyright line, in Debian's form, after the
# second "License: Expat" (the Files paragraph names it, the last paragraph holds it).
sed '1,/^Copyright /d' "$source_dir/LICENSE" | sed '/./,$!d' >"$scratch/licence"
sed '1,/^License: Expat$/d' "$docs/copyright" | sed '1,/^License: Expat$/d' | sed 's/^ //; s/^\.$//' |
    cmp -s - "$scratch/licence" || fail "the copyright file's licence text is not LICENSE's"
gzip -dc "$docs/changelog.gz" | head -n 1 |
    grep -q "^monthwright-pages ($(dpkg-deb -f "$deb" Version)) " ||
    fail "the changelog does not start with this version"

# The unpacked program writes what this build's program writes.
[ "$("$program" --version | head -n 1)" = "monthwright-pages $(dpkg-deb -f "$deb" Version)" ] ||
    fail "the installed program says another version"
"$program" -o "$scratch/installed" 2020..2025 || fail "the installed program failed"
"$native" -o "$scratch/built" 2020..2025
diff -r "$scratch/installed" "$scratch/built" >/dev/null || fail "the installed program wrote other pages"
status=0
"$program" 2024x 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "a usage error gave exit status $status"
# ICU's names, from the library it opens only for --lang.
"$program" --print-edition --lang pl -o "$scratch/pl" 2025 || fail "the installed program failed with --lang"
grep -q "<h1>Stycze&#324; 2025</h1>" "$scratch/pl/print.htm" || fail "no Polish heading with --lang pl"
# The PDF, from the module the program opens in its own tree.
"$program" --print-only --pdf -o "$scratch/pdf" 2025 || fail "the installed program failed with --pdf"
pdfinfo "$scratch/pdf/print.pdf" | grep -q "^Pages: *12$" || fail "the installed program's PDF is not 12 pages"
# The program links no libical: the module that does is opened for --events alone, found
# beside it in the unpacked tree.
readelf -d "$program" | grep -q 'NEEDED.*libical' && fail "the program itself links libical"
readelf -d "$root"/usr/lib/*/monthwright-pages/monthwright-events.so | grep -q 'NEEDED.*libical' ||
    fail "the calendar module links no libical"
printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250704\r\nSUMMARY:Packaged\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' |
    TZ=UTC "$program" --print-only --events - -o "$scratch/events" 2025 || fail "--events failed"
grep -q '<div class="events">Packaged</div>' "$scratch/events/print.htm" || fail "no event with --events"
echo "unpacked into $root: the program runs and writes this build's pages, its PDF and its calendar module"
