#!/usr/bin/env bash
# The layer check passes on this tree and fails on a copy of it with one wrong
# include, once per kind of fault: a check that cannot fail proves nothing.
set -uo pipefail
source_dir=$1
check=$source_dir/scripts/check-layers
failures=0

if ! "$check" "$source_dir"; then
    echo "FAIL: the tree itself breaks the layer rules"
    failures=$((failures + 1))
fi

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

# Each case: a file, the line added to it, and what the report must name.
cases=(
    'number/real.h|#include "engine/calculator.h"|number/ may not include engine/'
    'formula/grab.h|#include "words/output_form.h"|formula/ may not include words/'
    'engine/port.h|#include "headless/headless_face.h"|engine/ may not include headless/'
    'headless/key_script.h|#include "shell/widgets/qt_text.h"|headless/ may not include shell/'
    'shell/widgets/qt_text.h|#include "cli/json_line.h"|shell/ may not include cli/'
    'tests/unit/radix_test.cpp|#include "shell/widgets/qt_text.h"|tests/unit/ may not include shell/'
    'face/key_map.h|#include "shell/widgets/qt_text.h"|face/ may not include shell/'
    'face/face_drag.h|#include <QPoint>|<QPoint> is Qt'
    'tests/unit/radix_test.cpp|#include "desktop/desktop.h"|tests/unit/ may not include desktop/'
    'engine/calculator.h|#include "desktop/desktop.h"|engine/ may not include desktop/'
    'engine/calculator.cpp|#include <QString>|<QString> is Qt'
    'words/output_form.h|#include "../engine/port.h"|climbs out of its folder'
)
mkdir "$copy"/tree "$copy"/saved
tar -C "$source_dir" --exclude=./build --exclude=./.git --exclude=./resources -cf - . |
    tar -C "$copy"/tree -xf -
for entry in "${cases[@]}"; do
    IFS='|' read -r file line expected <<< "$entry"
    cp "$copy/tree/$file" "$copy"/saved/file
    echo "$line" >> "$copy/tree/$file"
    output=$("$check" "$copy"/tree 2>&1)
    status=$?
    cp "$copy"/saved/file "$copy/tree/$file"
    if [[ $status -eq 0 ]]; then
        echo "FAIL: $line in $file passed the check"
        failures=$((failures + 1))
    elif [[ $output != *"$file:"*"$expected"* ]]; then
        echo "FAIL: $line in $file: the report does not say \"$expected\" for $file:"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "ok: $output"
    fi
done

exit $((failures > 0))
