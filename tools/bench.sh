#!/bin/bash
# Builds the Windows program and its benchmarks in build/bench and runs them under Wine
# on a private virtual display: the page writer against one plain write per page, and
# start-up time and size against a bare program showing the same dialog. Prints figures
# only; nothing here passes or fails on timing.
#   MONTHWRIGHT_BUILD_DIR   build directory (default build/bench)
#   BENCH_ROUNDS            rounds of the page writer benchmark (default 200)
#   BENCH_RUNS              start-up runs of each program (default 40)
#   WINE_ENV_ROOT           where the Wine prefix lives (default build/wine-bench)
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=opening.sh
source "$(dirname "$0")/opening.sh"
build_dir=${MONTHWRIGHT_BUILD_DIR:-build/bench}
rounds=${BENCH_ROUNDS:-200}
runs=${BENCH_RUNS:-40}
export WINE_ENV_ROOT=${WINE_ENV_ROOT:-$source_dir/build/wine-bench}

build_preset windows "$build_dir"

# The pages go to a RAM-backed file system, so that the disk does not hide the writer.
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
[ "$(stat -f -c %T "$shm")" = tmpfs ] || echo "bench: $shm is not RAM-backed; figures include the disk" >&2
pages_dir=$(mktemp -d "$shm/monthwright-bench.XXXXXX")
at_exit rm -rf "$pages_dir"
wine_env_up virtual

# Wine's console output ends lines with CR LF.
run_windows() { wine "$@" </dev/null | tr -d '\r'; }

echo
run_windows "$build_dir/bench/page_writer_bench.exe" "$(windows_path "$pages_dir")" "$rounds"
echo
# Stripped: no symbol table, and strip finds nothing to take away.
for exe in "$build_dir/Monthwright.exe" "$build_dir/bench/bare_dialog.exe"; do
    i686-w64-mingw32-strip -o "$pages_dir/stripped.exe" "$exe"
    size=$(stat -c %s "$exe") stripped_size=$(stat -c %s "$pages_dir/stripped.exe")
    if [ "$size" = "$stripped_size" ] &&
        i686-w64-mingw32-objdump -t "$exe" | grep -x 'no symbols' >/dev/null; then
        echo "$(basename "$exe"): $size bytes, stripped"
    else
        echo "$(basename "$exe"): $size bytes, NOT stripped ($stripped_size bytes stripped)"
    fi
done
run_windows "$build_dir/bench/startup_bench.exe" "$runs" \
    "$build_dir/Monthwright.exe" "$build_dir/bench/bare_dialog.exe"
