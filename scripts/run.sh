#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up a Debian 12 machine, builds Tiktora and starts the clock.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTIKTORA_TESTS=OFF -DTIKTORA_BENCHMARKS=OFF
cmake --build build --target tiktora -j "$(nproc)"
exec build/tiktora
