# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# What a Linux install carries beside the program and its desktop files, and the Debian package:
# `cpack -G DEB` in a build directory (tools/dev package uses the package preset) makes
# diction_<version>-<release>_<arch>.deb from the install rules.
if(NOT (UNIX AND NOT APPLE))
    return()
endif()

include(GNUInstallDirs)

# The faces the windows are laid out for, standing in for the ones they name
# (desktop/fontsubstitutes.cpp): Liberation Sans for Arial and MS Sans Serif, with Arial's
# metrics, and DejaVu Sans Bold for Arial Black.
set(DICTION_FONT_PACKAGES fonts-liberation2 fonts-dejavu-core)

set(DICTION_PACKAGE_RELEASE 1)
set(DICTION_PACKAGE_VERSION "${PROJECT_VERSION}-${DICTION_PACKAGE_RELEASE}")
set(DICTION_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/diction")

# The copyright file and the changelog every Debian package carries, and the manual page in
# English and Russian. Compressed as Debian's tools compress them: gzip at its best, with no
# name or time in the header.
find_program(GZIP_COMMAND gzip REQUIRED)
function(diction_configure_compressed template output)
    configure_file("${template}" "${output}" @ONLY)
    execute_process(COMMAND "${GZIP_COMMAND}" -9nc "${output}" OUTPUT_FILE "${output}.gz"
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(linux "${PROJECT_SOURCE_DIR}/resources/linux")
set(doc "${PROJECT_BINARY_DIR}/doc")
# The copyright file carries the licences' texts as the machine-readable format has them: each
# line indented by one blank, an empty line as a lone full stop. The MIT text's template line
# "Copyright (c) <year> <copyright holders>" is left out: the Files paragraphs name the holder.
function(diction_license_paragraph file variable)
    file(READ "${PROJECT_SOURCE_DIR}/LICENSES/${file}" text)
    string(REGEX REPLACE "\nCopyright \\(c\\) <year> <copyright holders>[ \t]*\n[ \t]*\n" "\n"
           text "${text}")
    string(STRIP "${text}" text)
    string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
    string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
    string(REPLACE "\n" "\n " text " ${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
diction_license_paragraph(MIT.txt DICTION_LICENSE_MIT)
diction_license_paragraph(CC-BY-SA-4.0.txt DICTION_LICENSE_CC_BY_SA)
configure_file("${linux}/copyright.in" "${doc}/copyright" @ONLY)
diction_configure_compressed("${linux}/changelog.Debian.in" "${doc}/changelog.Debian")
diction_configure_compressed("${linux}/diction.1.in" "${doc}/en/diction.1")
diction_configure_compressed("${linux}/diction.ru.1.in" "${doc}/ru/diction.1")
install(FILES "${doc}/copyright" "${doc}/changelog.Debian.gz" DESTINATION "${DICTION_DOC_DIR}")
install(FILES "${doc}/en/diction.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${doc}/ru/diction.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/ru/man1")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME diction)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${DICTION_PUBLISHER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://${DICTION_SITE_ADDRESS}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY diction)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian asks for the description in English (translations are Debian's own business), and
# `apt search` users look for English words; the people the program is for read Russian, so
# the long description says it in both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dictionary of pathological anatomy terms for students")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
A desktop dictionary of 556 terms of pathological anatomy, each with a
one-line definition in Russian. Typing the beginning of a term selects the
first match at once; Enter or a double-click shows its definition.

Словарь патанатомических терминов для студентов: 556 терминов
патологической анатомии с краткими определениями. Наберите начало
термина, и первый подходящий термин сразу выделяется; Enter или двойной
щелчок показывает его определение.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${DICTION_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DICTION_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come from dpkg-shlibdeps; what it loads at run time is named
# here: the X11 platform plugin, Qt's Russian strings and the fonts the windows are laid out
# with, each font without an alternative, since another face lays the captions out otherwise
# (tests/packaging checks that they show whole with these fonts alone).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN DICTION_FONT_PACKAGES ", " font_depends)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, ${font_depends}")
# Native Wayland, and the opener of the publisher's site.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")

include(CPack)
