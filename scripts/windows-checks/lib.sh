# The shared part of scripts/test-windows and its steps (sourced, never run): paths, the
# verdict, the wine prefixes with their stand-in faces, the virtual display and the helpers
# that find, click and photograph windows on it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
win=$root/build-windows
# The small check programs of tests/windows, in that folder of the Windows build.
check_programs=$win/tests/windows
out=$win/wine-test
linux_cli=$root/build/soramina-cli
cache=${XDG_CACHE_HOME:-$HOME/.cache}/soramina
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

failures=0
failed_checks=()
# Records a failed check by its name.
fail() { failures=$((failures + 1)); failed_checks+=("$1"); }
# Prints one check's verdict; a failure counts under the step's name.
check() { # status description
    if [[ $1 == 0 ]]; then
        echo "  ok: $2"
    else
        echo "  FAILED: $2"
        fail "${current_step:-?}: $2"
    fi
}

# Runs a command with its output in a log; on failure prints the log's tail and returns its
# status.
logged() { # log command...
    local log=$1 status=0
    shift
    "$@" > "$log" 2>&1 || status=$?
    if ((status != 0)); then
        echo "  \"$*\" failed with status $status; the end of $log:" >&2
        tail -n 30 "$log" | sed 's/^/    /' >&2
    fi
    return $status
}

# What the cleanup ends and removes. Every line may fail (a display or server already gone)
# without stopping the others.
temp_dirs=()
started_prefixes=()
cleanup() {
    [[ -n ${xvfb:-} ]] && kill "$xvfb" 2> /dev/null || true
    [[ -n ${cupsd:-} ]] && kill "$cupsd" 2> /dev/null || true
    [[ -n ${cups_instance:-} ]] && rm -f "$cups_instance" || true
    # A small drive of the installer's checks (installer_fault_disk).
    [[ -n ${fault_mount:-} ]] && umount "$fault_mount" || true
    local prefix
    for prefix in "${started_prefixes[@]}"; do
        WINEPREFIX=$prefix wineserver -k 2> /dev/null || true
    done
    ((${#temp_dirs[@]} == 0)) || rm -rf "${temp_dirs[@]}" || true
}

# Ends the wine server of the current prefix and waits for it.
end_wine() { wineserver -k 2> /dev/null || true; wineserver -w 2> /dev/null || true; }

# Stand-ins for the Windows faces the programs ask for (MS Gothic, MS PGothic, MS Mincho,
# MS PMincho): copies of the IPA faces that the Linux build maps them to, renamed, so that both
# builds draw with the same glyphs.
make_standins() {
    standins=$(mktemp -d)
    temp_dirs+=("$standins")
    /usr/bin/python3 - "$standins" <<'PY'
import sys
from fontTools.ttLib import TTFont
faces = {"ipag": ("MS Gothic", "ＭＳ ゴシック"), "ipagp": ("MS PGothic", "ＭＳ Ｐゴシック"),
         "ipam": ("MS Mincho", "ＭＳ 明朝"), "ipamp": ("MS PMincho", "ＭＳ Ｐ明朝")}
for file, (english, japanese) in faces.items():
    folder = "ipafont-gothic" if file.startswith("ipag") else "ipafont-mincho"
    font = TTFont(f"/usr/share/fonts/opentype/{folder}/{file}.ttf")
    names = font["name"]
    names.names = [n for n in names.names if n.nameID not in (1, 3, 4, 6, 16, 17)]
    for name_id, text in ((1, english), (3, english), (4, english), (6, english.replace(" ", ""))):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    names.setName(japanese, 1, 3, 1, 0x411)
    names.setName(japanese, 4, 3, 1, 0x411)
    font.save(f"{sys.argv[1]}/standin-{file}.ttf")
PY
}

# Makes WINEPREFIX the prefix, made when missing, with the stand-in faces; its wine server is
# ended at the end.
use_prefix() { # prefix
    export WINEPREFIX=$1
    started_prefixes+=("$1")
    if [[ ! -f $1/system.reg ]]; then
        echo "  initialising the wine prefix $1"
        wineboot -i > /dev/null 2>&1 || true
        wineserver -w
    fi
    mkdir -p "$1/drive_c/windows/Fonts"
    cp "$standins"/*.ttf "$1/drive_c/windows/Fonts/"
}

# A virtual display of 1920x1080 for the windows of the programs, started once.
start_display() {
    [[ -n ${xvfb:-} ]] && return 0
    exec 3> "$out/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp > /dev/null 2>&1 &
    xvfb=$!
    exec 3>&-
    local _
    for _ in $(seq 50); do [[ -s $out/display ]] && break; sleep 0.1; done
    [[ -s $out/display ]] || { echo "  Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$(cat "$out/display")
}

shot() { import -window root "$out/$1.png"; echo "  screenshot $out/$1.png"; }
# Waits until a window with the title is shown (appear) or no longer shown (go).
wait_window() { # appear|go title seconds
    local _
    for _ in $(seq $(($3 * 5))); do
        if xdotool search --onlyvisible --name "$2" > /dev/null 2>&1; then
            [[ $1 == appear ]] && return 0
        else
            [[ $1 == go ]] && return 0
        fi
        sleep 0.2
    done
    echo "  the window \"$2\" did not $1 within $3 s" >&2
    return 1
}
# Clicks at a point of the window with the title, in its own pixels.
click_in() { # title x y
    local window X Y
    window=$(xdotool search --onlyvisible --name "$1" | head -n1) || true
    # A missing window is told here and found out by the wait that follows every click.
    [[ -n $window ]] || { echo "  no window \"$1\" to click" >&2; return 0; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}
count() { convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:; }
# Ends the viewer with 終了 of the main window, at (1500, 410) of 1920x1080 (see render-main.png);
# false when the window stays or, given its process, the viewer does not end.
end_viewer() { # [pid]
    click_in 戦略指示画面 1500 410
    wait_window go 戦略指示画面 10 || return 1
    [[ -z ${1:-} ]] && return 0
    local _
    for _ in $(seq 40); do
        kill -0 "$1" 2> /dev/null || return 0
        sleep 0.25
    done
    echo "  the viewer did not end at 終了" >&2
    kill "$1" 2> /dev/null || true
    return 1
}
# Splash, then confirmation (Return presses 確 認), then the main window; screenshots with the
# prefix. False when a window does not come.
through_splash() { # screenshot-prefix
    wait_window appear '^ソラミナ$' 30 || return 1
    sleep 0.5
    shot "$1-splash"
    # The splash goes once the confirmation is shown; under wine that first showing takes a moment.
    wait_window appear ご確認 30 && wait_window go '^ソラミナ$' 10 || return 1
    sleep 0.5
    shot "$1-confirmation"
    xdotool key Return
    wait_window appear 戦略指示画面 30 || return 1
    sleep 2
    shot "$1-main"
}

# RMS difference on the 0..255 scale; 999 for pictures of different sizes.
rms() {
    if [[ $(identify -format %wx%h "$1") != "$(identify -format %wx%h "$2")" ]]; then
        echo 999
        return
    fi
    # compare's exit status is 1 for pictures that differ at all.
    { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -E 's/.*\((.*)\)/\1/' \
        | awk '{printf "%.3f", $1 * 255}'
}
# Percent of the pixels that differ by more than 10 %, 100 for pictures of different sizes; the
# differing pixels are drawn red over a pale copy of the first picture into the third file.
# Widget texts are drawn by Windows' font rasteriser under wine and by FreeType on Linux: a glyph
# edge or advance moves by a pixel, which changes well under 1 % of a screen. A missing picture,
# a wrong colour, a moved chart or a larger font is far more.
differing() { # picture picture difference-picture
    if [[ $(identify -format %wx%h "$1") != "$(identify -format %wx%h "$2")" ]]; then
        echo 100
        return
    fi
    local count
    count=$({ compare -metric AE -fuzz 10% -highlight-color red "$1" "$2" "$3" 2>&1 || true; })
    identify -format "%[fx:100 * $count / (w * h)]" "$1" | awk '{printf "%.2f", $1}'
}

# A copy of the demo installation below a Japanese folder name; `driver` names its host data
# directory as the system sees it, in CP932 with CR LF.
make_installation() { # installation-folder driver-path
    mkdir -p "$(dirname "$1")"
    cp -r "$root/build/demo" "$1"
    printf '%s\r\n' "$2" | iconv -f UTF-8 -t CP932 > "$1/driver"
}
