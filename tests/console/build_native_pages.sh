#!/bin/sh
# build_native_pages.sh <source dir> <build dir> <werror ON|OFF>: builds the native
# monthwright-pages from the source tree, with the host's compiler, in a tree of its own.
# Ninja rebuilds whatever the sources changed, so the program is always of these sources.
set -eu
source_dir=$1 build_dir=$2 werror=$3
# The Windows build's environment must not choose the compiler.
unset CC CXX CFLAGS CXXFLAGS LDFLAGS
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMONTHWRIGHT_TESTS=OFF -DMONTHWRIGHT_WERROR="$werror" >/dev/null
cmake --build "$build_dir" --target monthwright-pages
