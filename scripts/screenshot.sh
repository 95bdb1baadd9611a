#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Redraws docs/screenshot.png, the main window at a fixed time of day as the program's own renderer
# draws it offscreen. The README shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build --target tiktora-screenshot -j "$(nproc)"
build/tools/screenshot/tiktora-screenshot docs/screenshot.png
echo "Wrote docs/screenshot.png"
