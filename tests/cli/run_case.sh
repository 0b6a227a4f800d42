#!/usr/bin/env bash
# Runs the commands of one .case file and compares their output exactly.
# Format: "$ ARGS" runs orvanta-cli with the shell words ARGS. Right after it
# may come a "? N" line naming the expected exit status (else 0), then "! TEXT"
# lines: the expected standard error, line by line (without them standard error
# is not checked). The lines after those up to the next "$ " line are the
# expected standard output (trailing empty lines do not count). Lines starting
# with "#" are comments.
set -u
cli=$1
case_file=$2
failures=0
stderr_file=$(mktemp)
trap 'rm -f "$stderr_file"' EXIT
run_one() {
    local args=$1 want_status=$2 expected=$3 check_stderr=$4 expected_stderr=$5
    local actual status
    actual=$(eval "\"$cli\" $args" 2>"$stderr_file")
    status=$?
    expected=$(printf '%s' "$expected")
    if [ "$status" != "$want_status" ]; then
        echo "FAIL: orvanta-cli $args: exit $status, expected $want_status"
        failures=$((failures + 1))
    fi
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: orvanta-cli $args"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | head -20
        failures=$((failures + 1))
    fi
    if [ "$check_stderr" = 1 ] && [ "$(cat "$stderr_file")" != "$expected_stderr" ]; then
        echo "FAIL: orvanta-cli $args: standard error"
        diff <(printf '%s\n' "$expected_stderr") "$stderr_file" | head -20
        failures=$((failures + 1))
    fi
}
args="" status=0 expected="" errors="" have=0 first=1 header=1 check_errors=0
while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line == '#'* ]]; then
        continue
    elif [[ $line == '$ '* || $line == '$' ]]; then
        [ $have = 1 ] && run_one "$args" "$status" "$expected" "$check_errors" "$errors"
        args=${line#'$'} args=${args#' '} status=0 expected="" errors="" have=1 first=1 header=1 check_errors=0
    elif [ $have = 1 ] && [ $header = 1 ] && [ $check_errors = 0 ] && [[ $line == '? '* ]]; then
        status=${line#'? '}
    elif [ $have = 1 ] && [ $header = 1 ] && [[ $line == '! '* || $line == '!' ]]; then
        text=${line#'!'}
        text=${text#' '}
        if [ $check_errors = 1 ]; then errors+=$'\n'$text; else errors=$text; fi
        check_errors=1
    elif [ $have = 1 ]; then
        header=0
        if [ $first = 1 ]; then expected=$line; else expected+=$'\n'$line; fi
        first=0
    fi
done < "$case_file"
[ $have = 1 ] && run_one "$args" "$status" "$expected" "$check_errors" "$errors"
[ $failures = 0 ] || exit 1
echo "$(basename "$case_file"): ok"
