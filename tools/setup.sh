#!/bin/sh
# tools/setup.sh GROUP...: installs the Debian packages that the named groups need, and for
# the tests the locales that they run the program under. What is already present is
# skipped; installing needs root (or sudo). The groups, one for each script:
#   run          build the window program and open it under Wine (tools/run.sh)
#   screenshots  the same, with the pictures of the README (tools/screenshots.sh)
#   bench        the benchmarks, under Wine and natively (tools/bench.sh)
#   package      the Debian package and the Windows .zip (tools/package.sh)
#   fuzz         the fuzz targets: clang and libFuzzer (tools/fuzz.sh)
#   print        the picture of a printed sheet: Chromium, poppler (tools/print-sheet.sh)
#   release      the release build of the exe (tools/release.sh)
#   all          everything, for the tests (tools/test.sh)
# A package that the release does not have stops setup before anything is installed;
# clang-format, for the format check alone, is left out with a word instead.
set -eu

[ $# -gt 0 ] || set -- all

# Packages of the same name on every Debian release the tree is built on. The clang
# runtime is Debian's own default one (libclang-rt-dev), which follows the release's clang.
build="cmake ninja-build python3"
windows="$build g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev"
wine="wine wine32:i386 fonts-wine xvfb"
# The driver's pictures of the window.
pictures=imagemagick
# ICU's headers for --lang (its library is opened when --lang asks for it); Cairo's and
# Pango's for the PDF module, libical's for the calendar module, with pkgconf to find
# them (each module is opened only for its options).
native="$build g++ help2man libicu-dev libcairo2-dev libpango1.0-dev libical-dev pkgconf"
# Chromium's sandbox for a user who is not root, where the system gives it no namespaces
# of its own (a chroot, or a kernel that keeps them from users).
browser="chromium chromium-sandbox"
# The one clang-format whose layout the format check holds the tree to.
format=clang-format-19

packages=
for group in "$@"; do
    case "$group" in
    # run.sh asks xdotool whether the caller's display can be reached.
    run) packages="$packages $windows $wine $pictures xdotool" ;;
    screenshots) packages="$packages $windows $wine $pictures" ;;
    # The native benchmark builds as the package is built, and counts the system calls.
    bench) packages="$packages $windows $wine $native dpkg-dev strace time python3-recurring-ical-events" ;;
    package) packages="$packages $native $windows dpkg-dev file" ;;
    fuzz) packages="$packages $build clang libclang-rt-dev" ;;
    print) packages="$packages $native $browser poppler-utils imagemagick fonts-dejavu-core fonts-noto-cjk" ;;
    release) packages="$packages $windows" ;;
    all)
        packages="$packages $windows $wine $pictures xdotool $native googletest clang libclang-rt-dev
          xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils xauth
          opensp sgml-data w3c-sgml-lib python3-pefile python3-recurring-ical-events locales
          dpkg-dev lintian groff-base file unzip
          $browser firefox-esr poppler-utils python3-pil python3-pypdf strace
          fonts-dejavu-core fonts-noto-cjk $format"
        # The print checks' node packages need Node.js and npm; a Node.js from elsewhere
        # (one that brings its own npm) is used as it is.
        if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
            packages="$packages nodejs npm"
        fi
        ;;
    *)
        echo "setup: no group $group (run, screenshots, bench, package, fuzz, print, release, all)" >&2
        exit 2
        ;;
    esac
done
# shellcheck disable=SC2086 # one word per package
packages=$(printf '%s\n' $packages | sort -u | tr '\n' ' ')

# Wine takes the code page and the user's locale from LANG, but only for a locale that the
# system has generated; otherwise it falls back without a word. Only the tests need them.
locales=
case " $* " in *" all "*) locales="en_US.UTF-8 de_DE.UTF-8 ja_JP.UTF-8 sv_SE.UTF-8 ko_KR.UTF-8 hu_HU.UTF-8" ;; esac

missing_locales() {
    [ -n "$locales" ] || return 0
    command -v locale >/dev/null 2>&1 || { echo "$locales"; return; }
    available=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    for wanted in $locales; do
        name=$(echo "$wanted" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
        echo "$available" | grep -qx "$name" || echo "$wanted"
    done
}

not_installed() {
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        case "$status" in *" installed") ;; *) echo "$package" ;; esac
    done
}

# shellcheck disable=SC2086 # one word per package
missing=$(not_installed $packages | tr '\n' ' ')
need_locales=$(missing_locales)
[ -z "$missing" ] && [ -z "$need_locales" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=
elif command -v sudo >/dev/null 2>&1; then
    as_root=sudo
else
    echo "setup: installing needs root; missing packages: $missing ${need_locales:+locales: $need_locales}" >&2
    exit 1
fi

# Another apt (or a helper of the desktop) may hold the lock for a while: wait for it.
apt="apt-get -o DPkg::Lock::Timeout=600"

apt_update() {
    tries=0
    until said=$($as_root $apt update -q 2>&1); do
        tries=$((tries + 1))
        case "$said" in
        *"Could not get lock"*) [ $tries -lt 60 ] && { sleep 10; continue; } ;;
        esac
        echo "$said" >&2
        echo "setup: apt-get update failed" >&2
        return 1
    done
}

if [ -n "$missing" ]; then
    # wine32 is an i386 package.
    case " $missing " in
    *:i386" "*) dpkg --print-foreign-architectures | grep -qx i386 || $as_root dpkg --add-architecture i386 ;;
    esac
    apt_update
    release=$(. /etc/os-release && echo "${PRETTY_NAME:-$ID $VERSION_ID}")
    unavailable=
    for package in $missing; do
        candidate=$(apt-cache policy "$package" 2>/dev/null | sed -n 's/^ *Candidate: *//p')
        if [ -z "$candidate" ] || [ "$candidate" = "(none)" ]; then
            if [ "$package" = "$format" ]; then
                echo "setup: $release has no $format; the format check will be skipped" >&2
                missing=$(echo " $missing " | sed "s/ $format / /")
            else
                unavailable="$unavailable $package"
            fi
        fi
    done
    if [ -n "$unavailable" ]; then
        echo "setup: $release has no package$unavailable; nothing installed" >&2
        exit 1
    fi
fi
if [ -n "$(echo "$missing" | tr -d ' ')" ]; then
    echo "setup: installing $missing" >&2
    # shellcheck disable=SC2086 # one word per package
    $as_root env DEBIAN_FRONTEND=noninteractive $apt install -y -q $missing </dev/null
fi

need_locales=$(missing_locales)
if [ -n "$need_locales" ]; then
    echo "setup: generating the locales" $need_locales >&2
    for wanted in $need_locales; do
        # Enable the line "xx_YY.UTF-8 UTF-8", commented out or missing.
        line="$wanted UTF-8"
        if grep -q "^# *$line\$" /etc/locale.gen; then
            $as_root sed -i "s/^# *$line\$/$line/" /etc/locale.gen
        elif ! grep -q "^$line\$" /etc/locale.gen; then
            echo "$line" | $as_root tee -a /etc/locale.gen >/dev/null
        fi
    done
    $as_root locale-gen >/dev/null
fi
