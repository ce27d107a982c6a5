#!/bin/bash
# Runs cases of a Windows test program in a Wine environment of their own, with two
# monitors side by side (tools/wine-env.sh's "monitors"); skipped without Xorg's dummy driver.
#   on_two_monitors.sh <source dir> <environment folder> <test program> <gtest filter>
set -u
source_dir=$1 root=$2 test_program=$3 filter=$4
if [ ! -x /usr/lib/xorg/Xorg ] || [ ! -f /usr/lib/xorg/modules/drivers/dummy_drv.so ] ||
    ! command -v xrandr >/dev/null 2>&1; then
    echo "skipped: two monitors need Xorg's dummy driver and xrandr" \
        "(Debian's xserver-xorg-core, xserver-xorg-video-dummy, x11-xserver-utils)"
    exit 77
fi
# shellcheck source=../../tools/wine-env.sh
source "$source_dir/tools/wine-env.sh"
export WINE_ENV_ROOT=$root
trap wine_env_down EXIT
wine_env_up monitors || exit 1
# The case fails, rather than skips, when it finds one monitor only.
MONTHWRIGHT_TWO_MONITORS=1 wine "$test_program" --gtest_filter="$filter" </dev/null
