#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Copies the files of the work tree that git tracks (or would track) into DEST_DIR, made if need be:
# the source tree as a commit of the work tree would hold it, without build directories. A tracked
# file deleted in the work tree is left out, as a commit of the work tree would leave it.
# Usage: copy-source.sh DEST_DIR
set -euo pipefail
dest_dir=$(realpath -m "${1:?usage: $0 DEST_DIR}")
cd "$(dirname "$0")/.."
mkdir -p "$dest_dir"
git ls-files -z --cached --others --exclude-standard \
    | tar --null --files-from=- --ignore-failed-read --create --file=- \
    | tar --extract --file=- --directory="$dest_dir"
