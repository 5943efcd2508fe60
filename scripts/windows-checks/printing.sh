# The printing check: the viewer under wine prints the main and the trend screen (印刷) on the
# default printer, a cups-pdf queue of a cupsd of the test's own; each page's texts, read from
# wine's PostScript driver trace, against the Linux build's page, and its printed area. Needs
# root for the cups-pdf backend. Sourced by scripts/test-windows.

# A cupsd of the test's own (configuration, socket, spool and output in a temporary folder)
# with a cups-pdf queue as its default, as tests/print has it; wine's spooler takes CUPS's
# printers and its default. Needs root for the cups-pdf backend.
start_cups() {
    [[ $(id -u) == 0 && -x /usr/sbin/cupsd ]] || return 1
    cups=$(mktemp -d)
    temp_dirs+=("$cups")
    chmod 755 "$cups"
    mkdir -p "$cups"/{conf,spool,tmp,cache,state,log,out}
    chmod 1777 "$cups/tmp"
    queue=soramina-wine-$$
    cat > "$cups/conf/cups-files.conf" <<EOF
ServerRoot $cups/conf
RequestRoot $cups/spool
TempDir $cups/tmp
CacheDir $cups/cache
StateDir $cups/state
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
SystemGroup root
ServerBin /usr/lib/cups
DataDir /usr/share/cups
EOF
    cat > "$cups/conf/cupsd.conf" <<EOF
LogLevel info
Listen $cups/cups.sock
Browsing No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    cups_instance=/etc/cups/cups-pdf-$queue.conf
    printf 'Out %s\nAnonDirName %s\nLabel 2\n' "$cups/out" "$cups/out" > "$cups_instance"
    /usr/sbin/cupsd -f -c "$cups/conf/cupsd.conf" -s "$cups/conf/cups-files.conf" &
    cupsd=$!
    export CUPS_SERVER=$cups/cups.sock
    for _ in $(seq 100); do
        lpstat -r 2> /dev/null | grep -q "scheduler is running" && break
        sleep 0.2
    done
    lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
        && lpadmin -d "$queue"
}
stop_cups() {
    [[ -n ${cupsd:-} ]] && kill "$cupsd" 2> /dev/null && wait "$cupsd" 2> /dev/null
    cupsd=
    [[ -n ${cups_instance:-} ]] && rm -f "$cups_instance"
    unset CUPS_SERVER
}

# The texts a run of the viewer handed wine's PostScript driver, from its trace (the lines of the
# log from the given one on), against a Linux page's text. The driver embeds the faces and shows
# glyph numbers (ExtTextOut with ETO_GLYPH_INDEX), so the page's text cannot be read back from
# the PDF; each glyph number is turned back into its character through the stand-in face that was
# selected. Both texts are compared without white space, in the order they are drawn. Wine's trace
# shows the first 58 glyphs of a call and its count: of a longer call only that start is
# compared, and the Linux text resumes at the next call's text within the count.
printed_text_equal() { # log first-line linux-pdf
    /usr/bin/python3 - "$standins" "$@" <<'PY'
import re, subprocess, sys
from fontTools.ttLib import TTFont
standins, log, first, linux_pdf = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
files = {"MS Gothic": "ipag", "MS PGothic": "ipagp", "MS Mincho": "ipam", "MS PMincho": "ipamp"}
cmaps = {}
def characters(face):
    if face not in cmaps:
        font = TTFont(f"{standins}/standin-{files[face]}.ttf")
        best = {}
        for code, name in font.getBestCmap().items():
            best.setdefault(name, code)
        cmaps[face] = (font.getGlyphOrder(), best)
    return cmaps[face]
with open(log, encoding="utf-8", errors="replace") as lines:
    trace = lines.readlines()[first - 1:]
face, calls = None, []  # (text without white space, glyphs not shown)
for line in trace:
    selected = re.search(r'PSDRV_SelectFont FaceName = L"([^"]*)"', line)
    if selected:
        face = selected.group(1)
        continue
    shown = re.search(r'PSDRV_ExtTextOut \(.*flags=0x([0-9a-f]+), str=L"((?:[^"\\]|\\.)*)"'
                      r'(?:\.\.\.)?, count=(\d+)', line)
    if not shown:
        continue
    glyphs = [int(g, 16) for g in re.findall(r"\\([0-9a-f]{4})", shown.group(2))]
    if not int(shown.group(1), 16) & 0x10 or face not in files:
        print(f"  a text not in glyph numbers or in an unknown face {face!r}: {line.strip()}")
        sys.exit(1)
    order, best = characters(face)
    text = "".join(chr(best.get(order[g], 0xFFFD)) for g in glyphs)
    calls.append(("".join(text.split()), int(shown.group(3)) - len(glyphs)))
linux = subprocess.run(["pdftotext", "-raw", linux_pdf, "-"], capture_output=True, text=True)
linux_text = "".join(linux.stdout.split())
at = compared = unseen = 0
for i, (text, rest) in enumerate(calls):
    if linux_text[at:at + len(text)] != text:
        print(f"  its text differs from the Linux page's at character {at}:")
        print(f"    Linux: ...{linux_text[max(0, at - 20):at + 40]}")
        print(f"    wine:  ...{linux_text[max(0, at - 20):at]}{text}")
        sys.exit(1)
    at += len(text)
    compared += len(text)
    if rest:
        following = calls[i + 1][0] if i + 1 < len(calls) else None
        resume = len(linux_text) if following is None \
            else linux_text.find(following, at, at + rest + len(following))
        if resume < 0:
            print(f"  after a call of {rest} glyphs more than wine's trace shows, the Linux page "
                  f"goes on otherwise: ...{linux_text[at:at + 40]}")
            sys.exit(1)
        unseen += resume - at
        at = resume
if at != len(linux_text):
    print(f"  the Linux page has more text: ...{linux_text[at:at + 40]}")
    sys.exit(1)
print(f"  its text equals the Linux page's: {len(calls)} texts, {compared} characters compared"
      + (f", {unseen} beyond wine's trace of long texts" if unseen else ""))
PY
}

# Presses 印刷 at a point of the window with the title and waits for the page from cups-pdf; its
# texts and its printed area (trimmed at 100 dpi) against the Linux build's page of the same
# screen. Without a default printer the viewer says so.
print_page() { # title x y name linux-pdf
    local first pdf= _
    first=$(($(wc -l < "$out/viewer.log") + 1))
    click_in "$1" "$2" "$3"
    for _ in $(seq 120); do
        pdf=$(find "$cups/out" -name '*.pdf' -size +0 2> /dev/null | head -n1)
        [[ -n $pdf ]] && break
        if xdotool search --onlyvisible --name エラーメッセージ > /dev/null 2>&1; then
            shot "print-$4-message"
            echo "  印刷 of $4 showed a message instead of printing (no default printer under wine?)"
            xdotool key Return
            return 1
        fi
        sleep 0.5
    done
    if [[ -z $pdf ]]; then
        echo "  印刷 of $4: no page reached cups-pdf within 60 s (see $out/cups-error_log)"
        cp "$cups/log/error_log" "$out/cups-error_log" 2> /dev/null || true
        return 1
    fi
    sleep 2
    local printed=$out/wine-printed-$4.pdf status=0 pages sizes= linux_size wine_size
    mv "$pdf" "$printed"
    pages=$(pdfinfo "$printed" | awk '/^Pages:/ {print $2}')
    echo "  印刷 of $4 under wine: $pages page(s) via the default printer $queue ($(basename "$printed"))"
    [[ $pages == 1 ]] || status=1
    printed_text_equal "$out/viewer.log" "$first" "$5" || status=1
    # The printed area: the same size on both pages; its place follows each printer's margins.
    for pdf in "$5" "$printed"; do
        pdftoppm -r 100 -png -singlefile "$pdf" "$out/${4}-area"
        sizes+="$(convert "$out/${4}-area.png" -trim -format '%wx%h' info:) "
    done
    rm -f "$out/${4}-area.png"
    read -r linux_size wine_size <<< "$sizes"
    awk -v a="$linux_size" -v b="$wine_size" 'BEGIN { split(a, p, "x"); split(b, q, "x")
        exit !((p[1] - q[1]) ^ 2 <= 4 && (p[2] - q[2]) ^ 2 <= 4) }' || status=1
    echo "  printed area at 100 dpi: $wine_size (Linux $linux_size)"
    return $status
}

step_printing() {
    local viewer status=0
    if ! start_cups; then
        echo "  no cupsd of our own (needs root and cups): printing is not tried"
        fail "printing: no cupsd"
        return 0
    fi
    start_display || { fail "printing: no display"; stop_cups; return 0; }
    use_prefix "$cache/wine"
    screens_installation
    end_wine
    (cd "$wine_dir" && WINEDEBUG=-all,trace+psdrv exec wine "$win/soramina.exe") < /dev/null \
        > "$out/viewer.log" 2>&1 &
    viewer=$!
    if through_splash printing; then
        print_page 戦略指示画面 1500 351 main "$out/linux/print-main.pdf" || status=1
        # 大勢曲線表示, the trend screen's 印刷 and 戻る (1766x918; see render-trend.png).
        click_in 戦略指示画面 1500 173
        if wait_window appear 大勢曲線・戦略指数の表示 20; then
            sleep 2
            shot viewer-trend
            print_page 大勢曲線・戦略指数の表示 1500 137 trend "$out/linux/print-trend.pdf" \
                || status=1
            click_in 大勢曲線・戦略指数の表示 1500 196
            wait_window go 大勢曲線・戦略指数の表示 10 || status=1
        else
            status=1
        fi
        end_viewer "$viewer" || status=1
    else
        status=1
        kill "$viewer" 2> /dev/null || true
    fi
    end_wine
    stop_cups
    check $status "印刷 of the main and the trend screen under wine: one page each, texts and printed area as on Linux"
}
