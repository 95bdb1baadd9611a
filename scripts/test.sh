#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Tiktora with its tests (warnings are errors) and runs every
# test headless: the core, the Qt windows offscreen, and the real program under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIKTORA_WERROR=ON
cmake --build build-test -j "$(nproc)"
cd build-test
exec ctest --output-on-failure --timeout 300
