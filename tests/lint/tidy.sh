#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# clang-tidy, with the checked-in .clang-tidy, over every C++ source that git tracks and the build
# compiles: zero findings. Two files at a time, as the machine has two cores.
# Usage: tidy.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(realpath "${1:?usage: $0 SOURCE_DIR BUILD_DIR}")
build_dir=$(realpath "${2:?usage: $0 SOURCE_DIR BUILD_DIR}")
database="$build_dir/compile_commands.json"
[ -f "$database" ] || { echo "FAIL: no $database: configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2; exit 1; }

# Only what the build compiles has its flags in the database: a source of a target this build
# leaves out is checked by a build that has it.
mapfile -t sources < <(cd "$source_dir" && git ls-files '*.cpp' | sed "s|^|$source_dir/|" \
    | while read -r file; do grep -qF "\"file\": \"$file\"" "$database" && echo "$file"; done)
[ ${#sources[@]} -gt 0 ] || { echo "FAIL: no tracked source is in $database" >&2; exit 1; }
run-clang-tidy -p "$build_dir" -j 2 -quiet "${sources[@]}" >"$build_dir/clang-tidy.log" 2>&1 \
    || { grep -E -A3 '(warning|error):' "$build_dir/clang-tidy.log" >&2; echo "FAIL: clang-tidy findings" >&2; exit 1; }
echo "ok: clang-tidy finds nothing in ${#sources[@]} files"
