#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make-library remakes stored tables byte for byte from the default seed: a
# quick table of each kind, which runs the random grids, the clue removal
# with its uniqueness searches, and the engine's grading.
# Usage: make_library_test.sh PROGRAM TABLES_DIR
set -u

make_library=${1:?usage: $0 path/to/make-library path/to/data/tables}
tables=${2:?usage: $0 path/to/make-library path/to/data/tables}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=(4x4-moderate 6x6-difficult 9x9-difficult 12x12-moderate 16x16-easy)
if ! "$make_library" --out "$work" "${names[@]}" >"$work/report" 2>&1; then
    cat "$work/report" >&2
    echo "FAIL: make-library did not make the tables" >&2
    exit 1
fi
failures=0
for name in "${names[@]}"; do
    if ! cmp -s "$tables/$name.txt" "$work/$name.txt"; then
        echo "FAIL: $name.txt differs from the stored table" >&2
        failures=$((failures + 1))
    fi
done
((failures == 0)) || exit 1
echo "make-library: ${#names[@]} tables remade as stored"
