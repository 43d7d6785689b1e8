#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed desktop entry opens puzzle files: it passes the file to the
# program, and every extension the program saves has a MIME type of ours
# that the entry declares.
# Usage: desktop_entry_test.sh BUILD_DIR KINDS_HEADER
set -u

build=${1:?usage: $0 build-dir src/model/symbols.h}
kinds=${2:?usage: $0 build-dir src/model/symbols.h}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cmake --install "$build" --prefix "$work" >"$work/report" 2>&1; then
    cat "$work/report" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
fi
desktop=$work/share/applications/gridmoor.desktop
mime=$work/share/mime/packages/gridmoor.xml
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

grep -qx 'Exec=gridmoor %f' "$desktop" || fail "the desktop entry does not pass the file: $(grep '^Exec=' "$desktop")"
declared=$(sed -n 's/^MimeType=//p' "$desktop")
# "TYPE PATTERN" for each glob of the MIME package.
globs=$(awk -F'"' '/<mime-type type=/ { type = $2 } /<glob pattern=/ { print type, $2 }' "$mime")

# The kinds' table gives each its extension last on its line: ".sd9"},
extensions=$(grep -o '"\.s[0-9a-z][0-9a-z]"}' "$kinds" | tr -d '"}')
[[ $(wc -w <<<"$extensions") -eq 6 ]] || fail "expected the six kinds' extensions in $kinds, found: $extensions"
for extension in $extensions; do
    type=$(awk -v pattern="*$extension" '$2 == pattern { print $1 }' <<<"$globs")
    if [[ -z $type ]]; then
        fail "no MIME type has the pattern *$extension"
    elif [[ ";$declared" != *";$type;"* ]]; then
        fail "the desktop entry does not declare $type (*$extension)"
    fi
done

# Where shared-mime-info is at hand, the package must build a database.
if command -v update-mime-database >/dev/null; then
    if ! XDG_DATA_DIRS="$work/share" update-mime-database "$work/share/mime" >"$work/mime-report" 2>&1; then
        cat "$work/mime-report" >&2
        fail "update-mime-database refuses the package"
    fi
    grep -q ':application/x-gridmoor-classic:\*\.sd9$' "$work/share/mime/globs2" || fail "*.sd9 is not in the built database"
fi

[[ $failures -eq 0 ]] || exit 1
echo "desktop entry and MIME types: ok"
