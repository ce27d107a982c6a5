# shellcheck shell=bash source-path=SCRIPTDIR
# The opening that the scripts of tools/ share (run, test, bench, screenshots, fuzz,
# package, print-sheet, release): each
# sources it first, after `set -euo pipefail`. Before anything starts it arms the exit trap, which
# stops the Wine environment and removes the driver's files however the script ends; then
# it sets source_dir to the top of the tree, goes there and installs what is missing of
# the setup groups named (`source opening.sh <group>...`; see tools/setup.sh). The Wine
# environment (tools/wine-env.sh) and the driver (tools/driver.sh) are sourced. Then:
#   build_preset <preset> <build dir> [<cmake option>...] [--target <target>...]
#       configures the preset in that directory, quietly, and builds it (or the targets)
#   at_exit <command> [<argument>...]
#       runs the command at exit, after the Wine environment is down

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=wine-env.sh
source "$source_dir/tools/wine-env.sh"
# shellcheck source=driver.sh
source "$source_dir/tools/driver.sh"

_opening_exit_steps=()
_opening_exit() {
    wine_env_down
    driver_cleanup
    local step
    for step in "${_opening_exit_steps[@]}"; do eval "$step" || true; done
}
trap _opening_exit EXIT

at_exit() {
    local step
    printf -v step '%q ' "$@"
    _opening_exit_steps+=("$step")
}

build_preset() {
    local preset=$1 build_dir=$2 configure=()
    shift 2
    while [ $# -gt 0 ] && [ "$1" != --target ]; do
        configure+=("$1")
        shift
    done
    cmake --preset "$preset" -B "$build_dir" "${configure[@]}" >/dev/null
    cmake --build "$build_dir" "$@"
}

cd "$source_dir" || exit 1
"$source_dir/tools/setup.sh" "$@"
