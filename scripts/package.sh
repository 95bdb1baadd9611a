#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up a Debian 12 machine with what building the Debian package needs (no test tools) and builds
# it from debian/ with dpkg-buildpackage, in a copy of the tracked files so that the work tree stays
# clean, without the tests (the `nocheck` build option, and the `nocheck` build profile, which drops
# the tests' build dependencies). The package lands in build/package/, to be installed with
# `sudo apt install ./build/package/tiktora_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh package
DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" scripts/build-package.sh build/package -Pnocheck
ls build/package/*.deb
