# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening that hardening-check looks for: fortified libc calls, a strong stack protector (with
# stack-clash probes), position-independent executables, and relocations made read-only after an
# immediate binding. Applied to every target in the tree.
#
# Control-flow protection (-fcf-protection) is left out: Debian 12's C start-up files carry no
# IBT/SHSTK property, so the linked program would never be marked for it whatever the compiler does.

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Fortified calls need the optimiser; glibc warns, and -Werror fails, when it is off.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_compile_options(-fstack-protector-strong -fstack-clash-protection)
add_link_options(LINKER:-z,relro LINKER:-z,now)
