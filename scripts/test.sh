#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up a Debian 12 machine, builds Tiktora with its tests (warnings are errors) and runs every
# test headless: the core, the Qt windows offscreen, the real program under Xvfb, the install tree
# and the Debian package (built with dpkg-buildpackage, installed, started and removed again),
# clang-format, clang-tidy and reuse lint; the benchmarks are built too, so that they keep compiling.
# Then it builds everything once more with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the core, offscreen, image and screenshot tests again. It leaves out the install and source checks,
# which would only repeat, and the tests of the real program under Xvfb: they wait for rings, tones
# and windows in real time, and the sanitizers' twofold slowdown makes them miss on a busy two-core
# machine, while the offscreen tests run the same windows and handlers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh test

# The tests must be there: without GoogleTest, configuring fails instead of leaving them out.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIKTORA_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON -DTIKTORA_BENCHMARKS=ON
cmake --build build-test -j "$(nproc)"
(cd build-test && ctest --output-on-failure --timeout 300)

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIKTORA_WERROR=ON -DTIKTORA_SANITIZE=ON \
    -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON
cmake --build build-sanitize -j "$(nproc)"
# Any finding of the sanitizers fails its test, with the stack that led to it. The sanitizers do not
# follow the blocks of thread-local storage that glibc hands out to libraries loaded at run time
# (__tls_get_addr): with Debian 12's glibc, LeakSanitizer's leak check at exit then reads a block's
# bounds as garbage and crashes ("Tracer caught signal 11") once the Qt tests have loaded enough of
# Qt's plugins. Left alone, they no longer crash it, and a leak is still reported (tried with a
# program that leaks on purpose).
export UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=intercept_tls_get_addr=0
cd build-sanitize
exec ctest --output-on-failure --timeout 600 --label-exclude 'install|lint' --exclude-regex '^system\.'
