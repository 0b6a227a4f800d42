#!/usr/bin/env bash
# Runs the commands of one .case file and compares their output exactly.
# Format: "$ ARGS" runs orvanta-cli with the shell words ARGS; the lines after
# it up to the next "$ " line are the expected standard output; an optional
# "? N" line right after the command names the expected exit status (else 0).
# Lines starting with "#" outside the expected output are comments.
set -u
cli=$1
case_file=$2
failures=0
run_one() {
    local args=$1 want_status=$2 expected=$3
    local actual status
    actual=$(eval "\"$cli\" $args" 2>/dev/null)
    status=$?
    if [ "$status" != "$want_status" ]; then
        echo "FAIL: orvanta-cli $args: exit $status, expected $want_status"
        failures=$((failures + 1))
    fi
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: orvanta-cli $args"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | head -20
        failures=$((failures + 1))
    fi
}
args="" status=0 expected="" have=0 first=1
while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line == '$ '* ]]; then
        [ $have = 1 ] && run_one "$args" "$status" "$expected"
        args=${line#'$ '} status=0 expected="" have=1 first=1
    elif [ $have = 1 ] && [ $first = 1 ] && [[ $line == '? '* ]]; then
        status=${line#'? '}
    elif [ $have = 1 ]; then
        if [ $first = 1 ]; then expected=$line; else expected+=$'\n'$line; fi
        first=0
    fi
done < "$case_file"
[ $have = 1 ] && run_one "$args" "$status" "$expected"
[ $failures = 0 ] || exit 1
echo "$(basename "$case_file"): ok"
