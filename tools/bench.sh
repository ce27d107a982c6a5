#!/bin/bash
# Builds the programs and their benchmarks and runs them, natively and under Wine on a
# private virtual display, printing figures only; nothing here passes or fails on
# timing, but a benchmark that cannot run its anchor fails. The benchmarks, all of them
# unless some are named:
#   pages         the window program's page writer against one plain write per page
#   startup       size and start-up time of Monthwright.exe, the fair anchor (a bare
#                 dialog that makes the same system calls at opening) and the bare dialog
#   idle          how often each of the three wakes, focused and left alone
#   companion     monthwright-pages as Debian packages it, 10000 and 100 years, into a new
#                 folder and over the tree, against the floors of the same run written in
#                 plain C; the system calls per file of each (strace) and the program's
#                 peak resident set
#   companion-exe monthwright-pages.exe under Wine, 100 years, against the same floors
#                 made of Windows calls; its start-up against an exe that only reads its
#                 wide arguments and says the version
#   calendars     monthwright-pages as Debian packages it with calendar files: its start
#                 with and without libical, and large calendars read and placed, beside
#                 Debian's recurring-ical-events (bench/calendar_bench.py)
#   pdf           monthwright-pages as Debian packages it: what --pdf costs a run, in Latin
#                 and CJK type, and what a run without it pays for the module
#                 (bench/pdf_cost.py)
# --quick runs each briefly (for trying a change; the figures are rougher):
#   tools/bench.sh [--quick] [pages|startup|idle|companion|companion-exe|calendars|pdf]...
# Settings:
#   MONTHWRIGHT_BUILD_DIR   Windows build directory (default build/bench)
#   BENCH_NATIVE_BUILD_DIR  native build directory (default build/bench-native)
#   BENCH_ROUNDS            rounds of the page writer benchmark (default 500, quick 100)
#   BENCH_RUNS              start-up runs of each program (default 60, quick 15)
#   BENCH_IDLE_SECONDS      seconds each program is watched idle (default 60, quick 10)
#   BENCH_COMPANION_ROUNDS  rounds of the companion, 10000 years (default 7, quick 2;
#                           100 years get ten times as many)
#   WINE_ENV_ROOT           where the Wine prefix lives (default build/wine-bench)
set -euo pipefail
quick=
benchmarks=()
usage="usage: tools/bench.sh [--quick] [pages|startup|idle|companion|companion-exe|calendars|pdf]..."
for argument in "$@"; do
    case "$argument" in
    --quick) quick=1 ;;
    pages | startup | idle | companion | companion-exe | calendars | pdf) benchmarks+=("$argument") ;;
    *)
        echo "$usage" >&2
        exit 2
        ;;
    esac
done
[ ${#benchmarks[@]} -gt 0 ] || benchmarks=(pages startup idle companion companion-exe)
windows=
for benchmark in "${benchmarks[@]}"; do
    case "$benchmark" in companion | calendars | pdf) ;; *) windows=1 ;; esac
done

# shellcheck source-path=SCRIPTDIR source=opening.sh
source "$(dirname "$0")/opening.sh" bench
build_dir=${MONTHWRIGHT_BUILD_DIR:-build/bench}
native_dir=${BENCH_NATIVE_BUILD_DIR:-build/bench-native}
rounds=${BENCH_ROUNDS:-${quick:+100}}
runs=${BENCH_RUNS:-${quick:+15}}
idle_seconds=${BENCH_IDLE_SECONDS:-${quick:+10}}
companion_rounds=${BENCH_COMPANION_ROUNDS:-${quick:+2}}
rounds=${rounds:-500} runs=${runs:-60} idle_seconds=${idle_seconds:-60}
companion_rounds=${companion_rounds:-7}
export WINE_ENV_ROOT=${WINE_ENV_ROOT:-$source_dir/build/wine-bench}

if [ -n "$windows" ]; then
    build_preset windows "$build_dir" -DMONTHWRIGHT_TESTS=OFF
fi
programs=("$build_dir/Monthwright.exe" "$build_dir/bench/fair_anchor.exe"
    "$build_dir/bench/bare_dialog.exe")

# The pages go to a RAM-backed file system, so that the disk does not hide the writer.
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
[ "$(stat -f -c %T "$shm")" = tmpfs ] || echo "bench: $shm is not RAM-backed; figures include the disk" >&2
scratch=$(mktemp -d "$shm/monthwright-bench.XXXXXX")
at_exit rm -rf "$scratch"
[ -z "$windows" ] || wine_env_up virtual

# Wine's console output ends lines with CR LF.
run_windows() { wine "$@" </dev/null | tr -d '\r'; }

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'),"\
    "load average $(cut -d' ' -f1-3 /proc/loadavg); $(wine --version); $(uname -sr);" \
    "$(stat -f -c %T "$scratch")"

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

# The system calls of a run, from strace's counts, per file written: all of them, and
# each call that takes at least one in a hundred files. "new": into an emptied folder;
# "over": over the tree that the program's run of the same years leaves ($tree_command).
syscalls_per_file() {
    local into=$1 name=$2 files=$3 counts=$scratch/strace
    shift 3
    rm -rf "$scratch/out"
    [ "$into" = new ] || "${tree_command[@]}" >/dev/null
    strace -f -c -U calls,name -o "$counts" "$@" >/dev/null
    awk -v name="$name" -v files="$files" '
        $NF == "total" { total = $1 }
        $1 ~ /^[0-9]+$/ && $NF != "total" && $1 / files >= 0.01 {
            calls = calls sprintf(", %s %.2f", $NF, $1 / files)
        }
        END { printf "  %-20s %.2f per file%s\n", name, total / files, calls }' "$counts"
}

peak_resident_set() {
    local name=$1
    shift
    rm -rf "$scratch/out"
    /usr/bin/time -f "  $name: %M KB" "$@" 2>&1 >/dev/null | tail -1
}

# As tools/package.sh builds the package, with Debian's hardening flags; the floor
# with the same C flags.
native_build() {
    DEB_BUILD_MAINT_OPTIONS=hardening=+all build_preset package "$native_dir" \
        -DMONTHWRIGHT_BENCHMARKS=ON \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
}

companion() {
    native_build
    local program=$native_dir/monthwright-pages floor=$native_dir/bench/pages_floor years
    local records=$scratch/records out=$scratch/out
    for years in 1..10000 1..100; do
        local files rounds_now=$companion_rounds
        [ "$years" = 1..10000 ] || rounds_now=$((companion_rounds * 10))
        "$native_dir/bench/companion_bench" pages "$program" "$floor" "$scratch" "$rounds_now" \
            "$years"
        files=$(find "$scratch/reference" -type f | wc -l)
        echo "System calls ($years, strace -c -f, start-up included), into a new folder:"
        syscalls_per_file new monthwright-pages "$files" "$program" -o "$out" "$years"
        syscalls_per_file new "floor, new folder" "$files" "$floor" "$records" new
        syscalls_per_file new "floor, plain writes" "$files" "$floor" "$records" plain
        echo "and over the tree:"
        tree_command=("$program" -o "$out" "$years")
        syscalls_per_file over monthwright-pages "$files" "$program" -o "$out" "$years"
        syscalls_per_file over "floor, over the tree" "$files" "$floor" "$records" existing
        if [ "$years" = 1..10000 ]; then
            echo "Peak resident set ($years):"
            peak_resident_set monthwright-pages "$program" -o "$out" "$years"
        fi
        echo
    done
    rm -rf "$scratch/out" "$scratch/reference" "$records"
}

companion-exe() {
    local scratch_windows bench=$build_dir/bench
    scratch_windows=$(windows_path "$scratch")
    scratch_windows=${scratch_windows%\\}
    run_windows "$bench/companion_bench.exe" pages \
        "$(windows_path "$build_dir")monthwright-pages.exe" \
        "$(windows_path "$bench")pages_floor.exe" "$scratch_windows" \
        "$((companion_rounds * 3))" 1..100
    echo
    local exe size
    for exe in "$build_dir/monthwright-pages.exe" "$bench/version_anchor.exe" \
        "$bench/version_anchor_shell32.exe"; do
        size=$(stat -c %s "$exe")
        echo "$(basename "$exe"): $size bytes;" \
            "imports $(i686-w64-mingw32-objdump -p "$exe" | sed -n 's/^.*DLL Name: //p' | xargs)"
    done
    run_windows "$bench/companion_bench.exe" startup "$scratch_windows" "$runs" \
        "$(windows_path "$build_dir")monthwright-pages.exe" \
        "$(windows_path "$bench")version_anchor.exe" \
        "$(windows_path "$bench")version_anchor_shell32.exe"
    rm -rf "$scratch/out" "$scratch/reference" "$scratch/records"
}

calendars() {
    native_build
    /usr/bin/python3 bench/calendar_bench.py "$native_dir/monthwright-pages" "$((runs * 3))"
}

pdf() {
    native_build
    /usr/bin/python3 bench/pdf_cost.py "$native_dir/monthwright-pages" "$((runs * 2))"
}

for benchmark in "${benchmarks[@]}"; do
    echo
    "$benchmark"
done
echo
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
