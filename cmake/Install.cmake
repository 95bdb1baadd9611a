# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts in place, under the GNU directory layout: the program and its sound
# module, its desktop entry, the clock icon in the hicolor theme, the AppStream metainfo and the
# manual page.
include(GNUInstallDirs)

# The AppStream component id: a domain reversed, then the program's name. The project has no public
# home, so the domain is the reserved tiktora.example; the metainfo names no homepage and no
# screenshot URL.
set(TIKTORA_APPSTREAM_ID "example.tiktora.tiktora")

set(packaging_dir "${PROJECT_SOURCE_DIR}/packaging")
set(packaging_build_dir "${PROJECT_BINARY_DIR}/packaging")

install(TARGETS tiktora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tiktora_sound LIBRARY DESTINATION ${TIKTORA_SOUND_MODULE_DESTINATION})
install(FILES "${packaging_dir}/tiktora.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/resources/icons/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

configure_file("${packaging_dir}/tiktora.metainfo.xml.in"
               "${packaging_build_dir}/${TIKTORA_APPSTREAM_ID}.metainfo.xml" @ONLY)
install(FILES "${packaging_build_dir}/${TIKTORA_APPSTREAM_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# A file compressed the way Debian wants it: best compression, no name or time stamp inside.
function(tiktora_gzip source compressed)
    cmake_path(GET compressed PARENT_PATH directory)
    file(MAKE_DIRECTORY "${directory}")
    add_custom_command(OUTPUT "${compressed}"
        COMMAND gzip -9 -n -c "${source}" > "${compressed}"
        DEPENDS "${source}"
        COMMENT "Compressing ${compressed}"
        VERBATIM
    )
endfunction()

configure_file("${packaging_dir}/tiktora.1.in" "${packaging_build_dir}/tiktora.1" @ONLY)
tiktora_gzip("${packaging_build_dir}/tiktora.1" "${packaging_build_dir}/tiktora.1.gz")
add_custom_target(manual_page ALL DEPENDS "${packaging_build_dir}/tiktora.1.gz")
install(FILES "${packaging_build_dir}/tiktora.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
