#!/bin/sh
# Runs one Windows executable under Wine and passes its exit code back. CTest uses this
# for every Windows test; tools/wine-env.sh prepares the prefix it runs in.
: "${WINEPREFIX:?no Wine prefix: run the tests through tools/test.sh}"
export WINEDEBUG="${WINEDEBUG:--all}"
exec wine "$@" </dev/null
