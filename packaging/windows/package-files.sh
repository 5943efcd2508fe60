#!/bin/sh
# Writes the macro ForEachPackageFile of the setup script (NSIS.template.in): one line for each
# file of the package tree, with its path below the installation folder and its size, so that
# the setup checks every staged file and moves exactly these.
#   package-files.sh PACKAGE-TREE OUTPUT
set -eu
tree=$1
output=$2
cd "$tree"
# A quote or a dollar sign would end or change the script's string; the package has neither.
if find . -type f | grep -q '["$]'; then
    echo "package-files.sh: a file name with \" or \$ cannot be listed" >&2
    exit 1
fi
{
    echo '!macro ForEachPackageFile STEP'
    find . -type f -printf '%P\t%s\n' | LC_ALL=C sort | tr '/' '\\' \
        | awk -F'\t' '{ printf "!insertmacro ${STEP} \"%s\" %s\n", $1, $2 }'
    echo '!macroend'
} > "$output"
