# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks of Tiktora installed below a root directory (ROOT/usr/...), each with the tool that the
# desktop or Debian checks it with. Sourced by the check of `cmake --install` and by the check of
# the Debian package.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() {
    echo "ok: $*"
}

expected_files="$(dirname "${BASH_SOURCE[0]}")/expected_files.txt"
desktop_entry=usr/share/applications/tiktora.desktop
metainfo=usr/share/metainfo/example.tiktora.tiktora.metainfo.xml
manual_page=usr/share/man/man1/tiktora.1.gz

# Every file below the root, named as on the installed system, against the expected list and any
# further files given after the root.
check_file_list() {
    local root=$1 expected
    shift
    expected=$( (cat "$expected_files" && for file in "$@"; do echo "$file"; done) | LC_ALL=C sort)
    diff -u <(echo "$expected") <(cd "$root" && find . -type f -o -type l | sed 's|^\.||' | LC_ALL=C sort) \
        || fail "the installed files are not those of expected_files.txt and $*"
    pass "installs exactly the $(wc -l <<<"$expected") expected files"
}

check_desktop_entry() {
    local root=$1 report
    report=$(desktop-file-validate "$root/$desktop_entry" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate reports: $report"
    grep -qx 'Exec=tiktora' "$root/$desktop_entry" && [ -x "$root/usr/bin/tiktora" ] \
        || fail "the desktop entry does not start the installed tiktora"
    grep -qx 'Icon=tiktora' "$root/$desktop_entry" || fail "the desktop entry does not name the tiktora icon"
    grep -qx 'Categories=Utility;Clock;' "$root/$desktop_entry" || fail "the desktop entry is not in Utility/Clock"
    pass "desktop-file-validate: no findings; Exec, Icon and Categories name what is installed"
}

# Pedantic validation; the one finding allowed is the note that the id's domain may not be a reversed
# domain name: it is the reserved tiktora.example, as the project has no public home.
check_metainfo() {
    local root=$1 report findings
    report=$(appstreamcli validate --pedantic --no-net "$root/$metainfo" 2>&1) \
        || fail "appstreamcli validate --pedantic: $report"
    findings=$(grep -E '^[EWIP]: ' <<<"$report" | grep -v '^I: example\.tiktora\.tiktora:[0-9]*: cid-maybe-not-rdns ' || true)
    [ -z "$findings" ] || fail "appstreamcli validate --pedantic: $findings"
    grep -q '<launchable type="desktop-id">tiktora.desktop</launchable>' "$root/$metainfo" \
        || fail "the metainfo does not launch tiktora.desktop"
    pass "appstreamcli validate --pedantic: only the note on the reserved domain; the metainfo launches tiktora.desktop"
}

# The page renders without a warning from groff, and its NAME line gives the whatis entry.
check_manual_page() {
    local root=$1 warnings whatis
    warnings=$(man --warnings -l -Tutf8 "$root/$manual_page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man --warnings: $warnings"
    whatis=$(lexgrog "$root/$manual_page") || fail "lexgrog finds no whatis entry"
    [[ $whatis == *'"tiktora - analogue desktop clock with an alarm"' ]] || fail "whatis entry: $whatis"
    pass "manual page renders without warnings; whatis: tiktora - analogue desktop clock with an alarm"
}

# Each theme icon is a PNG of the size its directory names.
check_icons() {
    local root=$1 icon size
    for icon in "$root"/usr/share/icons/hicolor/*/apps/tiktora.png; do
        size=$(basename "$(dirname "$(dirname "$icon")")")
        file -b "$icon" | grep -q "^PNG image data, ${size/x/ x }, 8-bit/color RGBA" \
            || fail "$icon is not a $size PNG with alpha: $(file -b "$icon")"
    done
    pass "each hicolor icon is an RGBA PNG of its directory's size"
}

# Control-flow protection is not asked for: Debian 12's C start-up files are not marked for it. The
# sound module calls only two functions that fortifying could guard, memset and memmove, on samples
# whose size the compiler cannot know, which fortifying leaves unguarded: hardening-check finds no
# guarded call there, so it is not asked for one; the module is built with the same flags.
check_hardening() {
    local root=$1
    hardening-check --nocfprotection "$root/usr/bin/tiktora" || fail "hardening-check of the program"
    hardening-check --nocfprotection --nofortify "$root"/usr/lib/*/tiktora/libtiktora-sound.so \
        || fail "hardening-check of the sound module"
    pass "hardening-check passes on the program and its sound module"
}

# Checks the files below ROOT; further arguments name files expected there beside expected_files.txt.
check_installed_root() {
    local root=$1
    check_file_list "$@"
    check_desktop_entry "$root"
    check_metainfo "$root"
    check_manual_page "$root"
    check_icons "$root"
    check_hardening "$root"
}
