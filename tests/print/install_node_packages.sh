#!/bin/sh
# install_node_packages.sh <source dir> <install dir>
# Installs the browser checks' node packages, as the lock file pins them, with `npm ci`.
# puppeteer-core brings no browser: the checks drive Debian's. Done again only when the
# lock file changes.
set -eu
source=$1 dir=$2
if cmp -s "$source/package-lock.json" "$dir/installed-lock.json" &&
    [ -f "$dir/node_modules/puppeteer-core/package.json" ]; then
    echo "node packages are up to date in $dir"
    exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
    echo "install_node_packages: npm is missing: run tools/setup.sh" >&2
    exit 1
fi
mkdir -p "$dir"
rm -f "$dir/installed-lock.json"
cp "$source/package.json" "$source/package-lock.json" "$dir/"
cd "$dir"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund </dev/null
cp package-lock.json installed-lock.json
