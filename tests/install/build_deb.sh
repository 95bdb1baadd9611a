#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package as a packager does, `dpkg-buildpackage -us -uc -b` from debian/, with the
# tests that need no X server run by dh_auto_test, in a copy of the source tree (scripts/
# build-package.sh) so that the work tree stays clean. The .deb and .changes land in OUTPUT_DIR; the
# package is unpacked with `dpkg -x` into OUTPUT_DIR/root, a throw-away root for the checks that follow.
# Usage: build_deb.sh SOURCE_DIR OUTPUT_DIR
set -euo pipefail

source_dir=${1:?usage: $0 SOURCE_DIR OUTPUT_DIR}
output_dir=${2:?usage: $0 SOURCE_DIR OUTPUT_DIR}
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
"$source_dir/scripts/build-package.sh" "$output_dir"
dpkg -x "$output_dir"/tiktora_*.deb "$output_dir/root"
