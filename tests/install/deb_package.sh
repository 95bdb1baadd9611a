#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package that build_deb.sh made: lintian on the build's .changes, the files the package
# installs, their owners, its dependencies worked out from the linked libraries, and its changelog.
# Usage: deb_package.sh OUTPUT_DIR
source "$(dirname "$0")/installed_files.sh"

output_dir=${1:?usage: $0 OUTPUT_DIR}
debs=("$output_dir"/tiktora_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one package in $output_dir: ${debs[*]}"
deb=${debs[0]}
changes=$(echo "$output_dir"/tiktora_*.changes)
[ -f "$changes" ] || fail "no .changes in $output_dir"

# Everything lintian says, overridden tags included, is printed; only errors and warnings fail.
# Lintian runs as root here, and says so on standard error; that line is no finding.
lintian --fail-on error,warning --display-info --show-overrides "$changes" \
    || fail "lintian reports errors or warnings"
pass "lintian on $(basename "$changes"): no errors and no warnings"

# The package holds what the install rules install, and the two files every Debian package has.
check_installed_root "$output_dir/root" /usr/share/doc/tiktora/changelog.gz /usr/share/doc/tiktora/copyright

owners=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$owners" ] || fail "files not owned by root: $owners"
pass "every file belongs to root/root"

depends=$(dpkg-deb -f "$deb" Depends)
depended_on=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libpulse0 libxcb1 \
    libxcb-icccm4 fonts-dejavu-core fonts-liberation2; do
    grep -qx -- "$package" <<<"$depended_on" || fail "Depends does not name $package: $depends"
done
pass "Depends: $depends"

changelog=$(mktemp)
trap 'rm -f "$changelog"' EXIT
zcat "$output_dir/root/usr/share/doc/tiktora/changelog.gz" >"$changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$(dpkg-deb -f "$deb" Version)" ] \
    || fail "the changelog's latest version is not the package's version $(dpkg-deb -f "$deb" Version)"
pass "the changelog's latest entry is version $(dpkg-deb -f "$deb" Version)"
