#!/bin/sh
# check_release_test.sh <scratch dir>: the released-exe check (check_release.sh) against a
# scratch dist/ folder: it compares the bytes only under the recorded toolchain, skips
# (77) under another and names both, fails there under CI=true, and fails without a record.
set -u
here=$(cd "$(dirname "$0")" && pwd)
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch/dist"
printf 'the released bytes' >"$scratch/dist/Monthwright.exe"
printf 'the released bytes' >"$scratch/same.exe"
printf 'other bytes' >"$scratch/other.exe"
this=$("$here/../tools/toolchain.sh")
another=$(echo "$this" | sed 's/^\(binutils: [^ ]*\) .*/\1 0.0-another/')
failures=0

# record ("this", "another" or "none"), CI, built exe, expected status, words the output must hold
while read -r record ci built expected words; do
    case "$record" in
    this) { echo "# a comment line"; echo "$this"; } >"$scratch/dist/toolchain.txt" ;;
    another) echo "$another" >"$scratch/dist/toolchain.txt" ;;
    none) rm -f "$scratch/dist/toolchain.txt" ;;
    esac
    said=$(CI=$ci "$here/check_release.sh" "$scratch/dist/Monthwright.exe" "$scratch/$built")
    status=$?
    case_name="record $record, CI=$ci, $built"
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL $case_name: exit status $status, expected $expected: $said"
        failures=$((failures + 1))
    fi
    for word in $(echo "$words" | tr ',' ' '); do
        case "$said" in
        *"$(echo "$word" | tr '_' ' ')"*) ;;
        *) echo "FAIL $case_name: the output does not say \"$word\": $said"; failures=$((failures + 1)) ;;
        esac
    done
done <<CASES
this false same.exe 0 is_this_build
this true same.exe 0 is_this_build
this false other.exe 1 tools/release.sh
another false same.exe 77 0.0-another,$(echo "$this" | sed -n 's/^binutils: [^ ]* //p')
another true same.exe 1 0.0-another,tools/release.sh
none false same.exe 1 tools/release.sh
CASES

[ "$failures" -eq 0 ] || exit 1
echo "compared under the recorded toolchain, skipped under another, failed so under CI"
