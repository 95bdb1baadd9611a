#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C++ source and header that git tracks is formatted as .clang-format says.
# Usage: format.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: $0 SOURCE_DIR}"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
[ ${#sources[@]} -gt 0 ] || { echo "FAIL: git lists no sources in $PWD" >&2; exit 1; }
clang-format --dry-run --Werror "${sources[@]}"
echo "ok: ${#sources[@]} files formatted as .clang-format says"
