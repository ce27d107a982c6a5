#!/bin/sh
# zip_test.sh <Windows build dir> <wine-run> <scratch dir>: the .zip for Windows users
# holds the two programs of this build and a README with CR LF lines, and the program
# runs from it.
set -eu
build=$1 run=$2 scratch=$3
fail() { echo "zip_test: $*" >&2; exit 1; }

rm -rf "$scratch"
cpack --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >/dev/null
zip=$(ls "$scratch"/cpack/*.zip)
unzip -q -d "$scratch/unpacked" "$zip"
folder=$(ls -d "$scratch"/unpacked/*)
held=$(cd "$scratch/unpacked" && find . -type f | sort | tr '\n' ' ')
name=$(basename "$folder")
[ "$held" = "./$name/Monthwright.exe ./$name/README.txt ./$name/monthwright-pages.exe " ] ||
    fail "the zip holds: $held"
cmp -s "$folder/Monthwright.exe" "$build/Monthwright.exe" || fail "another Monthwright.exe"
cmp -s "$folder/monthwright-pages.exe" "$build/monthwright-pages.exe" ||
    fail "another monthwright-pages.exe"

readme=$folder/README.txt
lines=$(wc -l <"$readme")
[ "$(grep -c "$(printf '\r')\$" "$readme")" -eq "$lines" ] || fail "README.txt has lines without CR LF"
version=$("$run" "$folder/monthwright-pages.exe" --version | head -n 1 | tr -d '\r')
grep -q "^Monthwright ${version#monthwright-pages }" "$readme" ||
    fail "README.txt does not name the version $version"
echo "$(basename "$zip"): $held; $version"
