#!/bin/sh
# Installs the Debian packages that building, running and testing Monthwright need.
# Packages already present are skipped; installing needs root (or sudo).
set -eu

packages="cmake ninja-build g++ googletest
  g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev
  wine wine32:i386 fonts-wine xvfb xauth xdotool imagemagick
  opensp sgml-data w3c-sgml-lib python3 python3-pefile
  chromium firefox-esr poppler-utils python3-pil"
# The print checks' node packages need Node.js and npm; a Node.js from elsewhere (one
# that brings its own npm) is used as it is.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    packages="$packages nodejs npm"
fi

missing=
for package in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in *" installed") ;; *) missing="$missing $package" ;; esac
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=
elif command -v sudo >/dev/null 2>&1; then
    as_root=sudo
else
    echo "setup: these packages are missing and installing them needs root:$missing" >&2
    exit 1
fi

echo "setup: installing$missing" >&2
# wine32 is an i386 package.
dpkg --print-foreign-architectures | grep -qx i386 || $as_root dpkg --add-architecture i386
$as_root apt-get update -q
# shellcheck disable=SC2086 # one word per package
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing </dev/null
