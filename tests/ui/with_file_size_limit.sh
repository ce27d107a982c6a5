#!/bin/sh
# with_file_size_limit.sh <KiB> <command...>: runs the command with writes beyond the
# limit failing (EFBIG) instead of killing the process (SIGXFSZ ignored).
trap '' XFSZ
ulimit -f "$1"
shift
exec "$@"
