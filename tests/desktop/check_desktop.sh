#!/usr/bin/env bash
# The viewer of a build on the build's demo installation under a virtual X display of its own,
# as a desktop sees it: every window's class (WM_CLASS matches the menu entry's StartupWMClass),
# icon (_NET_WM_ICON) and title (WM_NAME reads as _NET_WM_NAME does, with the viewer in the C
# locale), read with xprop, and a screen reader's walk over AT-SPI (atspi_walk.py beside this
# script) in a D-Bus session of its own, after which the viewer has warned of no accessibility
# event that its bridge had to drop; then, on a copy of the demo without COMTYPE.TBL, the locate
# screen's file dialog over AT-SPI (atspi_file_dialog.py); last, on a copy of the demo whose date
# and price files a host rewrites week by week (host_writer.py), the main screen over AT-SPI: its
# notice, readout and chart description, looked at several times a second, each read as one whole
# week's, every week once written shown, and F5 on a cut price file gives its one line
# (atspi_update.py).
# Usage: check_desktop.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
# -noreset: the server would reset when the first viewer leaves, refusing the second viewer and
# xdotool while it does.
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$work/display")
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

wm_class=$(sed -n 's/^StartupWMClass=//p' "$source/packaging/linux/jp.soramina.Viewer.desktop")
cd "$build/demo"
dbus-run-session -- bash -c '
    set -euo pipefail
    wm_class=$3
    # The C locale, where Xlib would write a Japanese title into WM_NAME as Latin-1.
    env -u LC_ALL -u LC_CTYPE -u LANGUAGE LANG=C "$1/soramina" 2>"$4" &
    viewer=$!
    trap "kill $viewer 2>/dev/null || true" EXIT
    # Class and icon of every window the viewer shows.
    check_windows() {
        local window class icons name net_name
        for window in $(xdotool search --onlyvisible --pid "$viewer"); do
            class=$(xprop -id "$window" WM_CLASS)
            icons=$(xprop -id "$window" _NET_WM_ICON | grep -c "Icon (" || true)
            # xprop decodes WM_NAME by its own locale, which can hold every character.
            name=$(LC_ALL=C.UTF-8 xprop -id "$window" WM_NAME | sed "s/^[^=]*= //")
            net_name=$(LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME | sed "s/^[^=]*= //")
            echo "window $window: $class, $icons icon sizes, WM_NAME $name"
            if [[ $name != "$net_name" ]]; then
                echo "window $window: WM_NAME $name is not _NET_WM_NAME $net_name" >&2
                exit 1
            fi
            if [[ $class != "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ]]; then
                echo "window $window: not of the class $wm_class" >&2
                exit 1
            fi
            if [[ $icons -eq 0 ]]; then
                echo "window $window: no icon" >&2
                exit 1
            fi
        done
    }
    # The splash, then the confirmation screen.
    timeout 30 xdotool search --sync --onlyvisible --name "ご確認" >/dev/null
    check_windows
    # The Debian python, which has the AT-SPI binding.
    /usr/bin/python3 "$2/atspi_walk.py"
    # The walk ends on the tactics screen.
    check_windows
    if grep "no ValueInterface" "$4" >&2; then
        echo "the viewer announced a value change of an object without a value" >&2
        exit 1
    fi
' walk "$build" "$here" "$wm_class" "$work/viewer.log"

# The locate screen's file dialog, as a screen reader hears it: the viewer again, on a copy of the
# demo whose driver names a data folder without COMTYPE.TBL.
cp -r "$build/demo" "$work/no-host"
mkdir "$work/no-host/empty"
printf '%s\r\n' "$work/no-host/empty/" >"$work/no-host/driver"
cd "$work/no-host"
dbus-run-session -- bash -c '
    set -euo pipefail
    env -u LC_ALL -u LC_CTYPE -u LANGUAGE LANG=C "$1/soramina" 2>"$3" &
    viewer=$!
    trap "kill $viewer 2>/dev/null || true" EXIT
    # The reader starts once the locate screen shows, as the walk above once the confirmation
    # screen does.
    timeout 30 xdotool search --sync --onlyvisible --name "ﾀﾞｲｱﾛｸﾞを表示するｻﾝﾌﾟﾙ" >/dev/null
    /usr/bin/python3 "$2/atspi_file_dialog.py"
' locate "$build" "$here" "$work/locate.log"

# The host's weekly update reaching the running viewer, as a screen reader hears it: the viewer
# again, on a copy of the demo whose driver names the copy's data folder, which the host rewrites.
cp -r "$build/demo" "$work/update"
printf '%s\r\n' "$work/update/hostdata/" >"$work/update/driver"
mkdir "$work/weeks"
cd "$work/update"
dbus-run-session -- bash -c '
    set -euo pipefail
    env -u LC_ALL -u LC_CTYPE -u LANGUAGE LANG=C "$1/soramina" 2>"$3" &
    viewer=$!
    trap "kill $viewer 2>/dev/null || true" EXIT
    timeout 30 xdotool search --sync --onlyvisible --name "ご確認" >/dev/null
    /usr/bin/python3 "$2/atspi_update.py" "$1/soramina-cli" "$4"
    if ! kill -0 "$viewer" 2>/dev/null; then
        echo "the viewer ended while the host wrote its update" >&2
        exit 1
    fi
' update "$build" "$here" "$work/update.log" "$work/weeks"
if [[ -s $work/update.log ]]; then
    echo "the viewer wrote while the host wrote its update:" >&2
    cat "$work/update.log" >&2
    exit 1
fi
echo "desktop check: class, icon, screen-reader walk, file dialog and host update as expected"
