# The CLI comparison: every soramina-cli command under wine against the Linux build on a copy of
# the demo installation whose `driver` holds its wine path (Z:\...\hostdata\ in CP932 with
# CR LF, below a Japanese folder name): texts byte for byte after CR LF -> LF, PNGs and PDF page
# pictures by the share of pixels that differ, PDFs also by page count and text. Then the same
# data below a host path of over 300 characters, an output name of 250 characters, the
# replacement of `driver` and the making of
# folders on Windows itself (driver_write_check.exe), and CP932 against the Linux build's table
# and against pairs of Microsoft's published table. Sourced by scripts/test-windows.

# name | arguments (run in the installation's folder, the default program directory)
cli_commands=$(cat <<'LIST'
help|--help
info|info
bars|bars
series|series
components|components
components-weekly|components --weekly
components-weekly-last-week|components --weekly --last-week
advice|advice
advice-last-week|advice --last-week
advice-week-250|advice --week 250
components-weekly-week-250|components --weekly --week 250
history|history
readout|readout
readout-bar-200|readout --bar 200
readout-bar-0|readout --bar 0
bars-1001|--index-code 1001 bars
series-1001|--index-code 1001 series
error-unknown-command|nosuch
error-bad-option|readout --bar
render-main|render --screen main --out render-main.png
render-main-smoothed|render --screen main --smoothed --out render-main-smoothed.png
render-main-1280|render --screen main --screen-size 1280x720 --out render-main-1280.png
render-tactics|render --screen tactics --out render-tactics.png
render-tactics-last-week|render --screen tactics --last-week --out render-tactics-last-week.png
render-trend|render --screen trend --out render-trend.png
render-trend-mode1|render --screen trend --mode 1 --out render-trend-mode1.png
render-trend-mode2|render --screen trend --mode 2 --out render-trend-mode2.png
render-trend-mode3|render --screen trend --mode 3 --out render-trend-mode3.png
print-main|print --page main --pdf print-main.pdf
print-main-smoothed|print --page main --smoothed --pdf print-main-smoothed.pdf
print-trend|print --page trend --pdf print-trend.pdf
LIST
)

# Runs soramina-cli of one system in an installation folder; its standard output and error
# (with the exit status) go to files named after the run.
cli_run() { # system installation-folder name arguments...
    local system=$1 dir=$2 name=$3 status=0
    shift 3
    if [[ $system == linux ]]; then
        (cd "$dir" && "$linux_cli" "$@" < /dev/null > "$out/$system/$name.out" \
            2> "$out/$system/$name.err") || status=$?
    else
        (cd "$dir" && wine "$win/soramina-cli.exe" "$@" < /dev/null > "$out/$system/$name.out" \
            2> "$out/$system/$name.err") || status=$?
        sed -i 's/\r$//' "$out/$system/$name.out" "$out/$system/$name.err"
    fi
    echo "exit status $status" >> "$out/$system/$name.err"
}

# `info` and `render` name paths, each in its system's form: the installation folder is replaced
# and, under wine, the separator "\" of those paths turned into "/" (in place of the files).
cli_normalise() { # system file
    if [[ $1 == linux ]]; then
        perl -i -pe 's/\Q$ENV{linux_dir}\E/<installation>/g' "$2"
    else
        perl -i -pe 's/\Q$ENV{wine_path}\E/<installation>/g and s{\\}{/}g' "$2"
    fi
}

cli_compare_commands() {
    local name arguments args verdict file base texts=0
    cli_pictures=()
    echo "  command                      verdict"
    while IFS='|' read -r name arguments; do
        read -ra args <<< "$arguments"
        cli_run linux "$linux_dir" "$name" "${args[@]}"
        cli_run wine "$wine_dir" "$name" "${args[@]}"
        verdict=identical
        if ! cmp -s "$out/linux/$name.out" "$out/wine/$name.out"; then
            cli_normalise linux "$out/linux/$name.out"
            cli_normalise wine "$out/wine/$name.out"
            verdict="identical in the paths' own form"
            cmp -s "$out/linux/$name.out" "$out/wine/$name.out" || verdict=DIFFERENT
        fi
        cmp -s "$out/linux/$name.err" "$out/wine/$name.err" \
            || verdict="DIFFERENT (standard error or exit status)"
        [[ $verdict == identical* ]] || fail "command $name"
        texts=$((texts + 1))
        printf '  %-28s %s\n' "$name" "$verdict"
        for file in "$linux_dir"/*.png "$linux_dir"/*.pdf; do
            [[ -f $file ]] || continue
            base=$(basename "$file")
            mv "$file" "$out/linux/$base"
            mv "$wine_dir/$base" "$out/wine/$base" 2> /dev/null || true
            cli_pictures+=("$base")
        done
    done <<< "$cli_commands"
    echo "  $texts command runs compared"
}

cli_compare_pictures() {
    local base a b share verdict pages_a pages_b text
    echo "  pictures (share of differing pixels; differences in build-windows/wine-test/*-diff.png)"
    for base in "${cli_pictures[@]}"; do
        a=$out/linux/$base b=$out/wine/$base
        if [[ ! -f $b ]]; then
            printf '  %-34s MISSING under wine\n' "$base"
            fail "picture $base"
        elif [[ $base == *.png ]]; then
            share=$(differing "$a" "$b" "$out/${base%.png}-diff.png")
            verdict=ok
            awk -v v="$share" 'BEGIN { exit !(v < 1) }' || { verdict=OVER; fail "picture $base"; }
            printf '  %-34s %5s %% of pixels differ (RMS %s)  %s\n' "$base" "$share" \
                "$(rms "$a" "$b")" "$verdict"
        else
            pages_a=$(pdfinfo "$a" | awk '/^Pages:/ {print $2}')
            pages_b=$(pdfinfo "$b" | awk '/^Pages:/ {print $2}')
            text=identical
            cmp -s <(pdftotext -layout "$a" -) <(pdftotext -layout "$b" -) || text=DIFFERENT
            # The page pictures as the PNGs: under 1 % of the pixels may differ.
            pdftoppm -r 100 -png -singlefile "$a" "${a%.pdf}-page"
            pdftoppm -r 100 -png -singlefile "$b" "${b%.pdf}-page"
            share=$(differing "${a%.pdf}-page.png" "${b%.pdf}-page.png" \
                "$out/${base%.pdf}-page-diff.png")
            verdict=ok
            [[ $pages_a == "$pages_b" && $text == identical ]] || verdict=DIFFERENT
            awk -v v="$share" 'BEGIN { exit !(v < 1) }' || verdict=OVER
            [[ $verdict == ok ]] || fail "printed page $base"
            printf '  %-34s pages %s/%s, text %s, page at 100 dpi: %s %% of pixels differ  %s\n' \
                "$base" "$pages_a" "$pages_b" "$text" "$share" "$verdict"
        fi
    done
}

# The demo's host data below a folder whose wine path is over 300 characters, named by `driver`
# of a short installation: the commands that read every data file give what the short path
# gives.
cli_long_host_path() {
    local long=$out/wine/長いパス host name length status=0
    host=$long
    for name in a b c d e; do
        host+=/$(printf "${name}%.0s" $(seq 60))
    done
    mkdir -p "$host"
    cp -r "$root/build/demo/hostdata" "$host/"
    # winepath cuts its answer at 260 characters: the path on drive Z: (the host's root) is
    # written out here.
    local windows_host="Z:${host//\//\\}\\hostdata"
    make_installation "$long/導入先" "$windows_host\\"
    length=${#windows_host}
    for name in bars series components advice readout; do
        cli_run wine "$long/導入先" "long-$name" "$name"
        cmp -s "$out/wine/long-$name.out" "$out/linux/$name.out" \
            && cmp -s "$out/wine/long-$name.err" "$out/linux/$name.err" \
            || { echo "  $name differs below the long path (see $out/wine/long-$name.*)"; status=1; }
    done
    check $status "a host folder of $length characters (wine path): bars, series, components, advice and readout as from the short one"
}

# An output file of 250 characters (under the 255 of a name on both systems): render writes it
# whole through a temporary file of a short name of its own, and leaves no temporary file.
cli_long_output_name() {
    local name status=0 system dir share
    name=$(printf 'n%.0s' $(seq 246)).png
    for system in linux wine; do
        dir=$linux_dir
        [[ $system == wine ]] && dir=$wine_dir
        cli_run "$system" "$dir" long-output-name render --screen main --out "$name"
        [[ -f $dir/$name ]] || { echo "  no $name from the $system build: $(head -n 1 "$out/$system/long-output-name.err")"; status=1; }
        [[ -z $(find "$dir" -maxdepth 1 -name '.soramina-*') ]] || { echo "  a temporary file is left by the $system build"; status=1; }
    done
    cmp -s "$out/linux/long-output-name.err" "$out/wine/long-output-name.err" || { echo "  standard error or exit status differ"; status=1; }
    if ((status == 0)); then
        share=$(differing "$linux_dir/$name" "$wine_dir/$name" "$out/long-output-name-diff.png")
        awk -v v="$share" 'BEGIN { exit !(v < 1) }' || { echo "  $share % of the pixels differ"; status=1; }
    fi
    rm -f "$linux_dir/$name" "$wine_dir/$name"
    check $status "render --out a name of ${#name} characters: written whole, as the Linux build's, no temporary file left"
}

cli_driver_write() {
    local status=0
    mkdir -p "$out/driver-check"
    wine "$check_programs/driver_write_check.exe" "$(winepath -w "$out/driver-check")" < /dev/null \
        > "$out/driver-check.log" 2>&1 || status=1
    sed 's/\r$//; s/^/  /' "$out/driver-check.log"
    check $status "driver replacement, folders made with the system's reasons, long paths (driver_write_check.exe)"
}

# Pairs of Microsoft's published table of code page 932 where it differs from JIS X 0208 or adds
# rows: the NEC special characters (row 13), the IBM extensions (0xFA40-) and the characters
# that Windows maps to full-width forms. "d" lines are bytes to text, "e" lines text to bytes,
# as cp932_table writes them.
cp932_published_pairs() {
    cat <<'PAIRS'
d 815F: FF3C
d 8160: FF5E
d 8161: 2225
d 817C: FF0D
d 8191: FFE0
d 8192: FFE1
d 81CA: FFE2
d 8740: 2460
d 8753: 2473
d 8754: 2160
d 875D: 2169
d 875F: 3349
d 8760: 3314
d 8775: 33A1
d 877E: 337B
d 8780: 301D
d 8782: 2116
d 8784: 2121
d 878A: 3231
d 8790: 2252
d 8792: 222B
d 8799: 22BF
d 879C: 222A
d ED40: 7E8A
d FA40: 2170
d FA49: 2179
d FA4A: 2160
d FA53: 2169
d FA54: FFE2
d FA55: FFE4
d FA56: FF07
d FA57: FF02
d FA58: 3231
d FA59: 2116
d FA5A: 2121
d FA5B: 2235
d FA5C: 7E8A
e FF3C: 81 5F
e FF5E: 81 60
e 2225: 81 61
e FF0D: 81 7C
e FFE0: 81 91
e FFE1: 81 92
e FFE2: 81 CA
e 2460: 87 40
e 2160: 87 54
e 2170: FA 40
e 3231: 87 8A
e 2116: 87 82
e 2121: 87 84
e FFE4: FA 55
e FF07: FA 56
e FF02: FA 57
PAIRS
}

cli_cp932() {
    local status=0 system pairs
    "$root/build/tests/windows/cp932_table" "$out/linux/cp932.txt"
    wine "$check_programs/cp932_table.exe" "$(winepath -w "$out/wine/cp932.txt")" < /dev/null > /dev/null 2>&1 \
        || status=1
    check $status "cp932_table.exe runs under wine"
    [[ -f $out/wine/cp932.txt ]] || return 0
    # Line by line: "d XX", "d XXYY" or "e UUUU", then the result.
    status=0
    paste -d '|' "$out/linux/cp932.txt" "$out/wine/cp932.txt" | awk -F'|' -v diffs="$out/cp932-differences.txt" '
        { split($1, a, ":")
          kind = substr(a[1], 1, 1) == "e" ? "eu" : length(a[1]) == 4 ? "d1" : "d2"
          total[kind]++
          if ($1 == $2) same[kind]++; else print "linux " $1 "  wine " $2 > diffs
          if (kind != "eu" && a[2] ~ /001A/ && substr(a[1], 3, 2) != "1A" && substr(a[1], 5, 2) != "1A") sub_[kind]++
          if (kind == "eu" && a[2] != " none") coded++ }
        END {
          printf "  single bytes:   %5d of %5d alike (%d with U+001A)\n", same["d1"], total["d1"], sub_["d1"]
          printf "  pairs of bytes: %5d of %5d alike (%d with U+001A)\n", same["d2"], total["d2"], sub_["d2"]
          printf "  BMP characters: %5d of %5d alike (%d with a CP932 code)\n", same["eu"], total["eu"], coded
          exit !(total["d1"] == 256 && total["d2"] == 65536 && total["eu"] == 65536 \
              && same["d1"] + same["d2"] + same["eu"] == 256 + 65536 + 65536) }' \
        || { status=1; head -n 20 "$out/cp932-differences.txt" | sed 's/^/  /'; }
    check $status "CP932: the Windows build's whole table (wine's code page 932) as the Linux build's"
    for system in linux wine; do
        pairs=$(cp932_published_pairs | wc -l)
        status=0
        # Every published pair is a line of the table as it stands.
        grep -Fvx -f "$out/$system/cp932.txt" <(cp932_published_pairs) > "$out/cp932-$system-unlike.txt" \
            && { sed 's/^/  not so: /' "$out/cp932-$system-unlike.txt"; status=1; }
        check $status "CP932 of the $system build: $pairs pairs of Microsoft's published table (NEC and IBM rows, 0x815F, 0x8160, 0x817C, 0x8191, 0x8192, 0x81CA, 0xFA40-0xFA5B)"
    done
}

step_cli() {
    use_prefix "$cache/wine"
    linux_dir=$out/linux/デモ導入先
    wine_dir=$out/wine/デモ導入先
    make_installation "$linux_dir" "$linux_dir/hostdata/"
    make_installation "$wine_dir" "$(winepath -w "$wine_dir")\\hostdata\\"
    wine_path=$(winepath -w "$wine_dir")
    export linux_dir wine_path
    cli_compare_commands
    cli_compare_pictures
    cli_long_host_path
    cli_long_output_name
    cli_driver_write
    cli_cp932
    end_wine
}
