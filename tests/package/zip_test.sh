#!/bin/sh
# zip_test.sh <source dir> <Windows build dir> <wine-run> <scratch dir>: the .zip for
# Windows users holds the two programs of this build, a README and the licence (LICENSE)
# with CR LF lines, and the program runs from it.
set -eu
source=$1 build=$2 run=$3 scratch=$4
fail() { echo "zip_test: $*" >&2; exit 1; }

rm -rf "$scratch"
cpack --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >/dev/null
zip=$(ls "$scratch"/cpack/*.zip)
unzip -q -d "$scratch/unpacked" "$zip"
folder=$(ls -d "$scratch"/unpacked/*)
held=$(cd "$scratch/unpacked" && find . -type f | sort | tr '\n' ' ')
name=$(basename "$folder")
[ "$held" = "./$name/LICENSE.txt ./$name/Monthwright.exe ./$name/README.txt ./$name/monthwright-pages.exe " ] ||
    fail "the zip holds: $held"
cmp -s "$folder/Monthwright.exe" "$build/Monthwright.exe" || fail "another Monthwright.exe"
cmp -s "$folder/monthwright-pages.exe" "$build/monthwright-pages.exe" ||
    fail "another monthwright-pages.exe"

for text in README.txt LICENSE.txt; do
    lines=$(wc -l <"$folder/$text")
    [ "$(grep -c "$(printf '\r')\$" "$folder/$text")" -eq "$lines" ] || fail "$text has lines without CR LF"
done
tr -d '\r' <"$folder/LICENSE.txt" | cmp -s - "$source/LICENSE" || fail "LICENSE.txt is not LICENSE"
readme=$folder/README.txt
grep -q "monthwright-pages --print-edition" "$readme" || fail "README.txt does not mention --print-edition"
version=$("$run" "$folder/monthwright-pages.exe" --version | head -n 1 | tr -d '\r')
grep -q "^Monthwright ${version#monthwright-pages }" "$readme" ||
    fail "README.txt does not name the version $version"
echo "$(basename "$zip"): $held; $version"
