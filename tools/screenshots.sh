#!/bin/bash
# Makes the README's pictures from the real program on a private virtual display:
# docs/main-window.png (the window as it opens) and docs/about-box.png.
#   MONTHWRIGHT_BUILD_DIR   build directory (default build/screenshots)
#   WINE_ENV_ROOT           where the Wine prefix lives (default build/wine-screenshots)
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=opening.sh
source "$(dirname "$0")/opening.sh" screenshots
build_dir=${MONTHWRIGHT_BUILD_DIR:-build/screenshots}
export WINE_ENV_ROOT=${WINE_ENV_ROOT:-$source_dir/build/wine-screenshots}

build_preset windows "$build_dir" -DMONTHWRIGHT_TESTS=OFF -DMONTHWRIGHT_BENCHMARKS=OFF \
    --target Monthwright monthwright_driver
wine_env_up virtual

mkdir -p docs
driver_start "$build_dir" screenshots
driver_picture main-window docs/main-window.png
driver_picture about-box docs/about-box.png
driver_finish
echo "screenshots: $source_dir/docs/main-window.png, $source_dir/docs/about-box.png"
