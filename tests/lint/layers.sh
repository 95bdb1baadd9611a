#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every `#include "..."` in src/ goes to its own folder or to one that layers.txt lets its folder
# include; a file in a folder the table does not name fails too, and so does a table that lets a
# folder include one it lists later (a higher layer).
# Usage: layers.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "${1:?usage: $0 SOURCE_DIR}")
table="$(dirname "$(realpath "$0")")/layers.txt"

cd "$source_dir/src"
find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort | xargs grep -H '^#include "' \
    | awk -v table="$table" '
        BEGIN {
            while ((getline line < table) > 0) {
                sub(/#.*/, "", line)
                count = split(line, words, /[ \t]+/)
                if (count == 0 || words[1] == "") continue
                for (i = 2; i <= count; i++) {
                    if (!(words[i] in known)) {
                        print "layers.txt: " words[1] " may include " words[i] ", which is not a layer below it"
                        bad = 1
                    }
                    allowed[words[1], words[i]] = 1
                }
                known[words[1]] = 1
                allowed[words[1], words[1]] = 1
            }
        }
        # The deepest folder of the table that holds the path, or "" when none does.
        function layer(path,    folder) {
            folder = path
            while (sub(/\/[^\/]*$/, "", folder)) {
                if (folder in known) return folder
            }
            return ""
        }
        {
            split($0, parts, ":")
            file = parts[1]
            match($0, /#include "[^"]*"/)
            included = substr($0, RSTART + 10, RLENGTH - 11)
            from = layer(file)
            if (from == "") { print file ": its folder is not in layers.txt"; bad = 1; next }
            if (included !~ /\//) next # beside the including file
            to = layer(included)
            if (to == "") { print file ": includes " included ", whose folder is not in layers.txt"; bad = 1; next }
            if (!((from, to) in allowed)) { print file ": " from " may not include " included; bad = 1 }
            checked++
        }
        END {
            if (bad) { print "FAIL: includes that run against the layers of layers.txt"; exit 1 }
            print "ok: " checked " includes follow the layers of layers.txt"
        }'
