# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A build for finding memory errors and undefined behaviour: AddressSanitizer (with its leak
# checker) and UndefinedBehaviorSanitizer, where any finding of the latter ends the program.
option(TIKTORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(TIKTORA_SANITIZE)
    set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${sanitizer_flags})
    add_link_options(${sanitizer_flags})
endif()
