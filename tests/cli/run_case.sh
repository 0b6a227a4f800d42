#!/usr/bin/env bash
# Runs the commands of one .case file and compares their output exactly.
# Format: "$ ARGS" runs orvanta-cli with the shell words ARGS. Right after it
# may come a "? N" line naming the expected exit status (else 0), then "! TEXT"
# lines: the expected standard error, line by line (without them standard error
# is not checked). The lines after those up to the next "$ " line are the
# expected standard output (trailing empty lines do not count). Lines starting
# with "#" are comments.
#
# Usage: run_case.sh [--update] ORVANTA_CLI CASE_FILE
# With --update the case file is rewritten with what the commands print now
# (status, standard error where the case checks it, standard output; comments
# and trailing empty lines stay) and the difference is shown, to be read
# before committing it.
set -u
update=0
if [ "${1:-}" = "--update" ]; then
    update=1
    shift
fi
cli=$1
case_file=$2
failures=0
stderr_file=$(mktemp)
updated_file=$(mktemp)
trap 'rm -f "$stderr_file" "$updated_file"' EXIT

# Appends one case, as the commands print it now, to the updated file.
write_case() {
    local args=$1 status=$2 actual=$3 check_stderr=$4 blank_lines=$5 comments=$6
    {
        if [ -n "$args" ]; then printf '$ %s\n' "$args"; else printf '$\n'; fi
        [ "$status" != 0 ] && printf '? %s\n' "$status"
        if [ "$check_stderr" = 1 ]; then
            if [ -s "$stderr_file" ]; then
                sed 's/^/! /; s/^! $/!/' "$stderr_file"
            else
                printf '!\n'
            fi
        fi
        [ -n "$actual" ] && printf '%s\n' "$actual"
        for ((i = 0; i < blank_lines; i++)); do printf '\n'; done
        [ -n "$comments" ] && printf '%s\n' "$comments"
    } >>"$updated_file"
}

run_one() {
    local args=$1 want_status=$2 expected=$3 check_stderr=$4 expected_stderr=$5
    local blank_lines=$6 comments=$7
    local actual status
    actual=$(eval "\"$cli\" $args" 2>"$stderr_file")
    status=$?
    expected=$(printf '%s' "$expected")
    if [ "$update" = 1 ]; then
        write_case "$args" "$status" "$actual" "$check_stderr" "$blank_lines" "$comments"
        return
    fi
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

# The empty lines that end TEXT.
trailing_blank_lines() {
    local text=$1 count=0
    while [[ $text == *$'\n' ]]; do
        text=${text%$'\n'}
        count=$((count + 1))
    done
    echo "$count"
}

flush() {
    [ $have = 1 ] || return 0
    local blanks=0
    [ $first = 0 ] && blanks=$(trailing_blank_lines "$expected")
    run_one "$args" "$status" "$expected" "$check_errors" "$errors" "$blanks" "$comments"
}

args="" status=0 expected="" errors="" have=0 first=1 header=1 check_errors=0 comments=""
while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line == '#'* ]]; then
        # Comments before the first command stay first; the others go after
        # the output of the command they follow, before the next command.
        if [ $have = 0 ]; then
            printf '%s\n' "$line" >>"$updated_file"
        elif [ -n "$comments" ]; then
            comments+=$'\n'$line
        else
            comments=$line
        fi
    elif [[ $line == '$ '* || $line == '$' ]]; then
        flush
        args=${line#'$'} args=${args#' '} status=0 expected="" errors="" have=1 first=1 header=1
        check_errors=0 comments=""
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
done <"$case_file"
flush

if [ "$update" = 1 ]; then
    if diff -u "$case_file" "$updated_file"; then
        echo "$(basename "$case_file"): unchanged"
    else
        cat "$updated_file" >"$case_file"
        echo "$(basename "$case_file"): updated, the difference is above"
    fi
    exit 0
fi
[ $failures = 0 ] || exit 1
echo "$(basename "$case_file"): ok"
