#!/bin/bash
# Runs every test: the code that needs no Windows natively under the sanitizers, then
# the Windows build under Wine on a private display. Installs what is missing first.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
"$source_dir/tools/setup.sh"

# Warnings are errors in CI; locally a newer compiler's new warning should not block a run.
werror=OFF
[ "${CI:-}" = true ] && werror=ON

cmake --preset native -DMONTHWRIGHT_WERROR=$werror >/dev/null
cmake --build --preset native
ctest --preset native

source "$source_dir/tools/wine-env.sh"
export WINE_ENV_ROOT="$source_dir/build/wine"
wine_env_up virtual
trap wine_env_down EXIT
cmake --preset windows -DMONTHWRIGHT_WERROR=$werror >/dev/null
cmake --build --preset windows
ctest --preset windows </dev/null
