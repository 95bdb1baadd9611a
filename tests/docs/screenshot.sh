#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the screenshot afresh and compares it pixel by pixel with the committed one; when the window
# has changed, scripts/screenshot.sh draws it again. QT_SCALE_FACTOR in the environment draws the
# window on a screen scaled by that factor.
# Usage: screenshot.sh path/to/tiktora-screenshot path/to/committed.png
set -euo pipefail
renderer=${1:?usage: $0 RENDERER COMMITTED_PNG}
committed=${2:?usage: $0 RENDERER COMMITTED_PNG}
drawn=$(mktemp --suffix=.png)
trap 'rm -f "$drawn"' EXIT

"$renderer" "$drawn"
differing=$(compare -metric AE "$committed" "$drawn" null: 2>&1) || true
if [ "$differing" != 0 ]; then
    echo "FAIL: $committed differs from what the window draws now ($differing pixels);" \
        "scripts/screenshot.sh draws it again (QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-1})" >&2
    exit 1
fi
echo "ok: $committed is what the window draws ($(identify -format '%w x %h' "$committed") pixels)"
