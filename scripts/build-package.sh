#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from debian/ with `dpkg-buildpackage -us -uc -b`, in a copy of the files
# git tracks or would track (scripts/copy-source.sh), so that the work tree stays clean. dpkg-buildpackage leaves the .deb,
# the .changes and the .buildinfo beside the copy, in OUTPUT_DIR, which is made afresh; the copy is
# removed once the build has passed. Further options go to dpkg-buildpackage (-Pnocheck, say), and
# DEB_BUILD_OPTIONS is read as dpkg-buildpackage reads it.
# Usage: build-package.sh OUTPUT_DIR [DPKG_BUILDPACKAGE_OPTION...]
set -euo pipefail
output_dir=$(realpath -m "${1:?usage: $0 OUTPUT_DIR [DPKG_BUILDPACKAGE_OPTION...]}")
shift
cd "$(dirname "$0")/.."

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
copy="$output_dir/tiktora-$version"
rm -rf "$output_dir"
scripts/copy-source.sh "$copy"
(cd "$copy" && dpkg-buildpackage -us -uc -b "$@")
rm -rf "$copy"
