# The installer check: the setup program in a fresh wine prefix. Silent install, Start-menu
# entries, uninstall entry; the first start through the launcher to the locate screen, whose 検索
# opens Windows' own dialog in Japanese, and on to the main screen, with nothing written into
# the registry; the next start, the demo entry; setup and uninstaller refusing to change anything
# while ソラミナ runs; a newer setup that differs in its files, over an installation that holds a
# file of the user's; the uninstaller keeping that file; a folder of the user's that already
# holds files; the launcher in a long folder; one installation per user (a move, an unregistered
# copy taken over); faults and kills during an upgrade, after which the old or the new
# installation is whole. Sourced by scripts/test-windows.

# The Unix path of a Windows path with variables (%LOCALAPPDATA%).
installer_unix_path() { winepath -u "$(wine cmd /c echo "$1" 2> /dev/null | tr -d '\r')" 2> /dev/null; }

# Each file below the folder with its checksum: what "nothing changed" compares.
folder_state() { # folder
    [[ -d $1 ]] || return 0
    (cd "$1" && find . -type f -print0 | sort -z | xargs -0r sha256sum)
}
# The files below the folder, one relative path a line, sorted.
folder_files() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

# A registry key (or hive) exported in UTF-8 without CR: `reg query` prints Japanese values as
# ????, `reg export` writes UTF-16 with them intact.
reg_export() { # key file
    rm -f "$2" "$2.utf16"
    "${as_user[@]}" wine reg export "$1" "$(installer_winepath "$2.utf16")" /y < /dev/null > /dev/null 2>&1 || true
    [[ -f $2.utf16 ]] && iconv -f UTF-16 -t UTF-8 "$2.utf16" | tr -d '\r' > "$2" && rm "$2.utf16"
    [[ -f $2 ]]
}

# What runs wine: nothing for the test's own user; set (setpriv ... env HOME= WINEPREFIX=) for
# the checks that need an ordinary user, whose files go to $scratch, a folder of that user's.
as_user=()
scratch=
# The Windows path of a Unix path, in the prefix of the user who runs wine.
installer_winepath() { "${as_user[@]}" winepath -w "$1" 2> /dev/null; }

# Runs a setup or uninstaller to its end; its exit status in $ran.
run_setup() { # log program arguments...
    local log=$1
    shift
    ran=0
    "${as_user[@]}" wine "$@" < /dev/null > "$log" 2>&1 || ran=$?
}

# The newer package: another version number, one advice text changed (in program\ and in the
# demo) and one demo data file gone, so that an upgrade that leaves old files or misses new
# ones shows.
installer_newer_package() {
    newer=$(awk -F. -v OFS=. '{ $NF = $NF + 1; print }' <<< "$version.0")
    newer_tree=$out/newer-tree
    rm -rf "$newer_tree"
    cp -r "$root/build/demo" "$newer_tree"
    printf '\x90\x56\x94\xc5\r\n' >> "$newer_tree/OTG_KISU.TXT"
    rm "$newer_tree/hostdata/w/1/w1001"
    newer_setup=$out/packages/soramina-$newer-setup.exe
    logged "$out/package-newer.log" "$root/scripts/package-windows" --version "$newer" \
        --demo-tree "$newer_tree" --out "$out/packages"
}

installer_install() {
    local file missing=0 status lnk value
    run_setup "$out/setup.log" "$setup" /S
    wineserver -w
    for file in soramina.exe soramina-cli.exe soramina-launcher.exe uninstall.exe \
        program/OTG_KISU.TXT program/startup3.jpg demo/hostdata/COMTYPE.TBL; do
        [[ -f $program_files/$file ]] || { echo "  missing: $program_files/$file"; missing=1; }
    done
    ((ran == 0)) || echo "  the setup ended with $ran"
    check $((ran || missing)) "silent install (exit 0): the program files in %LOCALAPPDATA%\\Programs\\Soramina"
    # A shortcut holds its target's path in the ANSI code page and its arguments in UTF-16.
    status=0
    for lnk in "$entry" "$demo_entry"; do
        [[ -f $lnk ]] && strings -a "$lnk" | grep -q 'Soramina\\soramina-launcher\.exe$' || status=1
    done
    strings -el "$demo_entry" 2> /dev/null | grep -qx -- --demo || status=1
    ! strings -el "$entry" 2> /dev/null | grep -qx -- --demo || status=1
    check $status "Start-menu entries ソラミナ and ソラミナ（デモデータ） (--demo) start the launcher"
    status=0
    wine reg query "$key" < /dev/null > /dev/null 2>&1 || { echo "  wine reg query finds no $key"; status=1; }
    reg_export "$key" "$out/uninstall-key.txt" || status=1
    for value in DisplayName DisplayVersion Publisher DisplayIcon InstallLocation UninstallString \
        QuietUninstallString EstimatedSize; do
        grep -q "^\"$value\"=" "$out/uninstall-key.txt" 2> /dev/null || { echo "  no $value"; status=1; }
    done
    grep -qx '"DisplayName"="ソラミナ"' "$out/uninstall-key.txt" || status=1
    grep -qx "\"DisplayVersion\"=\"$version\"" "$out/uninstall-key.txt" || status=1
    grep -qx '"QuietUninstallString"=.*uninstall.exe\\" /S"' "$out/uninstall-key.txt" || status=1
    check $status "uninstall entry under HKCU with its eight values (uninstall-key.txt)"
}

# The system's open-file dialog over the locate screen: a window of the dialog class #32770
# titled 開く (wine's dialog speaks the process's language: the launcher runs with a Japanese
# locale), whose texts, read off its picture, are Japanese and not Qt's English ones.
installer_file_dialog() {
    local dialog status=0 text
    wait_window appear '^開く$' 20 || status=1
    sleep 1
    wine "$check_programs/window_list.exe" < /dev/null 2> /dev/null | tr -d '\r' > "$out/install-windows.txt" || true
    if ! grep -qP '^#32770\t開く$' "$out/install-windows.txt"; then
        echo "  no window of class #32770 titled 開く; the desktop's windows:"
        sed 's/^/    /' "$out/install-windows.txt"
        status=1
    fi
    dialog=$(xdotool search --onlyvisible --name '^開く$' | head -n1) || true
    if [[ -n $dialog ]]; then
        import -window "$dialog" "$out/install-file-dialog.png"
        # Three times larger and grey: tesseract reads small window texts better so.
        convert "$out/install-file-dialog.png" -resize 300% -colorspace Gray "$out/install-file-dialog-ocr.png"
        text=$(tesseract "$out/install-file-dialog-ocr.png" - -l jpn+eng 2> /dev/null | tr -d ' \n') || true
        printf '%s\n' "$text" > "$out/install-file-dialog.txt"
        grep -q 'ファイル名' <<< "$text" || { echo "  the dialog's picture shows no ファイル名"; status=1; }
        if grep -qiE 'Lookin|Filename|Filesoftype|MyComputer|Cancel|DateModified' <<< "$text"; then
            echo "  the dialog's picture shows English texts: $text"
            status=1
        fi
    else
        status=1
    fi
    check $status "検索 opens Windows' own open-file dialog (class #32770, 開く) in Japanese (install-file-dialog.png, .txt)"
}

# The first start: the launcher makes the user's program directory; its `driver` names the
# directory itself, which holds no COMTYPE.TBL: the locate screen opens. The registry is the
# same after that run as before it.
installer_first_start() {
    local located=1 no_printer=1 status
    # Exported under the locale the run has, so that wine's own record of the locale is alike.
    LANG=ja_JP.UTF-8 reg_export HKCU "$out/hkcu-before.reg" || true
    LANG=ja_JP.UTF-8 wine "$launcher_win" < /dev/null > "$out/launcher.log" 2>&1 &
    if wait_window appear 'ﾀﾞｲｱﾛｸﾞを表示するｻﾝﾌﾟﾙ' 60; then
        sleep 1
        shot install-locate
        # 検索 at (308, 41), 終了 at (172, 124) of the form (their twips / 15).
        click_in 'ﾀﾞｲｱﾛｸﾞを表示するｻﾝﾌﾟﾙ' 308 41
        installer_file_dialog
        xdotool search --onlyvisible --name '^開く$' windowfocus --sync 2> /dev/null || true
        xdotool type --delay 50 "$(winepath -w "$program_files/demo/hostdata/COMTYPE.TBL")"
        xdotool key Return
        sleep 2
        shot install-located
        click_in 'ﾀﾞｲｱﾛｸﾞを表示するｻﾝﾌﾟﾙ' 172 124
        if wait_window appear 戦略指示画面 60; then
            sleep 2
            shot install-main
            located=0
            # No printer in this prefix (no CUPS): 印刷 tells so.
            click_in 戦略指示画面 1500 351
            if wait_window appear エラーメッセージ 20; then
                sleep 0.5
                shot install-no-printer
                xdotool key Return
                wait_window go エラーメッセージ 10 && no_printer=0
            fi
            end_viewer || located=1
        fi
    else
        check 1 "検索 opens Windows' own open-file dialog (the locate screen did not open)"
    fi
    end_wine
    check $located "the launcher opens the locate screen in %LOCALAPPDATA%\\soramina; COMTYPE.TBL of the demo leads to the main screen"
    check $no_printer "without a printer, 印刷 shows the no-printer message"
    status=1
    [[ -f $user_dir/driver && -f $user_dir/OTG_KISU.TXT ]] \
        && iconv -f CP932 -t UTF-8 "$user_dir/driver" | grep -q 'demo\\hostdata\\' && status=0
    check $status "driver in %LOCALAPPDATA%\\soramina names the demo's host data"
    # Windows' common dialog keeps the folder a program last opened a file from, in its own
    # list under Explorer\ComDlg32, whatever the program asks, and its shell view makes an
    # empty Explorer\Advanced; wine records the host's fonts under their names in the locale
    # (Software\Wine). Those keys are the system's; the rest of HKCU must stay as it was.
    status=1
    if LANG=ja_JP.UTF-8 reg_export HKCU "$out/hkcu-after.reg"; then
        /usr/bin/python3 - "$out/hkcu-before.reg" "$out/hkcu-after.reg" > "$out/hkcu-difference.txt" <<'PY' && status=0
import sys
def keys(path):
    found, key = {}, None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("["):
            key = line
            found.setdefault(key, [])
        elif key and line:
            found[key].append(line)
    return found
before, after = keys(sys.argv[1]), keys(sys.argv[2])
explorer = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
system = (explorer + "ComDlg32", explorer + "Advanced]", "\\Software\\Wine\\")
changed = [k for k in sorted(set(before) | set(after)) if before.get(k) != after.get(k)]
ours = [k for k in changed if not any(part in k for part in system)]
for k in changed:
    print(("  changed: " if k in ours else "  the system's own: ") + k)
sys.exit(1 if ours else 0)
PY
        sed 's/^/  /' "$out/hkcu-difference.txt"
    fi
    check $status "HKCU after the run through the locate screen as before it, but for the common dialog's own list (hkcu-before.reg, hkcu-after.reg)"
}

installer_later_starts() {
    local status broken
    wine "$launcher_win" < /dev/null > "$out/launcher-again.log" 2>&1 &
    status=1
    through_splash install-second && end_viewer && status=0
    end_wine
    check $status "the next start goes through the splash to the main screen"

    # A file where the demo's folder belongs: the viewer says so in a message box and stops.
    echo "not a folder" > "$local_app_data/soramina-demo"
    wine "$launcher_win" --demo < /dev/null > "$out/launcher-broken.log" 2>&1 &
    broken=$!
    status=1
    if wait_window appear エラーメッセージ 30; then
        sleep 0.5
        shot install-broken-folder
        xdotool key Return
        wait_window go エラーメッセージ 10 && status=0
    fi
    wait "$broken" 2> /dev/null || true
    wineserver -w
    rm -f "$local_app_data/soramina-demo"
    check $status "a file in place of %LOCALAPPDATA%\\soramina-demo: the viewer's message box"

    wine "$launcher_win" --demo < /dev/null > "$out/launcher-demo.log" 2>&1 &
    status=1
    through_splash install-demo && end_viewer && status=0
    end_wine
    [[ -f $local_app_data/soramina-demo/driver ]] || status=1
    check $status "the demo entry shows the demo from %LOCALAPPDATA%\\soramina-demo"
}

# One way to start, untouched copies that follow the installation, one program for the taskbar
# and a launcher without Qt.
installer_start_and_updates() {
    local status launcher=$program_files/soramina-launcher.exe imports dlls size log
    # The launcher imports system libraries only and shows its message with MessageBoxIndirectW.
    imports=$(x86_64-w64-mingw32-objdump -p "$launcher")
    dlls=$(sed -n 's/^\s*DLL Name: //p' <<< "$imports" | tr 'A-Z' 'a-z' | sort -u)
    size=$(stat -c %s "$launcher")
    status=0
    grep -qv -E '^(kernel32|user32|shell32|msvcrt|api-ms-win-[a-z0-9-]+)\.dll$' <<< "$dlls" \
        && status=1
    grep -q MessageBoxIndirectW <<< "$imports" || status=1
    dlls=$(tr '\n' ' ' <<< "$dlls")
    check $status "the launcher without Qt: $size bytes, DLLs $dlls"

    # Wine's shell links and processes keep no AppUserModelID (its property store and
    # SetCurrentProcessExplicitAppUserModelID are stubs that log a FIXME): what wine shows is
    # that the setup sets the property on both shortcuts and the viewer asks for its ID.
    log=$out/setup-app-id.log
    WINEDEBUG=fixme+shell run_setup "$log" "$setup" /S
    wineserver -w
    status=0
    ((ran == 0)) || { echo "  the setup ended with $ran"; status=1; }
    [[ $(grep -c 'propertystore_SetValue' "$log") == 2 ]] || status=1
    [[ $(grep -c 'propertystore_Commit' "$log") == 2 ]] || status=1
    check $status "the setup sets the AppUserModelID of both Start-menu entries (wine: 2 SetValue, 2 Commit)"

    # A pin or a double-click starts soramina.exe in the installation folder, which holds no
    # driver: the viewer runs in %LOCALAPPDATA%\soramina (its driver leads to the demo's data).
    log=$out/viewer-direct.log
    (cd "$program_files" && WINEDEBUG=fixme+shcore exec wine soramina.exe < /dev/null > "$log" 2>&1) &
    status=1
    through_splash install-direct && end_viewer && status=0
    end_wine
    [[ ! -e $program_files/driver ]] || status=1
    check $status "soramina.exe started in its own folder comes up in %LOCALAPPDATA%\\soramina"
    status=0
    grep -q 'SetCurrentProcessExplicitAppUserModelID L"jp.soramina.Viewer"' "$log" || status=1
    check $status "the viewer's process asks for the AppUserModelID jp.soramina.Viewer"

    # A newer version's advice text reaches the untouched copy; an edited one stays. The
    # installed file is changed as a newer setup would change it, and put back afterwards.
    local installed=$program_files/program/OTG_GUSU.TXT original edited
    original=$(mktemp)
    cp "$installed" "$original"
    printf '\x82\xa0\r\n' >> "$installed"
    printf '\x82\xa2\r\n' >> "$user_dir/OTG_KISU.TXT"
    edited=$(sha256sum < "$user_dir/OTG_KISU.TXT")
    wine "$launcher_win" < /dev/null > "$out/launcher-update.log" 2>&1 &
    status=1
    through_splash install-update && end_viewer && status=0
    end_wine
    cmp -s "$installed" "$user_dir/OTG_GUSU.TXT" || status=1
    [[ $(sha256sum < "$user_dir/OTG_KISU.TXT") == "$edited" ]] || status=1
    [[ -f $user_dir/.soramina-copies ]] || status=1
    check $status "a changed installed advice text replaces the untouched copy; the edited one is kept"
    cp "$original" "$installed"
    rm -f "$original"
}

# While the viewer runs, neither the newer setup nor the uninstaller changes a file or the
# uninstall entry: silent, they end with 3; the interactive setup asks (再試行/キャンセル).
installer_while_running() {
    local before_files before_key status box text
    wine "$launcher_win" < /dev/null > "$out/launcher-running.log" 2>&1 &
    if ! through_splash install-running; then
        check 1 "the viewer runs for the checks of a running ソラミナ"
        end_wine
        return 0
    fi
    before_files=$(folder_state "$program_files")
    reg_export "$key" "$out/uninstall-key-running.txt" || true
    before_key=$(cat "$out/uninstall-key-running.txt" 2> /dev/null) || true
    run_setup "$out/setup-running.log" "$newer_setup" /S
    status=0
    ((ran == 3)) || { echo "  the silent setup ended with $ran"; status=1; }
    [[ $(folder_state "$program_files") == "$before_files" ]] || { echo "  files changed"; status=1; }
    reg_export "$key" "$out/uninstall-key-running.txt" && [[ $(cat "$out/uninstall-key-running.txt") == "$before_key" ]] \
        || { echo "  the uninstall entry changed"; status=1; }
    check $status "while ソラミナ runs, setup $newer /S ends with 3 and changes nothing"

    run_setup "$out/uninstall-running.log" "$program_files/uninstall.exe" /S "_?=$(winepath -w "$program_files")"
    status=0
    ((ran == 3)) || { echo "  the silent uninstaller ended with $ran"; status=1; }
    [[ $(folder_state "$program_files") == "$before_files" ]] || { echo "  files changed"; status=1; }
    [[ -f $entry ]] || { echo "  the Start-menu entry went"; status=1; }
    wine reg query "$key" < /dev/null > /dev/null 2>&1 || { echo "  the uninstall entry went"; status=1; }
    check $status "while ソラミナ runs, the uninstaller /S ends with 3 and changes nothing"

    # The interactive setup asks; キャンセル (Escape) ends it without a change.
    LANG=ja_JP.UTF-8 wine "$newer_setup" < /dev/null > "$out/setup-running-asked.log" 2>&1 &
    local asked=$! asked_status=0
    status=1
    if wait_window appear セットアップ 30; then
        sleep 1
        box=$(xdotool search --onlyvisible --name セットアップ | head -n1) || true
        import -window "$box" "$out/install-running-question.png"
        convert "$out/install-running-question.png" -resize 300% -colorspace Gray \
            "$out/install-running-question-ocr.png"
        text=$(tesseract "$out/install-running-question-ocr.png" - -l jpn 2> /dev/null | tr -d ' \n') || true
        printf '%s\n' "$text" > "$out/install-running-question.txt"
        grep -q '再試行' <<< "$text" && grep -q 'キャンセル' <<< "$text" \
            && status=0 || echo "  the question reads: $text"
        xdotool windowfocus --sync "$box" 2> /dev/null || true
        xdotool key Escape
    fi
    wait "$asked" || asked_status=$?
    ((asked_status == 3)) || { echo "  the interactive setup ended with $asked_status"; status=1; }
    [[ $(folder_state "$program_files") == "$before_files" ]] || { echo "  files changed"; status=1; }
    check $status "while ソラミナ runs, the setup asks to close it (再試行/キャンセル; install-running-question.png) and キャンセル changes nothing"
    end_viewer || true
    end_wine
}

# The newer setup over the installation: its files in place, nothing of the older version left,
# the user's files (in the installation folder and in the program directory) untouched.
installer_upgrade() {
    local status kept_advice kept_driver kept_note expected
    printf '\x82\xa0\r\n' >> "$user_dir/OTG_KISU.TXT"
    printf '\x83\x81\x83\x82\r\n' > "$program_files/メモ.txt"
    kept_advice=$(sha256sum < "$user_dir/OTG_KISU.TXT")
    kept_driver=$(sha256sum < "$user_dir/driver")
    kept_note=$(sha256sum < "$program_files/メモ.txt")
    run_setup "$out/setup-newer.log" "$newer_setup" /S
    wineserver -w
    status=0
    ((ran == 0)) || { echo "  the setup ended with $ran"; status=1; }
    reg_export "$key" "$out/uninstall-key-newer.txt" || status=1
    grep -qx "\"DisplayVersion\"=\"$newer\"" "$out/uninstall-key-newer.txt" || status=1
    # The files of the newer package (its zip holds the same), the uninstaller with the list of
    # the installation's files, and the user's note.
    expected=$( { unzip -Z1 "$out/packages/soramina-$newer-win64.zip" | grep -v '/$' | cut -d/ -f2-
        echo uninstall.exe; echo uninstall.lst; echo メモ.txt; } | LC_ALL=C sort) || true
    if [[ $(folder_files "$program_files") != "$expected" ]]; then
        echo "  the installation's files differ from the newer package's:"
        diff <(echo "$expected") <(folder_files "$program_files") | sed 's/^/    /'
        status=1
    fi
    cmp -s "$program_files/program/OTG_KISU.TXT" "$newer_tree/OTG_KISU.TXT" || { echo "  program\\OTG_KISU.TXT is not the new one"; status=1; }
    cmp -s "$program_files/demo/OTG_KISU.TXT" "$newer_tree/OTG_KISU.TXT" || { echo "  demo\\OTG_KISU.TXT is not the new one"; status=1; }
    [[ ! -e $program_files/demo/hostdata/w/1/w1001 ]] || { echo "  the older version's demo\\hostdata\\w\\1\\w1001 is left"; status=1; }
    [[ $(sha256sum < "$program_files/メモ.txt") == "$kept_note" ]] || { echo "  the user's メモ.txt changed"; status=1; }
    [[ $(sha256sum < "$user_dir/OTG_KISU.TXT") == "$kept_advice" ]] || status=1
    [[ $(sha256sum < "$user_dir/driver") == "$kept_driver" ]] || status=1
    check $status "setup $newer over $version: its files exactly, nothing of $version left, the user's メモ.txt, advice text and driver kept"
}

# The uninstaller removes its files and keeps the user's, and with it the folder.
installer_uninstall() {
    local status _
    run_setup "$out/uninstall.log" "$program_files/uninstall.exe" /S
    wineserver -w
    # The uninstaller runs from a copy in the temporary folder: wait for its files to go.
    for _ in $(seq 40); do [[ -e $program_files/soramina.exe ]] || break; sleep 0.5; done
    status=0
    ((ran == 0)) || { echo "  the uninstaller ended with $ran"; status=1; }
    [[ $(folder_files "$program_files" 2> /dev/null) == メモ.txt ]] \
        || { echo "  left: $(folder_files "$program_files" | head -n 5 | tr '\n' ' ')"; status=1; }
    [[ ! -e $entry && ! -e $demo_entry ]] || status=1
    ! wine reg query "$key" < /dev/null > /dev/null 2>&1 || status=1
    [[ -f $user_dir/driver && -f $local_app_data/soramina-demo/driver ]] || status=1
    check $status "silent uninstall: program files, shortcuts and key gone; the user's メモ.txt, its folder and the program directories kept"
    rm -rf "$program_files"
}

# On the setup's window, once it shows: 次へ on the welcome page, FOLDER typed over the proposed
# one, インストール; then the setup's windows as tesseract reads them, printed and kept in
# $out/NAME-question.txt (with the screenshot and the pictures read beside it).
type_folder_and_read() {
    local folder=$1 name=$2 window text=
    sleep 2
    window=$(xdotool search --onlyvisible --name セットアップ | head -n1) || true
    xdotool windowfocus --sync "$window" 2> /dev/null || true
    xdotool key Return
    sleep 2
    xdotool key ctrl+a
    xdotool type --delay 30 "$folder"
    xdotool key Return
    sleep 2
    shot "$name-question" >&2
    for window in $(xdotool search --onlyvisible --name セットアップ 2> /dev/null); do
        import -window "$window" "$out/$name-window.png"
        convert "$out/$name-window.png" -resize 300% -colorspace Gray "$out/$name-ocr.png"
        text+=$(tesseract "$out/$name-ocr.png" - -l jpn 2> /dev/null | tr -d ' \n') || true
    done
    printf '%s\n' "$text" > "$out/$name-question.txt"
    printf '%s' "$text"
}

# A folder typed on the directory page that holds a file of the user's: the setup asks, and
# with はい installs into Soramina below it.
installer_directory_page() {
    local full=$WINEPREFIX/drive_c/Data/full status=0 window text= asked _
    mkdir -p "$full"
    printf 'x\r\n' > "$full/x.txt"
    LANG=ja_JP.UTF-8 wine "$setup" < /dev/null > "$out/setup-page.log" 2>&1 &
    asked=$!
    if wait_window appear セットアップ 30; then
        text=$(type_folder_and_read 'C:\Data\full' install-page)
        grep -q 'インストールしますか' <<< "$text" || { echo "  no question seen: $text"; status=1; }
        xdotool key Return
        for _ in $(seq 120); do [[ -f $full/Soramina/uninstall.exe ]] && break; sleep 0.5; done
        sleep 2
    else
        status=1
    fi
    # The setup waits on its last page.
    kill "$asked" 2> /dev/null || true
    end_wine
    [[ -f $full/Soramina/soramina.exe && -f $full/Soramina/uninstall.exe ]] \
        || { echo "  not installed in C:\\Data\\full\\Soramina"; status=1; }
    [[ $(folder_files "$full" | grep -v '^Soramina/') == x.txt ]] \
        && [[ $(cat "$full/x.txt") == $'x\r' ]] || { echo "  the user's folder changed"; status=1; }
    check $status "C:\\Data\\full typed on the directory page holds a file: the setup asks (install-page-question.png) and installs into C:\\Data\\full\\Soramina"
}

# The uninstaller run by hand over an installation that holds a file of the user's: it says that
# it keeps the folder, and keeps the file.
installer_uninstall_tells() {
    local folder=$WINEPREFIX/drive_c/Data/full/Soramina status=0 window text= asked _
    printf 'memo\r\n' > "$folder/メモ.txt"
    LANG=ja_JP.UTF-8 wine "$folder/uninstall.exe" < /dev/null > "$out/uninstall-tells.log" 2>&1 &
    asked=$!
    if wait_window appear アンインストール 30; then
        sleep 2
        window=$(xdotool search --onlyvisible --name アンインストール | head -n1) || true
        xdotool windowfocus --sync "$window" 2> /dev/null || true
        # アンインストール on the confirmation page.
        xdotool key Return
        for _ in $(seq 60); do [[ -e $folder/soramina.exe ]] || break; sleep 0.5; done
        sleep 2
        shot uninstall-tells
        for window in $(xdotool search --onlyvisible --name アンインストール 2> /dev/null); do
            import -window "$window" "$out/uninstall-window.png"
            convert "$out/uninstall-window.png" -resize 300% -colorspace Gray "$out/uninstall-ocr.png"
            text+=$(tesseract "$out/uninstall-ocr.png" - -l jpn 2> /dev/null | tr -d ' \n') || true
        done
        printf '%s\n' "$text" > "$out/uninstall-tells.txt"
        # The message box and the progress line, as tesseract reads them.
        grep -qE 'フォルダーを残し|ほかにファイル' <<< "$text" || { echo "  no message seen: $text"; status=1; }
    else
        status=1
    fi
    kill "$asked" 2> /dev/null || true
    end_wine
    [[ $(folder_files "$folder") == メモ.txt ]] \
        || { echo "  left: $(folder_files "$folder" | head -n 5 | tr '\n' ' ')"; status=1; }
    check $status "the uninstaller run by hand keeps a file of the user's and says it keeps the folder (uninstall-tells.png)"
}

# A folder of the user's that holds demo\ and program\ folders of its own, given with /D=: the
# setup installs into Soramina below it and touches nothing of the user's; the uninstaller
# removes what it installed there.
installer_full_folder() {
    local mine=$WINEPREFIX/drive_c/Data/mine status before
    mkdir -p "$mine/demo" "$mine/program"
    printf 'notes\r\n' > "$mine/demo/notes.txt"
    printf 'plan\r\n' > "$mine/program/plan.txt"
    before=$(folder_state "$mine")
    run_setup "$out/setup-full-folder.log" "$setup" /S '/D=C:\Data\mine'
    wineserver -w
    status=0
    ((ran == 0)) || { echo "  the setup ended with $ran"; status=1; }
    [[ -f $mine/Soramina/soramina.exe && -f $mine/Soramina/demo/hostdata/COMTYPE.TBL ]] \
        || { echo "  not installed in C:\\Data\\mine\\Soramina"; status=1; }
    [[ $(folder_state "$mine" | grep -v ' \./Soramina/') == "$before" ]] \
        || { echo "  the user's files in C:\\Data\\mine changed"; status=1; }
    reg_export "$key" "$out/uninstall-key-full-folder.txt" \
        && grep -qxF '"InstallLocation"="C:\\Data\\mine\\Soramina"' "$out/uninstall-key-full-folder.txt" \
        || { echo "  InstallLocation is not C:\\Data\\mine\\Soramina"; status=1; }
    check $status "/D=C:\\Data\\mine, a folder with demo\\notes.txt and program\\plan.txt: installed in C:\\Data\\mine\\Soramina, the user's files untouched"
    run_setup "$out/uninstall-full-folder.log" "$mine/Soramina/uninstall.exe" /S '_?=C:\Data\mine\Soramina'
    wineserver -w
    status=0
    ((ran == 0)) || { echo "  the uninstaller ended with $ran"; status=1; }
    # Run in place, the uninstaller itself stays; it is all that may.
    [[ $(folder_files "$mine/Soramina") == uninstall.exe ]] \
        || { echo "  left: $(folder_files "$mine/Soramina" | head -n 5 | tr '\n' ' ')"; status=1; }
    [[ $(folder_state "$mine" | grep -v ' \./Soramina/') == "$before" ]] || status=1
    check $status "its uninstaller removes what it installed there and nothing of the user's"
}

# The files of a package, unpacked from its zip (which holds what the setup installs) into
# $out/tree-VERSION.
installer_unpack() { # version zip
    local tree=$out/tree-$1
    rm -rf "$tree" "$tree.unzip"
    unzip -q "$2" -d "$tree.unzip" && mv "$tree.unzip"/soramina-* "$tree" && rmdir "$tree.unzip"
}

# Whether the folder holds exactly the package's files, byte for byte, with the uninstaller, the
# list of the installation's files and the user's files named; a setup's staging folder aside.
installer_whole() { # folder version [file of the user's...]
    local folder=$1 tree=$out/tree-$2 expected
    shift 2
    expected=$( { folder_files "$tree"; printf '%s\n' uninstall.exe uninstall.lst "$@"; } | LC_ALL=C sort)
    if [[ $(folder_files "$folder" 2> /dev/null | grep -v '^\.setup/') != "$expected" ]]; then
        echo "  $folder does not hold exactly the files of $(basename "$tree"):"
        { diff <(echo "$expected") <(folder_files "$folder" 2> /dev/null | grep -v '^\.setup/') || true; } \
            | grep '^[<>]' | head -n 10 | sed 's/^/    /'
        return 1
    fi
    (cd "$tree" && find . -type f -print0 | xargs -0 sha256sum) \
        | (cd "$folder" && sha256sum --quiet -c - > /dev/null 2>&1) \
        || { echo "  files in $folder differ from $(basename "$tree")'s"; return 1; }
}

# Whether the uninstall entry names the folder and the version, and both Start-menu entries start
# the folder's launcher.
installer_registered() { # folder version
    local windows status=0 lnk
    windows=$(installer_winepath "$1")
    reg_export "$key" "$scratch/uninstall-key-check.txt" || { echo "  no uninstall entry"; return 1; }
    grep -qxF "\"InstallLocation\"=\"${windows//\\/\\\\}\"" "$scratch/uninstall-key-check.txt" \
        || { echo "  the entry names $(grep '^"InstallLocation"' "$scratch/uninstall-key-check.txt"), not $windows"; status=1; }
    grep -qxF "\"DisplayVersion\"=\"$2\"" "$scratch/uninstall-key-check.txt" \
        || { echo "  the entry is not of version $2"; status=1; }
    for lnk in "$entry" "$demo_entry"; do
        strings -a "$lnk" 2> /dev/null | grep -qixF "$windows\\soramina-launcher.exe" \
            || { echo "  $(basename "$lnk") does not start $windows\\soramina-launcher.exe"; status=1; }
    done
    return $status
}

installer_unregistered() {
    ! "${as_user[@]}" wine reg query "$key" < /dev/null > /dev/null 2>&1 || { echo "  the uninstall entry is left"; return 1; }
    [[ ! -e $entry && ! -e $demo_entry ]] || { echo "  a Start-menu entry is left"; return 1; }
}

# The silent uninstaller of the folder, waited for (it runs from a copy of itself).
installer_remove() { # folder log
    run_setup "$2" "$1/uninstall.exe" /S
    "${as_user[@]}" wineserver -w
}

# Another folder typed on the directory page while an installation is registered: the setup says
# that it moves the installation, and キャンセル leaves the page and everything as it was.
installer_move_asks() {
    local status=0 window text= asked before
    before=$(folder_state "$program_files")
    LANG=ja_JP.UTF-8 wine "$newer_setup" < /dev/null > "$out/setup-move-asks.log" 2>&1 &
    asked=$!
    if wait_window appear セットアップ 30; then
        text=$(type_folder_and_read 'C:\Moved' install-move)
        # The question names the installed folder and its removal ("…にインストールされています。
        # 「…」に移します。…のソラミナを削除します"), as tesseract reads them.
        grep -q 'インストールされています' <<< "$text" && grep -q '削除します' <<< "$text" \
            || { echo "  no word of the move seen: $text"; status=1; }
        xdotool key Escape
        sleep 1
    else
        status=1
    fi
    kill "$asked" 2> /dev/null || true
    end_wine
    [[ ! -e $WINEPREFIX/drive_c/Moved ]] || { echo "  C:\\Moved was made"; status=1; }
    [[ $(folder_state "$program_files") == "$before" ]] || { echo "  the installation changed"; status=1; }
    installer_registered "$program_files" "$version" || status=1
    check $status "C:\\Moved typed on the directory page over a registered installation: the setup says it moves it (install-move-question.png); キャンセル changes nothing"
}

# One installation: setup 1.0, a file of the user's in it, then the newer setup into another
# folder moves it; that folder's uninstaller leaves nothing of ours.
installer_move() {
    local other=$WINEPREFIX/drive_c/Other status=0
    run_setup "$out/setup-move-first.log" "$setup" /S
    wineserver -w
    ((ran == 0)) || { echo "  setup $version ended with $ran"; status=1; }
    installer_move_asks
    printf 'memo\r\n' > "$program_files/メモ.txt"
    run_setup "$out/setup-move.log" "$newer_setup" /S '/D=C:\Other'
    wineserver -w
    ((ran == 0)) || { echo "  setup $newer ended with $ran"; status=1; }
    installer_whole "$other" "$newer" || status=1
    installer_registered "$other" "$newer" || status=1
    [[ $(folder_files "$program_files") == メモ.txt ]] \
        || { echo "  left in the default folder: $(folder_files "$program_files" | head -n 5 | tr '\n' ' ')"; status=1; }
    check $status "setup $version, a file of the user's in its folder, then setup $newer /S /D=C:\\Other: one installation, in C:\\Other, with its entry and Start-menu entries; the default folder holds the user's file alone"
    installer_remove "$other" "$out/uninstall-moved.log"
    status=0
    ((ran == 0)) || { echo "  the uninstaller ended with $ran"; status=1; }
    [[ ! -e $other ]] || { echo "  left in C:\\Other: $(folder_files "$other" | head -n 5 | tr '\n' ' ')"; status=1; }
    installer_unregistered || status=1
    [[ $(folder_files "$program_files") == メモ.txt ]] || status=1
    check $status "the uninstaller of C:\\Other: nothing of ours left, no entry, no Start-menu entry; the user's file kept"
    rm -rf "$program_files"
}

# The files of an installation that lost its entry, as a setup before this one left them (the
# files and their uninstaller, no entry, no Start-menu entries, no list): the setup takes them
# over as an upgrade in their folder.
installer_takeover() {
    local status=0
    run_setup "$out/setup-orphan.log" "$setup" /S
    wineserver -w
    wine reg delete "$key" /f < /dev/null > /dev/null 2>&1 || true
    rm -f "$entry" "$demo_entry" "$program_files/uninstall.lst"
    run_setup "$out/setup-takeover.log" "$setup" /S
    wineserver -w
    ((ran == 0)) || { echo "  the setup ended with $ran"; status=1; }
    installer_whole "$program_files" "$version" || status=1
    installer_registered "$program_files" "$version" || status=1
    check $status "an unregistered copy of $version's files in the default folder: setup /S takes it over there, registered, no Soramina\\Soramina"
    installer_remove "$program_files" "$out/uninstall-takeover.log"
    rm -rf "$program_files"
}

# Faults met by the newer setup over an installation of 1.0. Each function makes its fault (on),
# undoes it (off) and chooses the folder and the user (enter, leave).
fault_mount=
installer_fault_disk() { # Drive D: on a tmpfs that holds 1.0 and not the staged newer files.
    local size
    case $1 in
    enter)
        fault_mount=$(mktemp -d)
        size=$(du -sk "$out/tree-$version" | cut -f1)
        mount -t tmpfs -o size=$((size + 4096))k tmpfs "$fault_mount"
        ln -sfn "$fault_mount" "$WINEPREFIX/dosdevices/d:"
        fault_folder=$fault_mount/Soramina
        fault_args=('/D=D:\Soramina')
        ;;
    on) ;;
    off) mount -o remount,size=$((3 * $(du -sk "$out/tree-$version" | cut -f1)))k "$fault_mount" ;;
    leave)
        rm -f "$WINEPREFIX/dosdevices/d:"
        umount "$fault_mount" && rmdir "$fault_mount"
        fault_mount=
        ;;
    esac
}
fault_cli=
installer_fault_cli() { # soramina-cli.exe of the installation runs (watch).
    local _
    case $1 in
    enter) fault_folder=$program_files; fault_args=() ;;
    on)
        (cd "$program_files/demo" && exec wine ../soramina-cli.exe --data-dir hostdata watch --timeout 600 \
            < /dev/null > "$out/cli-running.out" 2> "$out/cli-running.err") &
        fault_cli=$!
        for _ in $(seq 120); do [[ -s $out/cli-running.out ]] && break; sleep 0.5; done
        [[ -s $out/cli-running.out ]] || echo "  soramina-cli watch did not start: $(cat "$out/cli-running.err")"
        ;;
    off) kill "$fault_cli" 2> /dev/null; wait "$fault_cli" 2> /dev/null || true; wineserver -w ;;
    leave) ;;
    esac
}
fault_holder=
installer_fault_held() { # Another program holds soramina.exe open without sharing, as Windows holds a running program.
    local _
    case $1 in
    enter) fault_folder=$program_files; fault_args=() ;;
    on)
        wine "$check_programs/file_holder.exe" "$(winepath -w "$program_files/soramina.exe")" \
            < /dev/null > "$out/file-holder.out" 2>&1 &
        fault_holder=$!
        for _ in $(seq 60); do grep -q held "$out/file-holder.out" 2> /dev/null && break; sleep 0.5; done
        grep -q held "$out/file-holder.out" || echo "  file_holder.exe: $(cat "$out/file-holder.out")"
        ;;
    off) kill "$fault_holder" 2> /dev/null; wait "$fault_holder" 2> /dev/null || true; wineserver -w ;;
    leave) ;;
    esac
}
fault_home=
installer_fault_readonly() { # As an ordinary user (root passes the permission check): a read-only installed file.
    local target='program\OTG_KISU.TXT'
    case $1 in
    enter)
        fault_home=$(mktemp -d)
        cp "$setup" "$newer_setup" "$fault_home/"
        chown -R 1001:1001 "$fault_home"
        as_user=(setpriv --reuid=1001 --regid=1001 --clear-groups env HOME="$fault_home" WINEPREFIX="$fault_home/prefix")
        scratch=$fault_home
        "${as_user[@]}" wineboot -i > /dev/null 2>&1 || true
        "${as_user[@]}" wineserver -w
        user_base=$fault_home/prefix/drive_c/users/$(id -nu 1001)
        fault_folder=$user_base/AppData/Local/Programs/Soramina
        fault_args=()
        entry=$user_base/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/ソラミナ.lnk
        demo_entry=$user_base/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/ソラミナ（デモデータ）.lnk
        fault_setup=$fault_home/$(basename "$setup")
        fault_newer_setup=$fault_home/$(basename "$newer_setup")
        ;;
    on) "${as_user[@]}" wine attrib +r "$(installer_winepath "$fault_folder")\\$target" < /dev/null > /dev/null 2>&1 ;;
    off) "${as_user[@]}" wine attrib -r "$(installer_winepath "$fault_folder")\\$target" < /dev/null > /dev/null 2>&1 ;;
    leave)
        "${as_user[@]}" wineserver -k 2> /dev/null || true
        as_user=()
        scratch=$out
        entry=$root_entry demo_entry=$root_demo_entry
        rm -rf "$fault_home"
        ;;
    esac
}

# fault | exit code of the newer setup while the fault holds | what the case shows
installer_fault_cases=$(cat <<'CASES'
disk|5|a full disk (drive D: on a small tmpfs) during the extraction
cli|3|soramina-cli.exe of the installation running
held|5|soramina.exe held open without sharing by another program
readonly|5|a read-only installed file, the setup run as an ordinary user
CASES
)

# Each fault: the newer setup ends with its code and changes no file and not the entry; the old
# installation still starts; without the fault the next setup installs the newer version whole,
# with no staging files left.
installer_faults() {
    local fault code what status before_files before_key fault_folder fault_args fault_setup fault_newer_setup
    local root_entry=$entry root_demo_entry=$demo_entry
    while IFS='|' read -r fault code what; do
        fault_setup=$setup fault_newer_setup=$newer_setup
        "installer_fault_$fault" enter
        status=0
        run_setup "$out/setup-fault-$fault-first.log" "$fault_setup" /S "${fault_args[@]}"
        "${as_user[@]}" wineserver -w
        ((ran == 0)) || { echo "  setup $version ended with $ran"; status=1; }
        "installer_fault_$fault" on
        before_files=$(folder_state "$fault_folder")
        reg_export "$key" "$scratch/uninstall-key-fault.txt" || true
        before_key=$(cat "$scratch/uninstall-key-fault.txt" 2> /dev/null) || true
        run_setup "$out/setup-fault-$fault.log" "$fault_newer_setup" /S "${fault_args[@]}"
        ((ran == code)) || { echo "  setup $newer ended with $ran"; status=1; }
        [[ $(folder_state "$fault_folder") == "$before_files" ]] \
            || { echo "  files changed:"; { diff <(echo "$before_files") <(folder_state "$fault_folder") || true; } | grep '^[<>]' | head -n 5 | sed 's/^/    /'; status=1; }
        reg_export "$key" "$scratch/uninstall-key-fault.txt" \
            && [[ $(cat "$scratch/uninstall-key-fault.txt") == "$before_key" ]] \
            || { echo "  the uninstall entry changed"; status=1; }
        installer_registered "$fault_folder" "$version" || status=1
        "${as_user[@]}" wine "$(installer_winepath "$fault_folder")\\soramina-cli.exe" --help < /dev/null > /dev/null 2>&1 \
            || { echo "  soramina-cli.exe of $version does not start"; status=1; }
        check $status "$what: setup $newer /S ends with $code, the installation of $version whole with its entry and starting"
        "installer_fault_$fault" off
        status=0
        run_setup "$out/setup-fault-$fault-after.log" "$fault_newer_setup" /S "${fault_args[@]}"
        "${as_user[@]}" wineserver -w
        ((ran == 0)) || { echo "  setup $newer ended with $ran"; status=1; }
        installer_whole "$fault_folder" "$newer" || status=1
        [[ ! -e $fault_folder/.setup ]] || { echo "  staging files left"; status=1; }
        installer_registered "$fault_folder" "$newer" || status=1
        check $status "then without the fault: setup $newer installs whole, no staging files left"
        installer_remove "$fault_folder" "$out/uninstall-fault-$fault.log"
        "installer_fault_$fault" leave
    done <<< "$installer_fault_cases"
    rm -rf "$program_files"
}

# moment | what is there when the newer setup is killed
installer_kill_moments=$(cat <<'MOMENTS'
first|1 file in .setup\new
middle|half the package's files in .setup\new
last|all the package's files in .setup\new
MOMENTS
)

# The newer setup killed (SIGKILL to its wine process) at moments of its extraction: afterwards
# the old or the new installation whole, with its own entry; the next setup completes cleanly.
installer_kills() {
    local moment what total wanted setup_pid staged status found
    total=$(folder_files "$out/tree-$newer" | wc -l)
    while IFS='|' read -r moment what; do
        case $moment in first) wanted=1 ;; middle) wanted=$((total / 2)) ;; last) wanted=$total ;; esac
        run_setup "$out/setup-kill-$moment-first.log" "$setup" /S
        wineserver -w
        wine "$newer_setup" /S < /dev/null > "$out/setup-kill-$moment.log" 2>&1 &
        setup_pid=$!
        staged=0
        while kill -0 "$setup_pid" 2> /dev/null; do
            staged=$(find "$program_files/.setup/new" -type f 2> /dev/null | wc -l || true)
            if ((staged >= wanted)); then
                kill -KILL "$setup_pid"
                break
            fi
        done
        wait "$setup_pid" 2> /dev/null || true
        wineserver -k 2> /dev/null || true
        wineserver -w
        status=0
        if installer_whole "$program_files" "$version" > /dev/null && installer_registered "$program_files" "$version" > /dev/null; then
            found="$version whole"
        elif installer_whole "$program_files" "$newer" > /dev/null && installer_registered "$program_files" "$newer" > /dev/null; then
            found="$newer whole"
        else
            found="neither whole"
            installer_whole "$program_files" "$version" || true
            installer_registered "$program_files" "$version" || true
            status=1
        fi
        check $status "setup $newer killed at $what ($staged staged): $found, with its entry and Start-menu entries"
        status=0
        run_setup "$out/setup-kill-$moment-after.log" "$newer_setup" /S
        wineserver -w
        ((ran == 0)) || { echo "  setup $newer ended with $ran"; status=1; }
        installer_whole "$program_files" "$newer" || status=1
        [[ ! -e $program_files/.setup ]] || { echo "  staging files left"; status=1; }
        installer_registered "$program_files" "$newer" || status=1
        check $status "the next setup $newer completes: $newer whole, no staging files left"
    done <<< "$installer_kill_moments"
    installer_remove "$program_files" "$out/uninstall-kills.log"
    rm -rf "$program_files"
}

# The launcher in a program folder of over 300 characters, started there as the Start-menu entry
# starts it: the viewer comes up, or (where even its short path cannot be started: wine starts no
# program from a path that long) a message box names the limit, MAX_PATH.
installer_long_folder() {
    local long=$WINEPREFIX/drive_c/longfolder name windows status=1 box text= verdict=neither
    for name in a b c d e; do
        long+=/$(printf "${name}%.0s" $(seq 60))
    done
    mkdir -p "$long"
    cp -r "$program_files"/{soramina.exe,soramina-launcher.exe,program,demo} "$long/"
    windows="C:${long#"$WINEPREFIX/drive_c"}\\soramina.exe"
    windows=${windows//\//\\}
    (cd "$long" && exec wine soramina-launcher.exe < /dev/null > "$out/launcher-long.log" 2>&1) &
    if wait_window appear '^ソラミナ$' 60; then
        sleep 1
        box=$(xdotool search --onlyvisible --name '^ソラミナ$' | head -n1) || true
        import -window "$box" "$out/install-long-folder.png"
        convert "$out/install-long-folder.png" -resize 300% -colorspace Gray "$out/install-long-folder-ocr.png"
        text=$(tesseract "$out/install-long-folder-ocr.png" - -l jpn+eng 2> /dev/null | tr -d ' \n') || true
        printf '%s\n' "$text" > "$out/install-long-folder.txt"
        if grep -q 'MAX_PATH' <<< "$text"; then
            verdict="refused with a message naming MAX_PATH"
            status=0
        elif wait_window appear ご確認 30; then
            verdict="the viewer started"
            xdotool key Return
            wait_window appear 戦略指示画面 30 && end_viewer && status=0
        else
            echo "  the window reads: $text"
        fi
    fi
    end_wine
    check $status "the launcher in a folder whose viewer path has ${#windows} characters, started there: $verdict (install-long-folder.png)"
    rm -rf "$WINEPREFIX/drive_c/longfolder"
}

step_installer() {
    installer_newer_package || { check 1 "the newer package (scripts/package-windows)"; return 0; }
    start_display || { fail "installer: no display"; return 0; }
    rm -rf "$out/prefix"
    use_prefix "$out/prefix"
    local_app_data=$(installer_unix_path '%LOCALAPPDATA%')
    start_menu=$(installer_unix_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs
    program_files=$local_app_data/Programs/Soramina
    user_dir=$local_app_data/soramina
    key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Soramina'
    entry=$start_menu/ソラミナ.lnk
    demo_entry=$start_menu/ソラミナ（デモデータ）.lnk
    launcher_win=$(winepath -w "$program_files/soramina-launcher.exe")
    scratch=$out
    installer_unpack "$version" "$win/soramina-$version-win64.zip" \
        && installer_unpack "$newer" "$out/packages/soramina-$newer-win64.zip" \
        || { check 1 "the packages' files (unzip)"; return 0; }
    end_wine

    installer_install
    installer_first_start
    installer_later_starts
    installer_start_and_updates
    installer_long_folder
    installer_while_running
    installer_upgrade
    installer_uninstall
    installer_directory_page
    installer_uninstall_tells
    installer_full_folder
    installer_move
    installer_takeover
    installer_faults
    installer_kills
    end_wine
}
