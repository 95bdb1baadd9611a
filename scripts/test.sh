#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Tiktora with its tests (warnings are errors) and runs every
# test headless: the core, the Qt windows offscreen, the real program under Xvfb, the install tree
# and the Debian package, clang-format and clang-tidy. Then it builds everything once more with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the same tests again, but for the install
# and source checks, which that build would only repeat.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIKTORA_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build-test -j "$(nproc)"
(cd build-test && ctest --output-on-failure --timeout 300)

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIKTORA_WERROR=ON -DTIKTORA_SANITIZE=ON \
    -DTIKTORA_BENCHMARKS=OFF
cmake --build build-sanitize -j "$(nproc)"
# The sanitizers stop a test at the first finding. libfaketime, preloaded by the tests that fake the
# wall clock, comes before the sanitizer runtime in the library list, which is harmless here.
export ASAN_OPTIONS=verify_asan_link_order=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
cd build-sanitize
exec ctest --output-on-failure --timeout 600 --label-exclude 'install|lint'
