#!/bin/bash
# Runs a fuzz target over its seed corpus and on to new inputs, until the libFuzzer options
# given (such as -runs=N or -max_total_time=S) say stop.
#   run_target.sh <target> <seed corpus> <fuzz build dir> [<libFuzzer option>...]
# New inputs worth keeping go to <fuzz build dir>/corpus/<name>/, read again by the next
# run; the input of a fault goes to <fuzz build dir>/crashes/<name>/, and the run fails
# saying where it is and how to run it again.
set -euo pipefail
target=$1 seeds=$2 build_dir=$3
shift 3
name=$(basename "$target")
name=${name#fuzz_}
corpus="$build_dir/corpus/$name"
crashes="$build_dir/crashes/$name"
mkdir -p "$corpus" "$crashes"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

set +e
"$target" -artifact_prefix="$crashes/" "$@" "$corpus" "$seeds" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] && exit 0
input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
if [ -n "$input" ]; then
    echo "fuzz: $name found a fault; its input is $input" >&2
    echo "fuzz: run it again with: $target $input" >&2
else
    echo "fuzz: $name failed (exit status $status) without keeping an input" >&2
fi
exit "$status"
