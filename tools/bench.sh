#!/bin/bash
# Builds the Windows program and its benchmarks in build/bench and runs them under Wine
# on a private virtual display, printing figures only; nothing here passes or fails on
# timing. The benchmarks, all of them unless some are named:
#   pages     the page writer against one plain write per page
#   startup   size and start-up time of Monthwright.exe, the fair anchor (a bare dialog
#             that makes the same system calls at opening) and the bare dialog
#   idle      how often each of the three wakes, focused and left alone
# --quick runs each briefly (for trying a change; the figures are rougher):
#   tools/bench.sh [--quick] [pages|startup|idle]...
# Settings:
#   MONTHWRIGHT_BUILD_DIR   build directory (default build/bench)
#   BENCH_ROUNDS            rounds of the page writer benchmark (default 500, quick 100)
#   BENCH_RUNS              start-up runs of each program (default 60, quick 15)
#   BENCH_IDLE_SECONDS      seconds each program is watched idle (default 60, quick 10)
#   WINE_ENV_ROOT           where the Wine prefix lives (default build/wine-bench)
set -euo pipefail
quick=
benchmarks=()
for argument in "$@"; do
    case "$argument" in
    --quick) quick=1 ;;
    pages | startup | idle) benchmarks+=("$argument") ;;
    *)
        echo "usage: tools/bench.sh [--quick] [pages|startup|idle]..." >&2
        exit 2
        ;;
    esac
done
[ ${#benchmarks[@]} -gt 0 ] || benchmarks=(pages startup idle)

# shellcheck source-path=SCRIPTDIR source=opening.sh
source "$(dirname "$0")/opening.sh" bench
build_dir=${MONTHWRIGHT_BUILD_DIR:-build/bench}
rounds=${BENCH_ROUNDS:-${quick:+100}}
runs=${BENCH_RUNS:-${quick:+15}}
idle_seconds=${BENCH_IDLE_SECONDS:-${quick:+10}}
rounds=${rounds:-500} runs=${runs:-60} idle_seconds=${idle_seconds:-60}
export WINE_ENV_ROOT=${WINE_ENV_ROOT:-$source_dir/build/wine-bench}

build_preset windows "$build_dir" -DMONTHWRIGHT_TESTS=OFF
programs=("$build_dir/Monthwright.exe" "$build_dir/bench/fair_anchor.exe"
    "$build_dir/bench/bare_dialog.exe")

# The pages go to a RAM-backed file system, so that the disk does not hide the writer.
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
[ "$(stat -f -c %T "$shm")" = tmpfs ] || echo "bench: $shm is not RAM-backed; figures include the disk" >&2
scratch=$(mktemp -d "$shm/monthwright-bench.XXXXXX")
at_exit rm -rf "$scratch"
wine_env_up virtual

# Wine's console output ends lines with CR LF.
run_windows() { wine "$@" </dev/null | tr -d '\r'; }

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'),"\
    "load average $(cut -d' ' -f1-3 /proc/loadavg); $(wine --version)"

pages() {
    run_windows "$build_dir/bench/page_writer_bench.exe" "$(windows_path "$scratch")" "$rounds"
}

startup() {
    # Stripped: no symbol table, and strip finds nothing to take away.
    local exe size stripped_size
    for exe in "${programs[@]}"; do
        i686-w64-mingw32-strip -o "$scratch/stripped.exe" "$exe"
        size=$(stat -c %s "$exe") stripped_size=$(stat -c %s "$scratch/stripped.exe")
        if [ "$size" = "$stripped_size" ] &&
            i686-w64-mingw32-objdump -t "$exe" | grep -x 'no symbols' >/dev/null; then
            echo "$(basename "$exe"): $size bytes, stripped"
        else
            echo "$(basename "$exe"): $size bytes, NOT stripped ($stripped_size bytes stripped)"
        fi
    done
    run_windows "$build_dir/bench/startup_bench.exe" "$runs" "${programs[@]}"
}

idle() {
    run_windows "$build_dir/bench/idle_bench.exe" "$idle_seconds" "${programs[@]}"
}

for benchmark in "${benchmarks[@]}"; do
    echo
    "$benchmark"
done
echo
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
