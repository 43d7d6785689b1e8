#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# gridmoor-solve as a script sees it: fields, exit status, messages on
# standard error with line numbers. Usage: gridmoor_solve_test.sh PROGRAM
set -u

solve=${1:?usage: $0 path/to/gridmoor-solve}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

easy=080009040000500083053700000016200000000901000000008460000003670130005000020400030
hard=000900106050207040090000080000420870000301000043068000030000010020805030409002000
mini=004010600000003601506400000002040300
junior=3042000000002003
xpuzzle=600000847800046300002050000709000020020780039004600000500000000000100000000090003
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run INPUT ARGS...: feeds INPUT on standard input; sets $out, $err, $rc.
run() {
    local input=$1
    shift
    printf '%s' "$input" | "$solve" "$@" >"$work/out" 2>"$work/err"
    rc=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

expect_rc() {
    [[ $rc == "$1" ]] || fail "$2: exit status $rc, expected $1 (stderr: $err)"
}

# Prints nothing when GRID (81 characters) completes PUZZLE as a valid
# 9 × 9 solution, else what is wrong.
check_solution() {
    awk -v grid="$1" -v puzzle="$2" 'BEGIN {
        if (length(grid) != 81) { print "grid has " length(grid) " characters"; exit }
        for (i = 0; i < 81; i++) {
            v = substr(grid, i + 1, 1); p = substr(puzzle, i + 1, 1)
            if (v !~ /^[1-9]$/) { print "cell " i " holds " v; exit }
            if (p != "0" && p != v) { print "given cell " i " changed from " p " to " v; exit }
            r = int(i / 9); c = i % 9; b = int(r / 3) * 3 + int(c / 3)
            if (("r" r v) in seen || ("c" c v) in seen || ("b" b v) in seen) {
                print "symbol " v " repeats in the houses of cell " i; exit
            }
            seen["r" r v]; seen["c" c v]; seen["b" b v]
        }
    }'
}

field_count() { awk -F'\t' '{ print NF }' <<<"$1" | sort -u | tr '\n' ' '; }

# All-good input, comments and blank lines included: exit 0, one line per
# puzzle, two fields, the easy one graded and solved.
run $'# header comment\n\n'"$easy"$'\r\n   \n  # indented comment\n'"$hard"$'\n'
expect_rc 0 "all-good input"
[[ -z $err ]] || fail "all-good input wrote to stderr: $err"
[[ $(wc -l <"$work/out") == 2 ]] || fail "all-good input: expected 2 output lines, got: $out"
[[ $(field_count "$out") == "2 " ]] || fail "all-good input: expected 2 tab-separated fields, got: $out"
first=$(head -n 1 <<<"$out")
[[ ${first%%$'\t'*} == "Easy puzzle" ]] || fail "easy puzzle graded '${first%%$'\t'*}'"
grid=${first#*$'\t'}
[[ $grid != *0* ]] || fail "easy puzzle grid still has empty cells: $grid"
problem=$(check_solution "$grid" "$easy")
[[ -z $problem ]] || fail "easy puzzle grid $grid: $problem"
second=$(sed -n 2p <<<"$out")
case ${second%%$'\t'*} in
    "Easy puzzle" | "Moderate difficulty" | "Difficult puzzle" | "Very difficult puzzle !" | "Not possible !") ;;
    *) fail "unknown grade text in: $second" ;;
esac

# --order: a third field listing every empty cell of the puzzle once.
run "$easy"$'\n' --order
expect_rc 0 "--order"
[[ $(field_count "$out") == "3 " ]] || fail "--order: expected 3 tab-separated fields, got: $out"
order=$(cut -f3 <<<"$out")
expected=$(awk -v p="$easy" 'BEGIN { for (i = 0; i < 81; i++) if (substr(p, i + 1, 1) == "0") print i }')
[[ $(tr ',' '\n' <<<"$order" | sort -n) == "$expected" ]] ||
    fail "--order does not list each empty cell once: $order"

# A malformed line in the middle: reported with its line number (comments
# and blank lines count), its neighbours still graded, exit status 1.
run "$easy"$'\n# note\n\n'"${easy:1}"$'\n'"$easy"$'\n'
expect_rc 1 "malformed middle line"
[[ $err == *"line 4:"* && $err == *80* ]] || fail "malformed line 4: message should name line 4 and length 80: $err"
[[ $(grep -c '^Easy puzzle' <<<"$out") == 2 ]] || fail "lines around a malformed one not both graded: $out"

run "${easy:0:40}x${easy:41}"$'\n'
expect_rc 1 "unknown character"
[[ $err == *"line 1:"*"'x'"*"cell 40"* ]] || fail "unknown character message: $err"
[[ -z $out ]] || fail "malformed line produced output: $out"

# Files are named in messages; several files are read in turn.
printf '%s\n' "$easy" >"$work/good.txt"
printf '%s\n%s\n' "$easy" "${easy:0:80}A" >"$work/bad.txt"
"$solve" "$work/good.txt" "$work/bad.txt" >"$work/out" 2>"$work/err"
rc=$?
expect_rc 1 "two files"
[[ $(cat "$work/err") == "$work/bad.txt:2: "*"value 10 is above 9"* ]] ||
    fail "file message should start with FILE:LINE: $(cat "$work/err")"
[[ $(grep -c '^Easy puzzle' "$work/out") == 2 ]] || fail "two files: expected two graded lines"

# Every size is graded by its own engine: each answer's grid is as long as
# its puzzle.
run "$junior"$'\n'"$mini"$'\n'"$easy"$'\n'"$(printf '%0144d' 0)"$'\n'"$(printf '%0256d' 0)"$'\n'
expect_rc 0 "one line of each size"
[[ $(cut -f2 <<<"$out" | awk '{ printf "%d ", length($0) }') == "16 36 81 144 256 " ]] ||
    fail "grid lengths per size: $out"
[[ $(head -n 1 <<<"$out") == "Easy puzzle"$'\t'"3142423113242413" ]] || fail "4 x 4 sample: $out"

# Sudoku X is for 6 × 6 and 9 × 9 only.
run "" --kind 12 --x
expect_rc 2 "--kind 12 --x"
[[ $err == *--x* && $err == *usage:* ]] || fail "--kind 12 --x: message and usage expected: $err"
run "$(printf '%0144d' 0)"$'\n' --x
expect_rc 1 "12 x 12 line with --x"
[[ $err == "line 1: "*"--x"* ]] || fail "12 x 12 line with --x: $err"
# This stored Sudoku X puzzle has one solution only with the diagonals as houses.
run "$xpuzzle"$'\n' --x
expect_rc 0 "9 x 9 with --x"
grid=$(cut -f2 <<<"$out")
[[ $(cut -f1 <<<"$out") != "Not possible !" ]] || fail "Sudoku X puzzle not completed with --x: $out"
problem=$(check_solution "$grid" "$xpuzzle")
[[ -z $problem ]] || fail "Sudoku X grid $grid: $problem"
diagonals=$(awk -v g="$grid" 'BEGIN { for (i = 0; i < 9; i++) { m[substr(g, i * 10 + 1, 1)]; a[substr(g, i * 8 + 9, 1)] }
    print length(m) length(a) }')
[[ $diagonals == 99 ]] || fail "Sudoku X grid repeats a symbol on a diagonal: $grid"

# --kind pads a short line and refuses a long one.
run "${easy:0:70}"$'\n' --kind 9
expect_rc 0 "--kind 9 with a short line"
[[ $(field_count "$out") == "2 " ]] || fail "--kind 9 short line: $out"
run "$easy"$'\n' --kind 6
expect_rc 1 "--kind 6 with 81 characters"
[[ $err == "line 1: "*81* ]] || fail "--kind 6 long line: $err"

# Bad usage: exit 2 with the usage text, nothing graded.
for args in "--bogus" "--kind 7" "--kind" "$work/missing.txt" "$work"; do
    # shellcheck disable=SC2086
    run "$easy"$'\n' $args
    expect_rc 2 "usage error for '$args'"
    [[ $err == *usage:* ]] || fail "usage error for '$args' should print the usage: $err"
    [[ -z $out ]] || fail "usage error for '$args' still graded: $out"
done

# Killer layouts: shape string, tab, totals list (spaces after the commas
# or not), further fields ignored; answered like the other kinds.
killer=$'1D21DD212121D2165631D6334784334E416318434164433376343344724434435231276344181D244\t22,17,6,11,17,18,17,9,15,18,17,15,12,8,12,14,18,6,17,13,4,16,10,19,11,8,24,8,8,15,'
killer2=$'521DD216341D21D24E523165D2E4372441641852523431643E3E1837244E412B21D241D241DD21212\t7, 18, 23, 16, 14, 19, 23, 19, 18, 10, 10, 16, 13, 26, 9, 23, 16, 3, 19, 24, 15, 10, 11, 25, 14, 4,\tnote'
run "$killer"$'\n'"$killer2"$'\n' --killer --order
expect_rc 0 "killer layouts"
[[ $(field_count "$out") == "3 " ]] || fail "killer --order: expected 3 tab-separated fields, got: $out"
zeros=$(printf '%081d' 0)
while IFS=$'\t' read -r grade grid order; do
    [[ $grade != "Not possible !" ]] || fail "stored killer layout not completed: $grid"
    problem=$(check_solution "$grid" "$zeros")
    [[ -z $problem ]] || fail "killer grid $grid: $problem"
    [[ $(tr ',' '\n' <<<"$order" | sort -n | uniq | wc -l) == 81 ]] || fail "killer order does not list 81 cells: $order"
done <<<"$out"

# A bad killer line is named; the next is still graded. Impossible totals
# are not malformed: they are graded "Not possible !".
run "${killer/22,17,/22,}"$'\n'"${killer/22,17,6,/21,17,6,}"$'\n'"$killer"$'\n' --killer
expect_rc 1 "killer line with a total missing"
[[ $err == "line 1: "*"30 cages but 29 totals"* ]] || fail "killer line with a total missing: $err"
[[ $(cut -f1 <<<"$out") == $'Not possible !\n'* && $(wc -l <<<"$out") == 2 ]] ||
    fail "killer totals adding up to 404 should be graded Not possible !: $out"
run "$killer"$'\n' --killer --kind 9
expect_rc 2 "--killer with --kind"

# --verdict: a last field from the exhaustive search.
run "$easy"$'\n'"$(printf '%081d' 0)"$'\n'"55${easy:2}"$'\n' --verdict --order
expect_rc 0 "--verdict"
[[ $(cut -f4 <<<"$out" | tr '\n' ' ') == "unique multiple none " ]] || fail "--verdict of unique, empty, clash: $out"
run "$killer"$'\n'"${killer/22,17,6,/21,17,6,}"$'\n' --killer --verdict
[[ $(cut -f3 <<<"$out" | tr '\n' ' ') == "unique none " ]] || fail "--killer --verdict: $out"

# --explain: the order (implied), then one reason per placement, then the
# verdict last.
run "$easy"$'\n' --explain --verdict
expect_rc 0 "--explain --verdict"
[[ $(field_count "$out") == "5 " ]] || fail "--explain --verdict: expected 5 fields, got: $out"
[[ $(cut -f3 <<<"$out" | tr ',' '\n' | wc -l) == $(cut -f4 <<<"$out" | tr ',' '\n' | wc -l) ]] ||
    fail "--explain: one reason per placement expected: $out"
[[ $(cut -f4 <<<"$out" | tr ',' '\n' | grep -cvE '^[a-z-]+(:[a-z]+:[0-9]+)?(/[a-z-]+(:[a-z]+:[0-9]+)?)?$') == 0 ]] ||
    fail "--explain: a reason outside the token grammar: $out"
[[ $(cut -f5 <<<"$out") == unique ]] || fail "--explain --verdict: verdict not last: $out"
# Each line's reasons are its own, whatever was graded before it.
run "$easy"$'\n' --explain
alone=$out
run "$hard"$'\n'"$easy"$'\n' --explain
[[ $(tail -n 1 <<<"$out") == "$alone" ]] || fail "--explain: reasons of an earlier line carried over: $out"
run "$killer"$'\n' --killer --explain
[[ $(field_count "$out") == "4 " && $(cut -f4 <<<"$out") == *cage-partner:cage:* ]] ||
    fail "--killer --explain: expected 4 fields naming cage partners: $out"

# Output that cannot be written is an error, not a silent success.
if [[ -w /dev/full ]]; then
    printf '%s\n' "$easy" | "$solve" >/dev/full 2>"$work/err"
    rc=$?
    err=$(cat "$work/err")
    expect_rc 2 "standard output on a full disk"
    [[ $err == *"standard output"* ]] || fail "full disk: stderr should say the output failed: $err"
    "$solve" --help >/dev/full 2>/dev/null
    rc=$?
    expect_rc 2 "--help on a full disk"
fi

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "gridmoor-solve: all checks passed"
