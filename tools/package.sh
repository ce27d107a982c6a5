#!/bin/bash
# Builds both packages into build/packages/:
#   monthwright-pages_<version>_<arch>.deb  monthwright-pages for Debian, from the optimised
#                                          build of its own (preset `package`), with
#                                          Debian's hardening flags;
#   Monthwright-<version>-windows.zip      Monthwright.exe, monthwright-pages.exe, a
#                                          README and the licence, from a Windows
#                                          build without the tests (build/package-windows).
# `tools/package.sh deb` or `tools/package.sh zip` builds one of them. Installs what is
# missing first, as the other commands do.
set -euo pipefail
which=${1:-both}
case "$which" in both | deb | zip) ;; *) echo "usage: tools/package.sh [deb|zip]" >&2; exit 2 ;; esac
# shellcheck source-path=SCRIPTDIR source=opening.sh
source "$(dirname "$0")/opening.sh" package
packages="$source_dir/build/packages"
mkdir -p "$packages"

# cpack stages the files in the build tree and leaves the package there.
package() {
    local build=$1 pattern=$2
    rm -rf "$build/cpack"
    cpack --config "$build/CPackConfig.cmake" -B "$build/cpack" >/dev/null
    cp "$build"/cpack/$pattern "$packages/"
    echo "$packages/$(cd "$build/cpack" && ls $pattern)"
}

if [ "$which" != zip ]; then
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    build_preset package build/package \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
    package build/package '*.deb'
fi
if [ "$which" != deb ]; then
    build_preset windows build/package-windows -DMONTHWRIGHT_TESTS=OFF -DMONTHWRIGHT_BENCHMARKS=OFF
    package build/package-windows '*.zip'
fi
