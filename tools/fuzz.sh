#!/bin/bash
# Runs the fuzz targets of the text handling (tests/fuzz) for longer than the test command
# does: every target in turn, or the one named, with the libFuzzer options given (ten
# minutes a target without any). What they learn is kept in build/fuzz/corpus/<target>/;
# a fault's input goes to build/fuzz/crashes/<target>/ and stops the run.
#   tools/fuzz.sh [<target>] [<libFuzzer option>...]
#   e.g. tools/fuzz.sh page_format -max_total_time=3600
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=opening.sh
source "$(dirname "$0")/opening.sh" fuzz

build_preset fuzz build/fuzz
targets=()
for seeds in tests/fuzz/corpus/*/; do
    targets+=("$(basename "$seeds")")
done
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    [ -d "tests/fuzz/corpus/$1" ] || { echo "fuzz: no target $1 (${targets[*]})" >&2; exit 2; }
    targets=("$1")
    shift
fi
[ $# -gt 0 ] || set -- -max_total_time=600

for target in "${targets[@]}"; do
    echo "fuzz: $target $*"
    tests/fuzz/run_target.sh "build/fuzz/bin/fuzz_$target" "tests/fuzz/corpus/$target" build/fuzz "$@"
done
