#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of a build with `cpack -G DEB` into OUTPUT_DIR, and unpacks it with
# `dpkg -x` into OUTPUT_DIR/root, a throw-away root for the checks that follow.
# Usage: build_deb.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR OUTPUT_DIR}
output_dir=${2:?usage: $0 BUILD_DIR OUTPUT_DIR}
rm -rf "$output_dir"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$output_dir"
dpkg -x "$output_dir"/tiktora_*.deb "$output_dir/root"
