#!/bin/bash
# Runs every test: the code that needs no Windows natively under the sanitizers, its text
# handling under libFuzzer for a bounded number of inputs, then the Windows build under
# Wine on a private display. Installs what is missing first.
#   CI   when it is "true", compiler warnings are errors
# The Wine prefix lives in build/wine.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=opening.sh
source "$(dirname "$0")/opening.sh" all

# Warnings are errors in CI; locally a newer compiler's new warning should not block a run.
werror=OFF
[ "${CI:-}" = true ] && werror=ON

build_preset native build/native -DMONTHWRIGHT_TESTS=ON -DMONTHWRIGHT_WERROR=$werror
ctest --preset native

# A fault's input is kept in build/fuzz/crashes/<target>/; the failing test says where.
build_preset fuzz build/fuzz -DMONTHWRIGHT_WERROR=$werror
ctest --preset fuzz

export WINE_ENV_ROOT="$source_dir/build/wine"
wine_env_up virtual
build_preset windows build/windows -DMONTHWRIGHT_TESTS=ON -DMONTHWRIGHT_WERROR=$werror
ctest --preset windows </dev/null
