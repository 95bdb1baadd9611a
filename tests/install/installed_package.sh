#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package that build_deb.sh made, installed on this machine with apt-get as a user
# installs it, the installed clock started on Xvfb and left to tick, closed, the package's own test
# of the installed clock (debian/tests) run by autopkgtest as Debian runs it, and the package purged
# again: nothing of it may be left behind. It installs for real, so it needs root (or sudo without
# a password), and it will not replace a tiktora installed here already: it skips instead.
# Usage: installed_package.sh OUTPUT_DIR SOURCE_DIR
output_dir=${1:?usage: $0 OUTPUT_DIR SOURCE_DIR}
source_dir=${2:?usage: $0 OUTPUT_DIR SOURCE_DIR}
source "$(dirname "$0")/../system/lib.sh" /usr/bin/tiktora

skipped=77
deb=$(echo "$output_dir"/tiktora_*.deb)
[ -f "$deb" ] || fail "no package in $output_dir"

installed() {
    dpkg-query -W -f='${Status}' tiktora 2>/dev/null | grep -q '^install ok installed$'
}
if installed; then
    echo "SKIP: tiktora is installed on this machine already, and this test would remove it"
    exit "$skipped"
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo -n)
remove_package() {
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -q tiktora >/dev/null 2>&1 || true
}
trap 'finish remove_package' EXIT

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "$deb" \
    || fail "apt-get install $deb"
installed && [ -x "$TIKTORA" ] || fail "apt-get install did not install $TIKTORA"
pass "apt-get installs $(basename "$deb") with its dependencies"

# Started as a launcher that follows the desktop entry's StartupNotify starts it, with a start-up id:
# once its window is shown, the clock must send the end of its start-up (a _NET_STARTUP_INFO message
# to the root window), or the launcher's busy cursor would stay until it times out. xev on the root
# window sees such messages.
start_x_server
start_window_manager
root_events="$scratch_dir/root-events"
watch_root_events "$root_events"
start_tiktora DESKTOP_STARTUP_ID="tiktora-install-test-$$_TIME0"
pass "the installed clock opens its window"
wait_until 50 grep -q '(_NET_STARTUP_INFO_BEGIN)' "$root_events" \
    || fail "the clock sent no start-up notification message for its launcher"
pass "the clock tells its launcher that its start-up is over"
wait_for_ticking_title
pass "the installed clock ticks: $(window_title | sed 's/^ *//')"
wmctrl -i -c "$window_id"
expect_clean_exit "closing the installed clock's window"

# autopkgtest on this machine (its null testbed), with the .deb and a copy of the source tree that
# holds only the files git tracks: the package's test runs in that tree, which it copies once more.
# apt reads the archive that autopkgtest makes of the .deb as the user _apt, so autopkgtest keeps its
# files where _apt may enter: the scratch directory lets others pass, not list.
source_copy="$scratch_dir/source"
"$source_dir/scripts/copy-source.sh" "$source_copy"
chmod 711 "$scratch_dir"
mkdir -m 755 "$scratch_dir/autopkgtest"
"${as_root[@]}" env TMPDIR="$scratch_dir/autopkgtest" autopkgtest "$deb" "$source_copy/" -- null \
    >"$scratch_dir/autopkgtest.log" 2>&1 || fail "autopkgtest: $(tail -n 40 "$scratch_dir/autopkgtest.log")"
summary=$(grep -E '^installed-clock +' "$scratch_dir/autopkgtest.log" | tail -n 1)
[[ $summary == *PASS* ]] || fail "autopkgtest: $summary"
pass "autopkgtest $(basename "$deb") $source_copy/ -- null: $(tr -s ' ' <<<"$summary")"

mapfile -t package_files < <(dpkg-query -L tiktora | while read -r path; do [ -f "$path" ] && echo "$path"; done)
[ ${#package_files[@]} -gt 0 ] || fail "dpkg-query lists no file of tiktora"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -q tiktora || fail "apt-get purge tiktora"
! dpkg-query -W -f='${Status}' tiktora 2>/dev/null | grep -q 'installed' \
    || fail "tiktora is still known to dpkg: $(dpkg-query -W -f='${Status}' tiktora)"
for path in "${package_files[@]}"; do
    [ ! -e "$path" ] || fail "$path is left after the purge"
done
pass "apt-get purge removes tiktora and its ${#package_files[@]} files"
