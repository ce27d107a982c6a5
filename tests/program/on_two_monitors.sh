#!/bin/bash
# Runs cases of a Windows test program in a Wine environment of their own, with two
# monitors side by side (tools/wine-env.sh's "monitors"); skipped without Xephyr.
#   on_two_monitors.sh <source dir> <environment folder> <test program> <gtest filter>
set -u
source_dir=$1 root=$2 test_program=$3 filter=$4
if ! command -v Xephyr >/dev/null 2>&1; then
    echo "skipped: Xephyr (Debian's xserver-xephyr) is not installed"
    exit 77
fi
# shellcheck source=../../tools/wine-env.sh
source "$source_dir/tools/wine-env.sh"
export WINE_ENV_ROOT=$root
trap wine_env_down EXIT
wine_env_up monitors || exit 1
# The case fails, rather than skips, when it finds one monitor only.
MONTHWRIGHT_TWO_MONITORS=1 wine "$test_program" --gtest_filter="$filter" </dev/null
