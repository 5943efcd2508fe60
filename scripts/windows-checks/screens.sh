# The screens check: the viewer under wine on a virtual display, from the splash through the
# confirmation to the main screen, whose window is compared with the Linux build's picture of
# the same screen, and 終了. Sourced by scripts/test-windows.

# The demo installations of the CLI comparison (made here when that step did not run) and the
# Linux pages the printing check compares with.
screens_installation() {
    linux_dir=$out/linux/デモ導入先
    wine_dir=$out/wine/デモ導入先
    [[ -d $wine_dir ]] || make_installation "$wine_dir" "$(winepath -w "$wine_dir")\\hostdata\\"
    [[ -d $linux_dir ]] || make_installation "$linux_dir" "$linux_dir/hostdata/"
    local page
    for page in main trend; do
        [[ -f $out/linux/print-$page.pdf ]] \
            || (cd "$linux_dir" && "$linux_cli" print --page "$page" --pdf "$out/linux/print-$page.pdf") \
                > /dev/null
    done
}

step_screens() {
    local viewer window colour pixels expected verdict share status=0
    start_display || { fail "screens: no display"; return 0; }
    use_prefix "$cache/wine"
    screens_installation
    # A wine server started without a display (the CLI runs) would keep the windows from it.
    end_wine
    (cd "$wine_dir" && exec wine "$win/soramina.exe") < /dev/null > "$out/viewer-screens.log" 2>&1 &
    viewer=$!
    if through_splash viewer; then
        # The window against the Linux build's offscreen picture of the same screen: the bands,
        # the index line and the cursor each within 1 % of their pixel count there, and under
        # 3 % of all pixels different. The texts on the chart are drawn by the window's font
        # rasteriser here, so they shift the counts a little.
        window=$(xdotool search --onlyvisible --name 戦略指示画面 | head -n1)
        import -window "$window" "$out/main-window.png"
        local linux_main=$root/tests/cli/golden/main_1920x1080.png
        for colour in '#FFAD9C' '#EFE78C' '#BDEFF7' '#000080' '#FF00FF'; do
            pixels=$(count "$out/main-window.png" "$colour")
            expected=$(count "$linux_main" "$colour")
            verdict=ok
            awk -v a="$pixels" -v b="$expected" 'BEGIN { exit !(b > 0 && (a - b) ^ 2 < (b / 100) ^ 2) }' \
                || { verdict=DIFFERENT; status=1; }
            printf '  main window: %7d pixels of %s (Linux %7d)  %s\n' "$pixels" "$colour" \
                "$expected" "$verdict"
        done
        share=$(differing "$linux_main" "$out/main-window.png" "$out/main-window-diff.png")
        verdict=ok
        awk -v v="$share" 'BEGIN { exit !(v < 3) }' || { verdict=OVER; status=1; }
        printf '  main window: %s %% of pixels differ from Linux (texts; see main-window-diff.png)  %s\n' \
            "$share" "$verdict"
        end_viewer "$viewer" || status=1
    else
        status=1
        kill "$viewer" 2> /dev/null || true
    fi
    end_wine
    check $status "the viewer: splash -> confirmation -> main screen as on Linux -> 終了"
}
