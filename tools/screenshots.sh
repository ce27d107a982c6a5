#!/bin/bash
# Makes the README's pictures from the real program on a private virtual display:
# docs/main-window.png (the window as it opens) and docs/about-box.png.
#   MONTHWRIGHT_BUILD_DIR   build directory (default build/bench)
#   WINE_ENV_ROOT           where the Wine prefix lives (default build/wine-bench)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
build_dir=${MONTHWRIGHT_BUILD_DIR:-build/bench}

"$source_dir/tools/setup.sh"
cmake --preset windows -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target Monthwright monthwright_driver

source "$source_dir/tools/wine-env.sh"
source "$source_dir/tools/driver.sh"
export WINE_ENV_ROOT=${WINE_ENV_ROOT:-$source_dir/build/wine-bench}
trap 'wine_env_down; driver_cleanup' EXIT
wine_env_up virtual

mkdir -p docs
driver_start "$build_dir" screenshots
driver_picture main-window docs/main-window.png
driver_picture about-box docs/about-box.png
driver_finish
echo "screenshots: $source_dir/docs/main-window.png, $source_dir/docs/about-box.png"
