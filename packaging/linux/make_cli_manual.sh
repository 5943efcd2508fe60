#!/bin/sh
# Makes the tool's manual page from its --help with help2man:
#   make_cli_manual.sh SORAMINA_CLI VERSION OUTPUT.1.gz
# help2man takes the SYNOPSIS from a help line starting "Usage:", while the tool's help, which
# scripts read, starts "usage:": a stand-in under the tool's name gives help2man that line and
# passes the rest through unchanged. Names the help quotes in backquotes (`driver`) are set in
# italics, as manual pages show file and command names.
set -eu
cli=$1
version=$2
output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/soramina-cli" <<'STANDIN'
#!/bin/sh
text=$("$SORAMINA_CLI" "$@") || exit
printf '%s\n' "$text" | sed '1s/^usage:/Usage:/'
STANDIN
chmod +x "$work/soramina-cli"
SORAMINA_CLI=$cli help2man --no-info --section=1 --version-string="$version" \
    --name="strategy index figures of the soramina viewer, without a display" \
    --output="$work/soramina-cli.1" "$work/soramina-cli"
sed 's/`\([^`]*\)`/\\fI\1\\fR/g' "$work/soramina-cli.1" | gzip -9n >"$work/soramina-cli.1.gz"
mv "$work/soramina-cli.1.gz" "$output"
