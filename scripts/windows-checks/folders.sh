# The folders check: soramina.exe of the zip package keeps to what is its own. Started (itself,
# or through the launcher as the Start-menu entries start it) in a folder of the user's that
# holds something named `driver` but none of the program's files, it runs in
# %LOCALAPPDATA%\soramina: the first start through the locate screen and 終了, the next ones
# through the splash to the main screen, and the user's things stay byte for byte as they were.
# A link in place of the copy record in %LOCALAPPDATA%\soramina, of each kind wine can make, is
# never written through, and the viewer still starts; what wine presents each link as (a reparse
# point or not) is told. Sourced by scripts/test-windows.

# The Unix path of a Windows path with variables (%LOCALAPPDATA%).
folders_unix_path() { winepath -u "$(wine cmd /c echo "$1" 2> /dev/null | tr -d '\r')" 2> /dev/null; }

# Everything below the folder as it is: each entry's type and link target, each file's checksum
# (through links).
folders_state() { # folder
    [[ -e $1 || -L $1 ]] || { echo "missing"; return 0; }
    (cd "$1" && find . -printf '%y %p %l\n' | LC_ALL=C sort \
        && find -L . -type f -print0 | LC_ALL=C sort -z | xargs -0r sha256sum)
}

# What an entry is, as Linux sees it.
folders_describe() { # path
    if [[ -L $1 ]]; then
        echo "a symbolic link to $(readlink "$1")"
    elif [[ -d $1 ]]; then
        echo "a folder"
    elif [[ -f $1 ]]; then
        echo "a file of $(stat -c %h "$1") name(s)"
    else
        echo "missing"
    fi
}

# The user's start folders: each holds one thing named `driver` in some case, and the program
# that is started there. Columns: name|what the folder holds|program.
folders_start_rows=(
    "driver-file|a text file driver|launcher"
    "Driver-file|a text file Driver|viewer"
    "driver-folder|a folder driver holding a file|viewer"
    "DRIVER-link|a symbolic link DRIVER to an unrelated file|launcher"
)

# Makes the start folder of the row.
folders_make_start() { # folder name
    rm -rf "$1"
    mkdir -p "$1"
    case $2 in
    driver-file) printf 'Shopping list: milk, eggs\r\n' > "$1/driver" ;;
    Driver-file) printf 'Shopping list: milk, eggs\r\n' > "$1/Driver" ;;
    driver-folder) mkdir "$1/driver" && printf 'Shopping list: milk, eggs\r\n' > "$1/driver/list.txt" ;;
    DRIVER-link)
        printf 'Letter to the bank\r\n' > "$1/../unrelated.txt"
        ln -s ../unrelated.txt "$1/DRIVER"
        ;;
    esac
}

# Starts the program of the row in the folder.
folders_start() { # folder program log [arguments...]
    local folder=$1 program=$2 log=$3
    shift 3
    [[ $program == launcher ]] && program=$programs/soramina-launcher.exe || program=$programs/soramina.exe
    (cd "$folder" && LANG=ja_JP.UTF-8 exec wine "$program" "$@") < /dev/null > "$log" 2>&1 &
    started=$!
}

# The first start, with no %LOCALAPPDATA%\soramina yet: the locate screen, 検索, the demo's
# COMTYPE.TBL typed into the system's dialog, 終了, the main screen, 終了.
folders_through_locate() { # screenshot-prefix
    wait_window appear 'ﾀﾞｲｱﾛｸﾞを表示するｻﾝﾌﾟﾙ' 60 || return 1
    sleep 1
    shot "$1-locate"
    click_in 'ﾀﾞｲｱﾛｸﾞを表示するｻﾝﾌﾟﾙ' 308 41
    wait_window appear '^開く$' 30 || return 1
    sleep 1
    xdotool search --onlyvisible --name '^開く$' windowfocus --sync 2> /dev/null || true
    xdotool type --delay 50 "$(winepath -w "$programs/demo/hostdata/COMTYPE.TBL")"
    xdotool key Return
    wait_window go '^開く$' 20 || return 1
    sleep 1
    click_in 'ﾀﾞｲｱﾛｸﾞを表示するｻﾝﾌﾟﾙ' 172 124
    wait_window appear 戦略指示画面 60 || return 1
    sleep 2
    shot "$1-main"
    end_viewer
}

folders_start_table() {
    local row name what program folder before status started log first=1
    for row in "${folders_start_rows[@]}"; do
        IFS='|' read -r name what program <<< "$row"
        folder=$data/start-$name
        folders_make_start "$folder" "$name"
        before=$(folders_state "$data")
        log=$out/folders-$name.log
        folders_start "$folder" "$program" "$log"
        status=0
        if ((first)); then
            folders_through_locate "folders-$name" || status=1
        else
            # The launcher has ended by now; the viewer itself is waited for.
            local viewer_pid=
            [[ $program == viewer ]] && viewer_pid=$started
            { through_splash "folders-$name" && end_viewer ${viewer_pid:+"$viewer_pid"}; } || status=1
        fi
        ((status == 0)) || { shot "folders-$name-failed"; kill "$started" 2> /dev/null || true; }
        end_wine
        if [[ $(folders_state "$data") != "$before" ]]; then
            echo "  C:\\Data changed:"
            diff <(echo "$before") <(folders_state "$data") | sed 's/^/    /'
            status=1
        fi
        # The locate screen wrote the data folder into the user's program directory.
        if ((first)); then
            iconv -f CP932 -t UTF-8 "$user_dir/driver" 2> /dev/null | grep -q 'demo\\hostdata\\' \
                || { echo "  %LOCALAPPDATA%\\soramina\\driver does not name the demo's data"; status=1; }
            check $status "$program started in C:\\Data\\start-$name ($what): runs in %LOCALAPPDATA%\\soramina through the locate screen and 終了; C:\\Data as it was"
        else
            check $status "$program started in C:\\Data\\start-$name ($what): %LOCALAPPDATA%\\soramina's data through the splash to the main screen; C:\\Data as it was"
        fi
        first=0
    done
}

# Links in place of the copy record, each made as wine makes it. Columns: kind|how.
folders_record_rows=(
    "symlink-file|a Linux symbolic link to a file"
    "symlink-folder|a Linux symbolic link to a folder"
    "symlink-missing|a Linux symbolic link to a missing file"
    "mklink-hard|a hard link (mklink /H)"
    "mklink-file|a symbolic link (mklink)"
    "mklink-folder|a folder link (mklink /D)"
    "mklink-junction|a junction (mklink /J)"
)

# Makes the record a link of the kind to a file or folder in $outside; the output of mklink in
# the log.
folders_make_link() { # kind record log
    local diary=$outside/diary.txt notes=$outside/notes
    case $1 in
    symlink-file) ln -s "$diary" "$2" ;;
    symlink-folder) ln -s "$notes" "$2" ;;
    symlink-missing) ln -s "$outside/missing.txt" "$2" ;;
    mklink-*)
        local flag
        case $1 in
        mklink-hard) flag=/H ;;
        mklink-folder) flag=/D ;;
        mklink-junction) flag=/J ;;
        mklink-file) flag= ;;
        esac
        local target=$diary
        [[ $1 == mklink-folder || $1 == mklink-junction ]] && target=$notes
        made=0
        WINEDEBUG=fixme+file wine cmd /c mklink $flag "$(winepath -w "$2")" "$(winepath -w "$target")" \
            < /dev/null > "$3" 2>&1 || made=$?
        ;;
    esac
}

folders_record_table() {
    local row kind how record=$user_dir/.soramina-copies before presented status log made after
    for row in "${folders_record_rows[@]}"; do
        IFS='|' read -r kind how <<< "$row"
        rm -rf "$outside"
        mkdir -p "$outside/notes"
        printf 'Diary: a quiet week.\r\n' > "$outside/diary.txt"
        printf 'Notes of mine\r\n' > "$outside/notes/notes.txt"
        rm -rf "$record"
        log=$out/folders-record-$kind.log
        made=0
        folders_make_link "$kind" "$record" "$log"
        if [[ ! -e $record && ! -L $record ]]; then
            echo "  not shown under wine: $how in place of the record: mklink ended with $made and made nothing;" \
                "wine says: $(grep -m1 -E 'stub|Failed|[Ee]rror' "$log" | tr -d '\r' || echo nothing)"
            continue
        fi
        presented=$(wine "$check_programs/link_probe.exe" "$(winepath -w "$record")" < /dev/null 2> /dev/null | tr -d '\r') || true
        before=$(folders_state "$outside")
        folders_start "$data" viewer "$out/folders-record-$kind-viewer.log"
        status=0
        { through_splash "folders-record-$kind" && end_viewer "$started"; } || { status=1; kill "$started" 2> /dev/null || true; }
        end_wine
        after=$(folders_describe "$record")
        if [[ $(folders_state "$outside") != "$before" ]]; then
            echo "  written through the link:"
            diff <(echo "$before") <(folders_state "$outside") | sed 's/^/    /'
            status=1
        fi
        # A link the program is shown as a link stays the user's.
        if [[ $presented == reparse-point* && $after != "a symbolic link to"* ]]; then
            echo "  the link, shown as a reparse point, was replaced: now $after"
            status=1
        fi
        check $status "the record as $how (wine presents: $presented; afterwards: $after): nothing behind it written, the viewer starts"
    done
    rm -rf "$record"
}

step_folders() {
    local version_zip=$win/soramina-$version-win64.zip unpacked
    [[ -f $version_zip ]] || { check 1 "the zip package (run scripts/package-windows)"; return 0; }
    start_display || { fail "folders: no display"; return 0; }
    use_prefix "$cache/wine"
    end_wine
    local_app_data=$(folders_unix_path '%LOCALAPPDATA%')
    user_dir=$local_app_data/soramina
    data=$WINEPREFIX/drive_c/Data
    outside=$data/outside
    programs=$WINEPREFIX/drive_c/Programs/Soramina
    rm -rf "$programs" "$user_dir" "$data"
    mkdir -p "$data" "$(dirname "$programs")"
    unpacked=$(mktemp -d)
    temp_dirs+=("$unpacked")
    unzip -q "$version_zip" -d "$unpacked"
    # The zip's files are below one folder named after the package.
    local top=("$unpacked"/*)
    if ((${#top[@]} == 1)) && [[ -d ${top[0]} ]]; then
        mv "${top[0]}" "$programs"
    else
        mv "$unpacked" "$programs"
    fi
    end_wine
    folders_start_table
    folders_record_table
    end_wine
}
