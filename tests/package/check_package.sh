#!/usr/bin/env bash
# One check of the Debian package: check_package.sh CHECK BUILD_DIR OUT_DIR
#   build          makes the package with scripts/package in BUILD_DIR-package, unpacks it into
#                  OUT_DIR/root
#   reproducible   makes it again in BUILD_DIR-package-again: the two .deb files are the same
#                  bytes (diffoscope shows what differs)
#   hardening      hardening-check passes for the two programs (but control-flow protection:
#                  Debian 12's C start files carry no CET mark, so no program of it can)
#   lintian        no tag at all, down to the pedantic and experimental ones, but those the
#                  package's own overrides name (an override that matches nothing is a tag too)
#   duplicates     no two files of the package hold the same bytes
#   manuals        each manual page renders without a warning of man, has a SYNOPSIS and no
#                  backquote left from plain text
#   icons          each picture of the icon theme has its folder's size; the scalable one,
#                  drawn by librsvg as desktops draw it, matches the 256-pixel picture
#   desktop-entry  desktop-file-validate on the menu entry
#   metainfo       appstreamcli validate --no-net on the AppStream file
#   file-list      the package holds exactly the files of file_list.txt beside this script and
#                  the program directory's files (SORAMINA_PROGRAM_FILES) in program/, with a
#                  relative link to each in demo/
#   cli-series     the unpacked soramina-cli on the unpacked demo prints the same series and
#                  advice as the build tree's on build/demo; the demo's driver names the
#                  installed host data
#   start          the unpacked viewer prints its help and version without a display; started
#                  in a folder without `driver` on an empty XDG_DATA_HOME it makes the program
#                  directory and runs in it; a second start keeps a changed advice text and
#                  copies a deleted picture again; --demo runs on a per-user copy of the demo,
#                  whose program files are plain copies; started in a folder with `driver` it
#                  stays there
set -euo pipefail
check=$1
build=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
root=$out/root
# The package trees sit beside the build tree, at its depth, so that the compiler cache serves
# them the build tree's objects.
tree=$build-package
tree_again=$build-package-again
deb() {
    local found=("${1:-$tree}"/soramina_*.deb)
    echo "${found[0]}"
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case $check in
build)
    rm -rf "$out" "$tree"/*.deb
    mkdir -p "$out"
    "$source_root/scripts/package" "$tree" >"$out/package.log" 2>&1 \
        || { cat "$out/package.log"; fail "scripts/package"; }
    dpkg-deb -x "$(deb)" "$root"
    ;;
reproducible)
    rm -f "$tree_again"/*.deb
    "$source_root/scripts/package" "$tree_again" >"$out/package-again.log" 2>&1 \
        || { cat "$out/package-again.log"; fail "scripts/package"; }
    if ! cmp "$(deb)" "$(deb "$tree_again")"; then
        diffoscope --text - "$(deb)" "$(deb "$tree_again")" || true
        fail "two builds of one commit differ"
    fi
    ;;
hardening)
    for program in usr/bin/soramina usr/bin/soramina-cli; do
        hardening-check --nocfprotection "$root/$program" || fail "$program"
    done
    ;;
lintian)
    lintian --display-info --display-experimental --pedantic \
        --fail-on error,warning,info,pedantic,experimental "$(deb)"
    ;;
duplicates)
    # Links are not counted: one file named twice is shipped once.
    copies=$(cd "$root" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum \
        | LC_ALL=C sort -s -k1,1 | uniq -w64 --all-repeated=separate)
    [[ -z $copies ]] || fail "files shipped twice:"$'\n'"$copies"
    ;;
manuals)
    for page in "$root"/usr/share/man/man1/*.1.gz; do
        warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [[ -z $warnings ]] || fail "$page: $warnings"
        text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
        grep -q '^SYNOPSIS$' <<<"$text" || fail "$page has no SYNOPSIS"
        ! grep -n '`' <<<"$text" || fail "$page shows backquotes"
    done
    ;;
icons)
    theme=$root/usr/share/icons/hicolor
    for picture in "$theme"/*x*/apps/jp.soramina.Viewer.png; do
        size=$(basename "$(dirname "$(dirname "$picture")")")
        [[ $(identify -format '%wx%h' "$picture") == "$size" ]] || fail "$picture is not $size"
    done
    rsvg-convert --width 256 --height 256 "$theme/scalable/apps/jp.soramina.Viewer.svg" \
        -o "$out/scalable-256.png" || fail "the scalable icon"
    # Root mean square difference, 0 to 1; the two differ only in anti-aliasing and the shadow's
    # blur. compare ends with status 1 on pictures that differ at all.
    metric=$(compare -metric RMSE "$theme/256x256/apps/jp.soramina.Viewer.png" \
        "$out/scalable-256.png" null: 2>&1) || true
    difference=$(sed -n 's/.*(\(.*\))$/\1/p' <<<"$metric")
    awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.03) }' \
        || fail "the scalable icon differs from the 256-pixel picture: $difference"
    ;;
desktop-entry)
    desktop-file-validate "$root/usr/share/applications/jp.soramina.Viewer.desktop"
    ;;
metainfo)
    appstreamcli validate --no-net "$root/usr/share/metainfo/jp.soramina.Viewer.metainfo.xml"
    ;;
file-list)
    expected() {
        cat "$here/file_list.txt"
        for name in $SORAMINA_PROGRAM_FILES; do
            printf './usr/share/soramina/program/%s\n' "$name"
            printf './usr/share/soramina/demo/%s -> ../program/%s\n' "$name" "$name"
        done
    }
    # Links with their targets.
    diff -u <(expected | LC_ALL=C sort) <(dpkg-deb -c "$(deb)" \
        | awk '$1 ~ /^l/ {print $6, $7, $8} $1 ~ /^-/ {print $6}' | LC_ALL=C sort)
    ;;
cli-series)
    demo=$root/usr/share/soramina/demo
    "$root/usr/bin/soramina-cli" --install-dir "$demo" --data-dir "$demo/hostdata/" series \
        >"$out/series-unpacked.csv"
    "$build/soramina-cli" --install-dir "$build/demo" series >"$out/series-build.csv"
    cmp "$out/series-build.csv" "$out/series-unpacked.csv" || fail "series differ"
    # The advice texts, read through the demo's links.
    "$root/usr/bin/soramina-cli" --install-dir "$demo" --data-dir "$demo/hostdata/" advice \
        >"$out/advice-unpacked.txt"
    "$build/soramina-cli" --install-dir "$build/demo" advice >"$out/advice-build.txt"
    cmp "$out/advice-build.txt" "$out/advice-unpacked.txt" || fail "advice differs"
    cmp <(printf '/usr/share/soramina/demo/hostdata/\r\n') "$demo/driver" \
        || fail "the installed demo's driver"
    ;;
start)
    viewer=$root/usr/bin/soramina
    [[ $(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$viewer" --version) == "soramina 1.0" ]] \
        || fail "--version"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$viewer" --help | grep -q '^Usage: soramina \[--demo\]$' \
        || fail "--help"
    home=$(mktemp -d)
    pid=
    trap 'if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$home"' EXIT
    export HOME=$home XDG_DATA_HOME=$home/data
    mkdir "$home/elsewhere"
    # Starts the viewer in a folder, waits until it runs in the expected directory (it prepares
    # that first), then ends it.
    start() {
        local from=$1 dir=$2
        shift 2
        (cd "$from" && exec "$viewer" "$@") &
        pid=$!
        for _ in $(seq 100); do
            [[ $(readlink "/proc/$pid/cwd" 2>/dev/null) == "$dir" ]] && break
            kill -0 "$pid" 2>/dev/null || fail "the viewer ended"
            sleep 0.1
        done
        [[ $(readlink "/proc/$pid/cwd") == "$dir" ]] || fail "the viewer runs in $(readlink "/proc/$pid/cwd")"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        pid=
    }
    program=$XDG_DATA_HOME/soramina
    start "$home/elsewhere" "$program"
    for name in $SORAMINA_PROGRAM_FILES; do
        cmp "$root/usr/share/soramina/program/$name" "$program/$name"
    done
    # Relative to the program directory, where the viewer runs.
    cmp <(printf './\r\n') "$program/driver" || fail "driver"

    printf 'my own advice\r\n' >"$program/OTG_KISU.TXT"
    rm "$program/startup3.jpg"
    start "$home" "$program"
    cmp <(printf 'my own advice\r\n') "$program/OTG_KISU.TXT" || fail "a changed advice text was replaced"
    cmp "$root/usr/share/soramina/program/startup3.jpg" "$program/startup3.jpg" || fail "a deleted picture"

    demo=$XDG_DATA_HOME/soramina-demo
    start "$home" "$demo" --demo
    cmp "$root/usr/share/soramina/demo/hostdata/w/1/w1004" "$demo/hostdata/w/1/w1004"
    # The installed demo's links to the program files become plain copies of them.
    for name in $SORAMINA_PROGRAM_FILES; do
        [[ -f $demo/$name && ! -L $demo/$name ]] || fail "the demo copy's $name is no plain file"
        cmp "$root/usr/share/soramina/program/$name" "$demo/$name"
    done
    cmp <(printf 'hostdata/\r\n') "$demo/driver" || fail "the demo copy's driver"

    # A folder with `driver` is a program directory of its own: the viewer stays there.
    start "$demo" "$demo"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
