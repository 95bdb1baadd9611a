#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up a Debian 12 machine, makes a release build and packs it as build/tiktora_VERSION_ARCH.deb,
# to be installed with `sudo apt install ./build/tiktora_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTIKTORA_TESTS=OFF -DTIKTORA_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"
cd build
cpack -G DEB
