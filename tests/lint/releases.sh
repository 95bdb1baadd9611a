#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The releases, each a version and a date, are the same in the Debian changelog, the AppStream
# metainfo and NEWS.md, newest first; the newest is the version that CMakeLists.txt builds.
# Usage: releases.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: $0 SOURCE_DIR}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

changelog_releases=$(dpkg-parsechangelog -l debian/changelog --all --format rfc822 | while read -r field value; do
    case $field in
        Version:) version=$value ;;
        Date:) echo "$version $(date -u -d "$value" +%F)" ;;
    esac
done)
metainfo_releases=$(sed -nE 's/.*<release version="([^"]+)" date="([^"]+)".*/\1 \2/p' packaging/tiktora.metainfo.xml.in)
news_releases=$(sed -nE 's/^## ([^ ]+) \(([0-9-]+)\)$/\1 \2/p' NEWS.md)
built_version=$(sed -nE 's/^project\(tiktora VERSION ([^ ]+) .*/\1/p' CMakeLists.txt)

[ -n "$changelog_releases" ] || fail "no release in debian/changelog"
diff -u <(echo "$changelog_releases") <(echo "$metainfo_releases") \
    || fail "the metainfo's <releases> are not debian/changelog's"
diff -u <(echo "$changelog_releases") <(echo "$news_releases") || fail "NEWS.md's releases are not debian/changelog's"
newest=$(head -n 1 <<<"$changelog_releases")
[ "${newest% *}" = "$built_version" ] || fail "the newest release is $newest, but CMakeLists.txt builds $built_version"
echo "ok: debian/changelog, the metainfo and NEWS.md name the releases $(echo $changelog_releases);" \
    "CMakeLists.txt builds $built_version"
