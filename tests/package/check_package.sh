#!/usr/bin/env bash
# One check of the Debian package: check_package.sh CHECK BUILD_DIR OUT_DIR
#   build          makes the package with scripts/package in OUT_DIR/tree, unpacks it into
#                  OUT_DIR/root
#   reproducible   makes it again in OUT_DIR/tree-again: the two .deb files are the same bytes
#                  (diffoscope shows what differs)
#   hardening      hardening-check passes for the three programs
#   lintian        no error and no warning
#   desktop-entry  desktop-file-validate on the menu entry
#   metainfo       appstreamcli validate --no-net on the AppStream file
#   file-list      the package holds exactly the files of file_list.txt beside this script and
#                  the program directory's files (SORAMINA_PROGRAM_FILES) in program/ and demo/
#   cli-series     the unpacked soramina-cli on the unpacked demo prints the same series as the
#                  build tree's on build/demo; the demo's driver names the installed host data
#   launcher       the unpacked launcher on an empty XDG_DATA_HOME makes the program directory
#                  and starts the viewer in it; a second start keeps a changed advice text;
#                  --demo starts the viewer on a per-user copy of the demo
set -euo pipefail
check=$1
build=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
root=$out/root
deb() {
    local found=("${1:-$out/tree}"/soramina_*.deb)
    echo "${found[0]}"
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case $check in
build)
    rm -rf "$out/root" "$out"/tree/*.deb
    mkdir -p "$out"
    "$source_root/scripts/package" "$out/tree" >"$out/package.log" 2>&1 \
        || { cat "$out/package.log"; fail "scripts/package"; }
    dpkg-deb -x "$(deb)" "$root"
    ;;
reproducible)
    rm -f "$out"/tree-again/*.deb
    "$source_root/scripts/package" "$out/tree-again" >"$out/package-again.log" 2>&1 \
        || { cat "$out/package-again.log"; fail "scripts/package"; }
    if ! cmp "$(deb)" "$(deb "$out/tree-again")"; then
        diffoscope --text - "$(deb)" "$(deb "$out/tree-again")" || true
        fail "two builds of one commit differ"
    fi
    ;;
hardening)
    for program in usr/bin/soramina usr/bin/soramina-cli usr/libexec/soramina/soramina-launcher; do
        hardening-check "$root/$program" || fail "$program"
    done
    ;;
lintian)
    lintian --fail-on error,warning "$(deb)"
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
            printf './usr/share/soramina/%s/%s\n' program "$name" demo "$name"
        done
    }
    diff -u <(expected | LC_ALL=C sort) <(dpkg-deb -c "$(deb)" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
    ;;
cli-series)
    demo=$root/usr/share/soramina/demo
    "$root/usr/bin/soramina-cli" --install-dir "$demo" --data-dir "$demo/hostdata/" series \
        >"$out/series-unpacked.csv"
    "$build/soramina-cli" --install-dir "$build/demo" series >"$out/series-build.csv"
    cmp "$out/series-build.csv" "$out/series-unpacked.csv" || fail "series differ"
    cmp <(printf '/usr/share/soramina/demo/hostdata/\r\n') "$demo/driver" \
        || fail "the installed demo's driver"
    ;;
launcher)
    home=$(mktemp -d)
    pid=
    trap 'if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$home"' EXIT
    export HOME=$home XDG_DATA_HOME=$home/data
    viewer=$(realpath "$root/usr/bin/soramina")
    # Starts the launcher, waits until it has become the viewer (same process) and checks the
    # viewer's working directory, then ends it.
    start() {
        local dir=$1
        shift
        "$root/usr/libexec/soramina/soramina-launcher" "$@" &
        pid=$!
        for _ in $(seq 100); do
            [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == "$viewer" ]] && break
            kill -0 "$pid" 2>/dev/null || fail "the launcher ended without starting the viewer"
            sleep 0.1
        done
        [[ $(readlink "/proc/$pid/exe") == "$viewer" ]] || fail "the viewer was not started"
        [[ $(readlink "/proc/$pid/cwd") == "$dir" ]] || fail "the viewer runs in $(readlink "/proc/$pid/cwd")"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        pid=
    }
    program=$XDG_DATA_HOME/soramina
    start "$program"
    for name in $SORAMINA_PROGRAM_FILES; do
        cmp "$root/usr/share/soramina/program/$name" "$program/$name"
    done
    cmp <(printf '%s/\r\n' "$program") "$program/driver" || fail "driver"

    printf 'my own advice\r\n' >"$program/OTG_KISU.TXT"
    start "$program"
    cmp <(printf 'my own advice\r\n') "$program/OTG_KISU.TXT" || fail "a changed advice text was replaced"

    demo=$XDG_DATA_HOME/soramina-demo
    start "$demo" --demo
    cmp "$root/usr/share/soramina/demo/hostdata/w/1/w1004" "$demo/hostdata/w/1/w1004"
    cmp <(printf '%s/hostdata/\r\n' "$demo") "$demo/driver" || fail "the demo copy's driver"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
