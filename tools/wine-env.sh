# shellcheck shell=bash
# Source this (bash), then:
#   wine_env_up [virtual|display|monitors]
#                                   starts the environment in the folder $WINE_ENV_ROOT;
#                                   monitors: two monitors side by side, no virtual desktop
#   wine_env_down                   stops it; does nothing unless wine_env_up ran, so an
#                                   exit trap may call it at any time
#   windows_path <path>             the path as the prefix's programs see it, ending in a
#                                   backslash
#
# Gives Windows programs a private Wine prefix under $WINE_ENV_ROOT and, unless asked to
# use the caller's display, a private X display (Xvfb; for two monitors, Xorg). Only processes started here are
# stopped again, by their ids, and a watchdog stops them if the calling shell dies.

_wine_env_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The prefix maps drive Z: to the Unix root (wineboot sets it up so).
windows_path() {
    local path=$1
    case "$path" in /*) ;; *) path=$PWD/$path ;; esac
    printf 'Z:%s\\' "${path//\//\\}"
}

wine_env_up() {
    local mode=${1:-virtual}
    : "${WINE_ENV_ROOT:?WINE_ENV_ROOT must name a directory}"
    _wine_env_root=$WINE_ENV_ROOT
    mkdir -p "$WINE_ENV_ROOT" || return 1
    export WINEPREFIX="$WINE_ENV_ROOT/prefix-$mode" WINEARCH=win32 WINEDEBUG=-all
    # Wine keeps file names in the Unix locale's character set. A bare shell (CI's) has the
    # POSIX locale, which cannot spell a name with a byte from 0x80 up, as desktops can.
    if [ -z "${LC_ALL:-}${LC_CTYPE:-}${LANG:-}" ]; then export LANG=C.UTF-8; fi
    # No Mono or Gecko installers, no menu entries written to $HOME.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    WINE_ENV_XSERVER_PID=''
    if [ "$mode" = virtual ]; then
        _wine_env_start_xvfb 1024x768 || return 1
    elif [ "$mode" = monitors ]; then
        _wine_env_start_two_monitors || return 1
    fi
    _wine_env_arm_watchdog
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        _wine_env_create_prefix || return 1
    fi
    _wine_env_apply_settings "$mode" || return 1
    # One persistent server for the whole run, started with our stdio detached: the
    # services the first Wine process starts inherit its stderr, and CTest would wait
    # for them to close it after every test.
    wineserver -p </dev/null >/dev/null 2>&1
    _wine_env_keep_desktop_alive || return 1
    wine cmd /c exit 0 </dev/null >/dev/null 2>&1
}

wine_env_down() {
    [ -n "${_wine_env_root:-}" ] || return 0
    rm -f "$_wine_env_root/watchdog"
    _wine_env_root=
    if [ -n "${WINEPREFIX:-}" ]; then
        wineserver -k </dev/null >/dev/null 2>&1
        _wine_env_remove_server_dir "$WINEPREFIX"
    fi
    if [ -n "${WINE_ENV_XSERVER_PID:-}" ]; then
        kill "$WINE_ENV_XSERVER_PID" 2>/dev/null
        wait "$WINE_ENV_XSERVER_PID" 2>/dev/null
    fi
    WINE_ENV_XSERVER_PID=''
    return 0
}

_wine_env_start_xvfb() {
    rm -f "$WINE_ENV_ROOT/display"
    # -displayfd: Xvfb picks a free display itself and writes its number once it is ready.
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp \
        3>"$WINE_ENV_ROOT/display" </dev/null >"$WINE_ENV_ROOT/xvfb.log" 2>&1 &
    WINE_ENV_XSERVER_PID=$!
    _wine_env_wait_for_display Xvfb "$WINE_ENV_ROOT/xvfb.log"
}

# Two monitors side by side: a monitor of 1024x768 and, to its right, one of 800x600, as
# two outputs of one screen in RandR, on Xorg's dummy driver (it needs no hardware). Wine 10
# takes a monitor's place from RandR only: two Xinerama screens (Xephyr's) give it the
# second monitor's work area, but at 0,0 with the first one's size. The dummy driver's
# first output is connected from the start; another one once it is given a mode.
_wine_env_start_two_monitors() {
    local config="$WINE_ENV_ROOT/xorg-monitors.conf" log="$WINE_ENV_ROOT/xorg.log"
    [ -x /usr/lib/xorg/Xorg ] || { echo "wine-env: Xorg is not installed" >&2; return 1; }
    cat >"$config" <<'CONF'
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "card"
    Driver "dummy"
    VideoRam 32768
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5-1000
    VertRefresh 5-200
EndSection
Section "Screen"
    Identifier "screen"
    Device "card"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2048 1024
        Modes "1024x768" "800x600"
    EndSubSection
EndSection
CONF
    rm -f "$WINE_ENV_ROOT/display"
    # The real server, not the wrapper that looks for a console; no configuration of the
    # system's is read.
    /usr/lib/xorg/Xorg -displayfd 3 -config "$config" -configdir "$WINE_ENV_ROOT/no-xorg.conf.d" \
        -logfile "$log" -noreset -nolisten tcp \
        3>"$WINE_ENV_ROOT/display" </dev/null >"$WINE_ENV_ROOT/xorg.out" 2>&1 &
    WINE_ENV_XSERVER_PID=$!
    _wine_env_wait_for_display Xorg "$log" || return 1
    # The last, plain query has the outputs probed again: until then RandR's current state,
    # all that Wine reads, still has the second one disconnected.
    xrandr --addmode DUMMY1 800x600 &&
        xrandr --output DUMMY0 --primary --mode 1024x768 --pos 0x0 \
            --output DUMMY1 --mode 800x600 --pos 1024x0 &&
        xrandr >/dev/null || {
        echo "wine-env: Xorg's dummy driver did not take the second monitor (see $log)" >&2
        return 1
    }
}

# Waits until the X server just started has written its display number, then names it.
_wine_env_wait_for_display() {
    local tries=0
    until [ -s "$WINE_ENV_ROOT/display" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$WINE_ENV_XSERVER_PID" 2>/dev/null; then
            echo "wine-env: $1 did not start (see $2)" >&2
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(tr -d ' \n' <"$WINE_ENV_ROOT/display")"
}

_wine_env_arm_watchdog() {
    echo $$ >"$WINE_ENV_ROOT/watchdog"
    # In its own session, so that a process-group kill of the caller does not take it too.
    ( setsid sh -c '
        armed() { [ "$(cat "$4" 2>/dev/null)" = "$1" ]; }
        while kill -0 "$1" 2>/dev/null && armed "$@"; do sleep 1; done
        armed "$@" || exit 0
        rm -f "$4"
        WINEPREFIX="$2" wineserver -k
        [ -n "$3" ] && case "$(tr "\0" " " </proc/$3/cmdline 2>/dev/null)" in
            Xvfb*|/usr/lib/xorg/Xorg*) kill "$3" ;;
        esac' wine-env-watchdog $$ "$WINEPREFIX" "$WINE_ENV_XSERVER_PID" "$WINE_ENV_ROOT/watchdog" \
        </dev/null >/dev/null 2>&1 & )
}

_wine_env_create_prefix() {
    wineboot -i </dev/null >"$WINE_ENV_ROOT/wineboot.log" 2>&1 || return 1
    # Debian's Wine looks for fonts-wine in the wrong directory; C:\windows\Fonts is
    # always scanned. Without them caption buttons are drawn as letters.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" ||
        echo "wine-env: fonts-wine is not installed" >&2
}

# The prefix's settings, applied again whenever they differ from those last applied, so
# that a prefix kept from an earlier run gets a changed setting too.
_wine_env_apply_settings() {
    local mode=$1 settings="$WINE_ENV_ROOT/settings-$mode.reg"
    {
        echo REGEDIT4
        echo
        # A crash ends the process with a failure instead of waiting in a dialog.
        echo '[HKEY_CURRENT_USER\Software\Wine\WineDbg]'
        echo '"ShowCrashDialog"=dword:00000000'
        echo
        # No debugger at all: with winedbg's backtrace, a crashed process sometimes ends
        # with exit code 0, so a crashing test could pass. Wine still prints the fault.
        echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]'
        echo '"Debugger"="no-debugger.exe"'
        if [ "$mode" = virtual ]; then
            echo
            echo '[HKEY_CURRENT_USER\Software\Wine\Explorer]'
            echo '"Desktop"="Default"'
            echo
            echo '[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]'
            echo '"Default"="800x600"'
        elif [ "$mode" = monitors ]; then
            # Wine's own default, written out, so that a prefix kept with "N" is changed too.
            echo
            echo '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]'
            echo '"UseXRandR"="Y"'
        fi
    } >"$settings"
    cmp -s "$settings" "$WINEPREFIX/applied-settings.reg" && return 0
    wine regedit /S "$settings" </dev/null >/dev/null 2>&1 || return 1
    # -k saves the registry at once; waiting for the server would take seconds.
    wineserver -k </dev/null >/dev/null 2>&1
    cp "$settings" "$WINEPREFIX/applied-settings.reg"
}

# explorer.exe /desktop exits a second after its last client and the next GUI program
# restarts it with that program's stderr; one idle client keeps it for the whole run.
# Built once into the environment's folder, which outlives a run, and again only when
# its source has changed.
_wine_env_keep_desktop_alive() {
    local source="$_wine_env_tools/wine-keepalive.c" kept="$WINE_ENV_ROOT/keepalive"
    if [ ! -f "$kept.exe" ] || ! cmp -s "$source" "$kept.c"; then
        i686-w64-mingw32-gcc -Os -s -static -mwindows -o "$kept-new.exe" "$source" || return 1
        mv -f "$kept-new.exe" "$kept.exe" || return 1
        # The copy of the source last: a build cut short is done again next time.
        cp "$source" "$kept.c" || return 1
    fi
    ( wine "$kept.exe" </dev/null >/dev/null 2>&1 & )
}

# Debian's wineserver keeps its socket in /tmp/wine-XXXXXX, named in the prefix, and
# leaves the directory behind when it exits.
_wine_env_remove_server_dir() {
    local dir
    dir=$(cat "$1/wineserver" 2>/dev/null)
    case "$dir" in wine-??????) rm -rf "/tmp/$dir" ;; esac
}
