#!/bin/sh
# Installs the Debian packages that building, running and testing Monthwright need, and
# generates the locales that the tests run the program under. What is already present is
# skipped; installing needs root (or sudo).
set -eu

packages="cmake ninja-build g++ googletest clang libclang-rt-14-dev
  g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev
  wine wine32:i386 fonts-wine xvfb xserver-xephyr xauth xdotool imagemagick
  opensp sgml-data w3c-sgml-lib python3 python3-pefile locales
  dpkg-dev lintian groff-base help2man file unzip
  chromium firefox-esr poppler-utils python3-pil
  libicu-dev fonts-dejavu-core fonts-noto-cjk"
# The print checks' node packages need Node.js and npm; a Node.js from elsewhere (one
# that brings its own npm) is used as it is.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    packages="$packages nodejs npm"
fi

# Wine takes the code page and the user's locale from LANG, but only for a locale that the
# system has generated; otherwise it falls back without a word.
locales="en_US.UTF-8 de_DE.UTF-8 ja_JP.UTF-8 sv_SE.UTF-8 ko_KR.UTF-8 hu_HU.UTF-8"

missing_locales() {
    command -v locale >/dev/null 2>&1 || { echo "$locales"; return; }
    available=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    for wanted in $locales; do
        name=$(echo "$wanted" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
        echo "$available" | grep -qx "$name" || echo "$wanted"
    done
}

missing=
for package in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in *" installed") ;; *) missing="$missing $package" ;; esac
done
need_locales=$(missing_locales)
[ -z "$missing" ] && [ -z "$need_locales" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=
elif command -v sudo >/dev/null 2>&1; then
    as_root=sudo
else
    echo "setup: these packages are missing and installing them needs root:$missing" >&2
    exit 1
fi

if [ -n "$missing" ]; then
    echo "setup: installing$missing" >&2
    # wine32 is an i386 package.
    dpkg --print-foreign-architectures | grep -qx i386 || $as_root dpkg --add-architecture i386
    $as_root apt-get update -q
    # shellcheck disable=SC2086 # one word per package
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing </dev/null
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
