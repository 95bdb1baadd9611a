#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that one purpose needs, skipping the ones already installed. Runs
# apt-get as root, or through sudo.
#   run      building and running the clock (scripts/run.sh)
#   package  that, and building its Debian package (scripts/package.sh)
#   test     everything: the tests, the benchmarks and the checks (scripts/test.sh, CI)
# With --list first, prints the packages of the purpose one a line instead of installing them.
# Usage: setup-debian.sh [--list] run|package|test
set -euo pipefail

# Building and running: the compiler and make, CMake, Qt and the libraries the program links, and the
# fonts that "MS Sans Serif" and "Arial" resolve to, with Cyrillic.
run_packages=(
    cmake g++ make pkg-config qt6-base-dev libpulse-dev libxcb1-dev libxcb-icccm4-dev
    fonts-dejavu-core fonts-liberation2
)

# Building the Debian package from debian/ with dpkg-buildpackage, in a copy of the files git tracks.
package_packages=(
    build-essential debhelper dpkg-dev git
)

# Only the tests, the benchmarks and the checks need these; a run set-up never installs them
# (the lint test setup_sets checks it).
test_packages=(
    # the tests and the benchmarks
    libgtest-dev libbenchmark-dev xvfb xdotool wmctrl x11-utils x11-apps imagemagick libfaketime
    pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber socat python3 valgrind
    at-spi2-core     # the accessibility bus that a screen reader reads (tests/system/screen_reader.sh)
    python3-pyatspi  # reading it as Orca does
    x11-xserver-utils # xrandr: the monitors of GNOME's two-monitor session (tests/system/two_monitors.sh)
    # the window managers that the window tests run under (tests/system/window-managers), GNOME's
    # Wayland session with its Xwayland among them, and the D-Bus session that some of them need
    openbox mutter xwayland kwin-x11 kwin-style-breeze xfwm4 icewm dbus
    # source checks, and the checks of the install tree and the Debian package
    clang-format clang-tidy reuse python3-debian desktop-file-utils appstream man-db file lintian
    devscripts
    autopkgtest # the package's own test of the installed clock (debian/tests)
)

list_only=false
if [ "${1:-}" = --list ]; then
    list_only=true
    shift
fi
case "${1:-}" in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
    *)
        echo "usage: $0 [--list] run|package|test" >&2
        exit 2
        ;;
esac
if $list_only; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
