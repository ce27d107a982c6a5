# shellcheck shell=bash
# Source this (bash) beside tools/wine-env.sh; after wine_env_up:
#   driver_start <build dir> <mode> <arguments...>   starts monthwright_driver <mode>
#   driver_picture <name> <file.png>                 saves the picture it asks for
#   driver_finish                                    waits for it; its status
#   driver_cleanup                                   removes its files (for a trap)
# The driver (tools/driver/monthwright_driver.cpp) works the real program through window
# messages; at each picture it writes <name>.rect into a handshake directory and waits
# for <name>.done, which driver_picture makes once the screen is saved.

driver_start() {
    local build_dir=$1 mode=$2
    shift 2
    DRIVER_DIR=$(mktemp -d "${TMPDIR:-/tmp}/monthwright-driver.XXXXXX")
    # To a file, not a pipe: the program inherits the driver's output and would keep a
    # pipe open after the driver has ended.
    wine "$build_dir/tools/driver/monthwright_driver.exe" "$mode" "$build_dir/Monthwright.exe" "$@" \
        "$(windows_path "$DRIVER_DIR")" </dev/null >"$DRIVER_DIR/driver.log" 2>&1 &
    DRIVER_PID=$!
}

driver_picture() {
    local name=$1 file=$2 tries=0
    until [ -f "$DRIVER_DIR/$name.rect" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 1200 ] || ! kill -0 "$DRIVER_PID" 2>/dev/null; then
            echo "driver: no request for the picture $name" >&2
            _driver_log >&2
            return 1
        fi
        sleep 0.1
    done
    local x y width height
    read -r x y width height < <(tr -d '\r' <"$DRIVER_DIR/$name.rect")
    # Windows' screen is the virtual desktop, which sits at the top left of the X screen.
    import -display "$DISPLAY" -window root "$DRIVER_DIR/screen.png"
    convert "$DRIVER_DIR/screen.png" -crop "${width}x${height}+${x}+${y}" +repage "$file"
    touch "$DRIVER_DIR/$name.done"
}

driver_finish() {
    local status=0
    wait "$DRIVER_PID" || status=$?
    _driver_log
    return $status
}

driver_cleanup() {
    [ -n "${DRIVER_DIR:-}" ] && rm -rf "$DRIVER_DIR"
    DRIVER_DIR=
}

_driver_log() { tr -d '\r' <"$DRIVER_DIR/driver.log" | sed 's/^/driver: /'; }
