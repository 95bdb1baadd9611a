#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` of a build into a throw-away root, and every installed file checked.
# Usage: install_tree.sh BUILD_DIR
source "$(dirname "$0")/installed_files.sh"

build_dir=${1:?usage: $0 BUILD_DIR}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build_dir" --prefix "$root/usr" >/dev/null || fail "cmake --install"
check_installed_root "$root"
