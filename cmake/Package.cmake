# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cpack -G DEB` builds a Debian package from the install rules, with the documentation files every
# Debian package carries and its dependencies worked out from the shared libraries the program links.
set(TIKTORA_MAINTAINER "Tiktora developers <maintainers@users.noreply.c-seed-5bf4d40a.example>")

set(debian_dir "${PROJECT_SOURCE_DIR}/packaging/debian")
set(debian_build_dir "${PROJECT_BINARY_DIR}/packaging/debian")
# A package with no upstream apart from itself is "native": its changelog is changelog.gz.
tiktora_gzip("${debian_dir}/changelog" "${debian_build_dir}/changelog.gz")
add_custom_target(debian_changelog ALL DEPENDS "${debian_build_dir}/changelog.gz")
install(FILES "${debian_dir}/copyright" "${debian_build_dir}/changelog.gz" DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME tiktora)
set(CPACK_PACKAGE_VENDOR "Tiktora developers")
set(CPACK_PACKAGE_CONTACT "${TIKTORA_MAINTAINER}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the fonts are what the window's "MS Sans Serif" and
# "Arial" resolve to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "analogue desktop clock with an alarm")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tiktora shows a painted mantel clock in a small window that stays above all
others at the top-left corner of the screen. Its hands move once a second and
the window's title reads the time. The alarm is stepped forward by the hour
and the minute; when it rings, the window comes back to the front, shakes and
beeps until it is stopped.")

include(CPack)
