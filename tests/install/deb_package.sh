#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package that build_deb.sh made: lintian, the files it installs, its dependencies
# worked out from the linked libraries and installable here, its changelog and file owners.
# Usage: deb_package.sh OUTPUT_DIR
source "$(dirname "$0")/installed_files.sh"

output_dir=${1:?usage: $0 OUTPUT_DIR}
debs=("$output_dir"/tiktora_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one package in $output_dir: ${debs[*]}"
deb=${debs[0]}

# Lintian runs as root here, and says so on standard error; that line is no finding.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian reports errors or warnings"
pass "lintian: no errors and no warnings"

check_installed_root "$output_dir/root"

owners=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$owners" ] || fail "files not owned by root: $owners"
pass "every file belongs to root/root"

depends=$(dpkg-deb -f "$deb" Depends)
depended_on=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libxcb1 \
    fonts-dejavu-core fonts-liberation2; do
    grep -qx -- "$package" <<<"$depended_on" || fail "Depends does not name $package: $depends"
done
pass "Depends: $depends"

simulation=$(apt-get install --simulate --no-install-recommends "$deb" 2>&1) || fail "apt-get: $simulation"
grep -q '^Inst tiktora ' <<<"$simulation" || fail "apt-get would not install tiktora: $simulation"
pass "apt-get install --simulate ./$(basename "$deb") resolves every dependency"

changelog=$(mktemp)
trap 'rm -f "$changelog"' EXIT
zcat "$output_dir/root/usr/share/doc/tiktora/changelog.gz" >"$changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$(dpkg-deb -f "$deb" Version)" ] \
    || fail "the changelog's latest version is not the package's version $(dpkg-deb -f "$deb" Version)"
pass "the changelog's latest entry is version $(dpkg-deb -f "$deb" Version)"
