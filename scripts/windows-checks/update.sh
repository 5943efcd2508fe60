# The update check: the viewer under wine at its main screen while a host closes a week. The
# host data of the viewer's installation is rewritten as a host does it (a new file renamed over
# each name), one week later than the demo: the 300-week window moved on by one, a new last
# week. The main window must come to show the Linux build's picture of the new data; before the
# update it showed the old one. F5 reads the files at once: a price file cut short gives F5's
# message box naming the file while the window keeps the week it shows, and a second week's
# files then reach the window after F5. Sourced by scripts/test-windows.

# A host's week close: the date file and every price file of the host data folder `from` moved
# on by `weeks` weeks into the new folder `to`. Each week the oldest line and record go and a new
# last week comes, its close `step` times the close before; in the demo's formats (yyMMdd dates
# with CR LF; 26-byte little-endian records: open, high, low, close, volume, split).
update_later_weeks() { # from to weeks step
    rm -rf "$2"
    cp -r "$1" "$2"
    /usr/bin/python3 - "$@" <<'PY'
import datetime, pathlib, struct, sys
source, target, weeks, step = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
lines = (source / "date.wek").read_bytes().split(b"\r\n")
while lines and not lines[-1].strip():
    lines.pop()
last = datetime.datetime.strptime(lines[-1].decode(), "%y%m%d").date()
for _ in range(weeks):
    last += datetime.timedelta(days=7)
    lines = lines[1:] + [last.strftime("%y%m%d").encode()]
(target / "date.wek").write_bytes(b"\r\n".join(lines) + b"\r\n")
layout = struct.Struct("<ffffdh")
for prices in sorted((source / "w").rglob("*")):
    if not prices.is_file():
        continue
    data = prices.read_bytes()
    assert len(data) % layout.size == 0, prices
    for _ in range(weeks):
        *_, close, volume, _split = layout.unpack(data[-layout.size:])
        new = close * step
        data = data[layout.size:] + layout.pack(close, max(close, new) * 1.01,
                                                min(close, new) * 0.99, new, volume, 0)
    (target / prices.relative_to(source)).write_bytes(data)
PY
}

# Writes the files of the host data folder `from` over those of `to` as a host does, each into
# a new file renamed over the name; with `age`, each file's modification time is set that many
# seconds back (as a copy that keeps the times gives it).
update_host_write() { # from to [age]
    /usr/bin/python3 - "$@" <<'PY'
import os, pathlib, sys, time
source, target = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
age = float(sys.argv[3]) if len(sys.argv) > 3 else None
for new in sorted(p for p in source.rglob("*") if p.is_file() and p.name.upper() != "COMTYPE.TBL"):
    old = target / new.relative_to(source)
    temporary = old.with_name(old.name + ".new")
    temporary.write_bytes(new.read_bytes())
    if age is not None:
        os.utime(temporary, (time.time() - age, time.time() - age))
    os.replace(temporary, old)
PY
}

# Cuts the file to `bytes` bytes in place; its modification time and those of the other files
# given are set `age` seconds back.
update_cut() { # file bytes age [file...]
    local file=$1 age=$3
    truncate -s "$2" "$file"
    shift 3
    touch -d "@$(($(date +%s) - age))" "$file" "$@"
}

# The Linux build's main screen of an installation of the demo with the host data folder, and
# the readout of its last week.
update_reference() { # name hostdata
    local installation=$out/linux/更新-$1
    rm -rf "$installation"
    make_installation "$installation" "$installation/hostdata/"
    rm -rf "$installation/hostdata"
    cp -r "$2" "$installation/hostdata"
    (cd "$installation" && "$linux_cli" render --screen main --out "$out/linux/update-$1.png") > /dev/null
    (cd "$installation" && "$linux_cli" readout) | tr -s ' ' || true
}

# A figure of the Linux pictures, worked out once (they stay as they are during the step), in
# $known.
declare -A update_figures=()
update_known() { # key command...
    local key=$1
    shift
    [[ -n ${update_figures[$key]:-} ]] || update_figures[$key]=$("$@")
    known=${update_figures[$key]}
}

# The main window's colours, as the screens check counts them.
update_colours=('#FFAD9C' '#EFE78C' '#BDEFF7' '#000080' '#FF00FF')

# The colour of the viewer's focus frame (the two outermost pixels of the box that has the
# keyboard focus); the Linux pictures have none.
update_focus_colour='#0000A0'

# Whether the picture shows the reference rather than the other picture: the screens check's
# thresholds against the reference (the bands, the index line and the cursor each within 1 % of
# their pixel count there, under 3 % of all pixels different), and nearer to it than to the
# other by at least half of what tells the two apart. A focus frame in the picture (the chart
# has the focus after a message box) is drawn at the same pixels into both Linux pictures first.
# Prints the figures.
update_shows() { # picture reference other
    local colour pixels expected status=0 to_reference to_other between line='' known
    local reference=$2 other=$3 framed=0
    update_known "$2 $3" differing "$2" "$3" null:
    between=$known
    if [[ $(count "$1" "$update_focus_colour") != 0 ]]; then
        framed=1
        convert "$1" -fill black +opaque "$update_focus_colour" -fill white -opaque "$update_focus_colour" \
            "$1.focus.png"
        reference=$1.reference.png
        other=$1.other.png
        convert "$2" \( +clone -fill "$update_focus_colour" -colorize 100 \) "$1.focus.png" -composite "$reference"
        convert "$3" \( +clone -fill "$update_focus_colour" -colorize 100 \) "$1.focus.png" -composite "$other"
    fi
    for colour in "${update_colours[@]}"; do
        pixels=$(count "$1" "$colour")
        if ((framed)); then
            expected=$(count "$reference" "$colour")
        else
            update_known "$2 $colour" count "$2" "$colour"
            expected=$known
        fi
        awk -v a="$pixels" -v b="$expected" 'BEGIN { exit !(b > 0 && (a - b) ^ 2 < (b / 100) ^ 2) }' \
            || status=1
        line+=" $colour $pixels/$expected"
    done
    to_reference=$(differing "$reference" "$1" "$1.diff.png")
    to_other=$(differing "$other" "$1" null:)
    awk -v r="$to_reference" -v o="$to_other" -v b="$between" \
        'BEGIN { exit !(r < 3 && o - r > b / 2) }' || status=1
    ((framed)) && line+=" (focus frame drawn into the Linux pictures)"
    echo "    $(basename "$1"): ${to_reference} % of pixels differ from $(basename "$2"), ${to_other} % from $(basename "$3") (they differ in ${between} %);${line}"
    return $status
}

# Photographs the window until it shows the reference (update_shows); false at the deadline.
update_wait_for() { # window name reference other seconds
    local deadline=$((SECONDS + $5)) picture=$out/$2.png
    while ((SECONDS < deadline)); do
        import -window "$1" "$picture" 2> /dev/null \
            && update_shows "$picture" "$3" "$4" > "$out/$2.txt" && { cat "$out/$2.txt"; return 0; }
        sleep 1
    done
    cat "$out/$2.txt" 2> /dev/null || true
    echo "  the main window did not show $(basename "$3") within $5 s"
    return 1
}

# Presses the key in the window, giving it the keyboard focus first only when it is elsewhere.
update_key() { # window key
    [[ $(xdotool getwindowfocus 2> /dev/null) == "$1" ]] \
        || timeout 10 xdotool windowfocus --sync "$1" 2> /dev/null || true
    xdotool key "$2"
}

step_update() {
    local installation=$out/wine/更新導入先 viewer window status
    start_display || { fail "update: no display"; return 0; }
    use_prefix "$cache/wine"
    rm -rf "$installation"
    make_installation "$installation" "$(winepath -w "$installation")\\hostdata\\"
    # The demo, one week later (up 8 %), two weeks later (down 10 % from there), and their
    # pictures on Linux.
    update_later_weeks "$root/build/demo/hostdata" "$out/linux/hostdata-week1" 1 1.08
    update_later_weeks "$out/linux/hostdata-week1" "$out/linux/hostdata-week2" 1 0.90
    local name last
    for name in demo week1 week2; do
        if [[ $name == demo ]]; then
            last=$(update_reference "$name" "$root/build/demo/hostdata")
        else
            last=$(update_reference "$name" "$out/linux/hostdata-$name")
        fi
        echo "  $name (update-$name.png): $last"
        [[ -s $out/linux/update-$name.png ]] \
            || { check 1 "the Linux build's picture of the main screen ($name)"; return 0; }
    done
    local demo=$out/linux/update-demo.png week1=$out/linux/update-week1.png week2=$out/linux/update-week2.png
    end_wine
    (cd "$installation" && exec wine "$win/soramina.exe") < /dev/null > "$out/viewer-update.log" 2>&1 &
    viewer=$!
    if ! through_splash update; then
        kill "$viewer" 2> /dev/null || true
        end_wine
        check 1 "the viewer reaches its main screen for the update"
        return 0
    fi
    window=$(xdotool search --onlyvisible --name 戦略指示画面 | head -n1)

    status=0
    echo "  before the update:"
    update_wait_for "$window" update-before "$demo" "$week1" 60 || status=1
    update_host_write "$out/linux/hostdata-week1" "$installation/hostdata"
    echo "  the host closes a week (each file renamed over):"
    update_wait_for "$window" update-week1 "$week1" "$demo" 120 || status=1
    check $status "a host's week close while soramina.exe runs reaches the main screen (update-before.png, update-week1.png against the Linux pictures)"

    # F5 reads at once: with a price file cut short (half its records and a part; both files
    # dated ten minutes back, so that F5 does not take them for a host still writing) it names
    # the file in its message box, which only F5 gives, and the window keeps the week it shows.
    # The whole second week after it reaches the window.
    local prices=$installation/hostdata/w/1/w1004 box text
    status=1
    update_cut "$prices" $(($(stat -c %s "$prices") / 2 + 13)) 600 "$installation/hostdata/date.wek"
    update_key "$window" F5
    if wait_window appear エラーメッセージ 30; then
        sleep 1
        box=$(xdotool search --onlyvisible --name エラーメッセージ | head -n1) || true
        import -window "$box" "$out/update-f5-cut.png"
        convert "$out/update-f5-cut.png" -resize 300% -colorspace Gray "$out/update-f5-cut-ocr.png"
        text=$(tesseract "$out/update-f5-cut-ocr.png" - -l jpn+eng 2> /dev/null | tr -d ' \n') || true
        printf '%s\n' "$text" > "$out/update-f5-cut.txt"
        echo "  F5's message reads: $text"
        update_key "$box" Return
        wait_window go エラーメッセージ 10 && status=0
    fi
    echo "  after F5 with the price file cut short:"
    update_wait_for "$window" update-f5-kept "$week1" "$demo" 60 || status=1
    check $status "F5 with the price file cut short: its message box (update-f5-cut.png), and the window keeps the week it shows"

    status=0
    update_host_write "$out/linux/hostdata-week2" "$installation/hostdata" 600
    update_key "$window" F5
    echo "  the next week written, then F5:"
    update_wait_for "$window" update-week2 "$week2" "$week1" 120 || status=1
    check $status "the next week's files, then F5: the window shows them (update-week2.png)"

    end_viewer "$viewer" || check 1 "the viewer ends at 終了 after the updates"
    end_wine
}
