# The build check: every program and the setup are there, each with its icon, version data and
# manifest, read back from the file. Sourced by scripts/test-windows.

step_build() {
    local exe status=0
    for exe in "$win"/{soramina,soramina-cli,soramina-launcher}.exe \
        "$check_programs"/{driver_write_check,cp932_table,window_list}.exe; do
        [[ -f $exe ]] || { echo "  missing: $exe"; status=1; }
    done
    [[ -f $setup ]] || { echo "  missing: $setup"; status=1; }
    check $status "the programs of scripts/build-windows and the setup of scripts/package-windows"
    ((status == 0)) || return 0
    status=0
    /usr/bin/python3 - "$version" "$win"/soramina.exe "$win"/soramina-cli.exe \
        "$win"/soramina-launcher.exe "$setup" <<'PY' || status=1
import os, re, subprocess, sys, tempfile
version, files = sys.argv[1], sys.argv[2:]
ok = True
def resource(path, kind):
    # Icon groups come out as .ico files; version data and manifests as they are stored.
    raw = [] if kind == "14" else ["--raw"]
    return subprocess.run(["wrestool", "-x", *raw, "--type=" + kind, path],
                          capture_output=True).stdout
for path in files:
    name = os.path.basename(path)
    problems = []
    with tempfile.NamedTemporaryFile(suffix=".ico") as ico:
        ico.write(resource(path, "14"))
        ico.flush()
        icon = subprocess.run(["icotool", "-l", ico.name], capture_output=True)
    icons = [line for line in icon.stdout.decode().splitlines() if "--width" in line]
    if not icons:
        icon = subprocess.run(["wrestool", "-l", "--type=14", path], capture_output=True)
        problems += [] if icon.stdout.strip() else ["no icon"]
    # Each string of the version data is its key, padding and the value, in UTF-16.
    version_data = resource(path, "16").decode("utf-16-le", "replace")
    def value(key):
        found = re.search(key + "\0+([^\0]+)", version_data)
        return found.group(1) if found else None
    wanted = {"ProductName": "ソラミナ", "FileVersion": version, "ProductVersion": version,
              "OriginalFilename": name}
    for key, expected in wanted.items():
        if value(key) != expected:
            problems.append(f"{key} {value(key)!r}, not {expected!r}")
    for key in ("FileDescription", "CompanyName", "LegalCopyright"):
        if not value(key):
            problems.append(f"no {key}")
    manifest = resource(path, "24").decode("utf-8", "replace")
    for part in ('level="asInvoker"', "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "PerMonitorV2"):
        if part not in manifest:
            problems.append(f"manifest without {part}")
    sizes = sorted({int(l.split("--width=")[1].split()[0]) for l in icons})
    print(f"  {name:34} icon {','.join(map(str, sizes)) or '?'}; {value('ProductName')} "
          f"{value('FileVersion')}, {value('FileDescription')}; "
          + ("ok" if not problems else "FAILED: " + "; ".join(problems)))
    ok = ok and not problems
sys.exit(0 if ok else 1)
PY
    check $status "icon, version data and manifest of every program and of the setup"
}
