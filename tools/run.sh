#!/bin/bash
# Builds Monthwright for Windows and opens it under Wine.
# With a display ($DISPLAY): on that display, until you close the window.
# Without one: on a private virtual display, where the program itself generates this
# year's pages into build/demo-pages; a picture of its window goes to build/demo-window.png.
#   MONTHWRIGHT_BUILD_DIR   build directory (default build/run): the program and what drives
#                           it, none of the tests
#   WINE_ENV_ROOT           where the Wine prefix lives (default build/wine-run, apart from
#                           the tests' build/wine, so that both can run at once)
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=opening.sh
source "$(dirname "$0")/opening.sh" run
build_dir=${MONTHWRIGHT_BUILD_DIR:-build/run}
export WINE_ENV_ROOT=${WINE_ENV_ROOT:-$source_dir/build/wine-run}

build_preset windows "$build_dir" -DMONTHWRIGHT_TESTS=OFF -DMONTHWRIGHT_BENCHMARKS=OFF \
    --target Monthwright monthwright_driver

if [ -n "${DISPLAY:-}" ]; then
    if xdotool getdisplaygeometry >/dev/null 2>&1; then
        wine_env_up display
        echo "run: Monthwright is open on display $DISPLAY; close its window to finish"
        status=0
        wine "$build_dir/Monthwright.exe" </dev/null || status=$?
        # 1 and 2 are the program's ordinary ends (OK, Cancel or closing the window).
        echo "run: Monthwright ended with exit code $status"
        [ "$status" -le 2 ] || exit 1
        exit 0
    fi
    echo "run: cannot reach the display $DISPLAY; using a private virtual display" >&2
fi

pages_dir=$source_dir/build/demo-pages
picture=$source_dir/build/demo-window.png
mkdir -p "$pages_dir"
rm -f "$pages_dir"/*.htm "$picture"
wine_env_up virtual
driver_start "$build_dir" demo "$(windows_path "$pages_dir")"
driver_picture main-window "$picture"
driver_finish

pages=$(find "$pages_dir" -maxdepth 1 -name '*.htm' | wc -l)
if [ "$pages" -ne 12 ]; then
    echo "run: expected 12 pages in $pages_dir, found $pages" >&2
    exit 1
fi
echo "run: pages 0.htm (January) to 11.htm (December): $pages_dir"
echo "run: picture of the window: $picture"
