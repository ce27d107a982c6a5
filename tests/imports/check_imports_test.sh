#!/bin/sh
# check_imports_test.sh <check_imports.sh> <exe with system imports only>
#                       <exe importing a private DLL> <that DLL's name> <work directory>
# Runs the import check on copies of the two programs in folders whose names have spaces:
# the first passes, the second fails and is named, and so does a file that is no binary.
set -eu
check=$1 system_only=$2 private=$3 private_dll=$4 work=$5
dir="$work/with space"
rm -rf "$work"
mkdir -p "$dir/system only" "$dir/private dll" "$dir/no binaries"
cp "$system_only" "$dir/system only/a program.exe"
cp "$system_only" "$dir/private dll/a program.exe"
cp "$private" "$dir/private dll/its own dll.exe"
echo "not a Windows binary" >"$dir/no binaries/text.exe.txt"
echo "not a Windows binary" >"$dir/not a binary.exe"
dll=$(printf '%s' "$private_dll" | tr '[:upper:]' '[:lower:]')

failed=0
# expect <exit status> <a line of the output> <argument>...
expect() {
    want_status=$1 want_line=$2
    shift 2
    status=0
    output=$("$check" "$@") || status=$?
    if [ "$status" -ne "$want_status" ] || ! printf '%s\n' "$output" | grep -Fqx -e "$want_line"; then
        echo "FAILED: check_imports.sh $*"
        echo "  expected exit status $want_status and the line: $want_line"
        echo "  got exit status $status and:"
        printf '%s\n' "$output" | sed 's/^/    /'
        failed=1
    fi
}

expect 0 "1 binaries import only system DLLs" "$dir/system only"
expect 0 "1 binaries import only system DLLs" "$dir/system only/a program.exe"
expect 1 "$dir/private dll/its own dll.exe imports $dll, which is not a system DLL" "$dir/private dll"
expect 1 "$dir/private dll/its own dll.exe imports $dll, which is not a system DLL" \
    "$dir/system only" "$dir/private dll/its own dll.exe"
expect 1 "$dir/not a binary.exe cannot be read as a Windows binary" "$dir/not a binary.exe"
expect 1 "no binaries to check" "$dir/no binaries"
[ $failed -eq 0 ] && echo "the import check judged every case rightly"
exit $failed
