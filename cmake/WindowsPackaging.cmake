# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# What a Windows install carries beside the program, all in its one folder: the Qt libraries
# and plugins it loads, the compiler's run-time libraries, Qt's Russian strings and the
# licences. Qt finds its plugins and translations beside the program when its own libraries
# lie there too, so no qt.conf is needed. The two things a student downloads are made from
# that folder: `cmake --build <dir> --target windows_packages` makes a zip of it and an
# installer (NSIS's makensis, cmake/windows-installer.cmake).
if(NOT WIN32)
    return()
endif()

set(DICTION_WINDOWS_PACKAGE "diction-${PROJECT_VERSION}")
# The folder's name inside the zip, and the installer's file: ASCII, since a zip's Cyrillic
# names come out garbled in Explorer.
set(DICTION_WINDOWS_ZIP "${DICTION_WINDOWS_PACKAGE}-windows.zip")
set(DICTION_WINDOWS_INSTALLER "${DICTION_WINDOWS_PACKAGE}-setup.exe")

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    DESTINATION .)
# The window system, its native style, and JPEG for the closing window's photographs (the icon
# and the other pictures are PNG, which Qt reads without a plugin).
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)

# Qt's strings in Russian (desktop/qttranslations.cpp): from the Qt the program is built with
# where it has them (Qt's installer puts them there), else from the build machine's Qt, as a
# cross build from Debian has them (qt6-translations-l10n); the file is the same on every system.
find_file(DICTION_QT_RUSSIAN qtbase_ru.qm
    PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" "${QT_HOST_PATH}/share/qt6/translations"
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES "${DICTION_QT_RUSSIAN}" DESTINATION translations)

# The compiler's run-time libraries: MinGW's (cmake/MinGWRuntime.cmake), MSVC's through
# CMake's module.
set(runtime_libraries)
if(MINGW)
    include(cmake/MinGWRuntime.cmake)
    diction_mingw_runtime_libraries(runtime_libraries)
    install(FILES ${runtime_libraries} DESTINATION .)
elseif(MSVC)
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
    include(InstallRequiredSystemLibraries)
endif()

# `cmake --install --strip` strips the libraries as it does the program: MinGW's libstdc++
# alone carries 20 MB of debugging information.
if(CMAKE_STRIP)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            file(GLOB_RECURSE libraries \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
            foreach(library IN LISTS libraries)
                execute_process(COMMAND \"${CMAKE_STRIP}\" \"\${library}\" COMMAND_ERROR_IS_FATAL ANY)
            endforeach()
        endif()")
endif()

# The licences, in one file the installer shows and the folder carries: what each covers, in
# Russian, then the texts themselves. UTF-8 with a byte-order mark and CR LF, as Notepad and
# the installer's licence page read it.
file(READ "${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt" DICTION_LICENSE_MIT)
file(READ "${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt" DICTION_LICENSE_CC_BY_SA)
configure_file("${PROJECT_SOURCE_DIR}/resources/windows/license.txt.in"
    "${PROJECT_BINARY_DIR}/windows/license.lf.txt" @ONLY)
file(READ "${PROJECT_BINARY_DIR}/windows/license.lf.txt" license)
string(REPLACE "\r\n" "\n" license "${license}")
string(REPLACE "\n" "\r\n" license "${license}")
string(ASCII 239 187 191 byte_order_mark)
set(DICTION_WINDOWS_LICENSE "${PROJECT_BINARY_DIR}/windows/license.txt")
file(WRITE "${DICTION_WINDOWS_LICENSE}" "${byte_order_mark}${license}")
install(FILES "${DICTION_WINDOWS_LICENSE}" DESTINATION .)
# The licences of the libraries installed with the program: Qt's LGPL 3.0 and the GPL 3.0 it
# builds on, the licence of GCC's run-time libraries too (with its exception). Debian keeps
# their texts; elsewhere they come with the Qt and the compiler used.
foreach(license LGPL-3 GPL-3)
    find_file(DICTION_LICENSE_${license} ${license} PATHS /usr/share/common-licenses
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(DICTION_LICENSE_${license})
        install(FILES "${DICTION_LICENSE_${license}}" DESTINATION licenses RENAME ${license}.txt)
    endif()
endforeach()

# The notices of the third-party code inside those libraries (cmake/ThirdPartyNotices.cmake):
# from the qtbase source Qt was built from, as Qt's installed files carry none, and from
# Debian's copyright files of the compiler. Without them the downloads are not made.
set(DICTION_QT_SOURCE_DIR "" CACHE PATH
    "The qtbase source the Qt for Windows was built from (for the notices of its third-party code)")
set(qt_source "${DICTION_QT_SOURCE_DIR}")
if(NOT qt_source)
    # Where tools/dev's build of Qt for Windows unpacks Debian's qt6-base source.
    file(GLOB qt_sources LIST_DIRECTORIES true
        "${PROJECT_SOURCE_DIR}/build/windows-qt/qt6-base-${Qt6_VERSION}*")
    list(SORT qt_sources)
    list(POP_BACK qt_sources qt_source)
endif()
set(qt_source_version "")
if(qt_source AND EXISTS "${qt_source}/.cmake.conf")
    file(STRINGS "${qt_source}/.cmake.conf" qt_source_version REGEX "QT_REPO_MODULE_VERSION")
    string(REGEX REPLACE ".*\"(.*)\".*" "\\1" qt_source_version "${qt_source_version}")
endif()
set(notices_missing "")
if(NOT qt_source_version STREQUAL Qt6_VERSION)
    string(CONCAT notices_missing "No qtbase ${Qt6_VERSION} source in DICTION_QT_SOURCE_DIR "
        "(\"${DICTION_QT_SOURCE_DIR}\"; left empty, build/windows-qt/qt6-base-${Qt6_VERSION}* "
        "is tried): the "
        "notices of the third-party code in Qt's libraries come from it, and the Windows "
        "downloads are not made without them. Set it to the unpacked qt6-base source the Qt "
        "in ${QT6_INSTALL_PREFIX} was built from.")
endif()
if(MINGW)
    find_file(DICTION_GCC_COPYRIGHT copyright PATHS /usr/share/doc/gcc-mingw-w64-base
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    find_file(DICTION_MINGW_COPYRIGHT copyright PATHS /usr/share/doc/mingw-w64-common
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT DICTION_GCC_COPYRIGHT OR NOT DICTION_MINGW_COPYRIGHT)
        string(CONCAT notices_missing "No copyright file of GCC's or MinGW-w64's run-time "
            "libraries (DICTION_GCC_COPYRIGHT, DICTION_MINGW_COPYRIGHT; Debian's "
            "gcc-mingw-w64-base and mingw-w64-common): the Windows downloads are not made "
            "without their notices.")
    endif()
endif()
set(DICTION_THIRD_PARTY_NOTICES "${PROJECT_BINARY_DIR}/windows/third-party.txt")
if(notices_missing)
    message(WARNING "${notices_missing}")
    file(REMOVE "${DICTION_THIRD_PARTY_NOTICES}")
else()
    include("${PROJECT_SOURCE_DIR}/cmake/ThirdPartyNotices.cmake")
    diction_third_party_notices("${DICTION_THIRD_PARTY_NOTICES}" "${qt_source}"
        "${DICTION_GCC_COPYRIGHT}" "${DICTION_MINGW_COPYRIGHT}")
    install(FILES "${DICTION_THIRD_PARTY_NOTICES}" DESTINATION licenses)
endif()

# The installer's script, with the names it gives the program; the files it installs are
# listed from the staged folder when it is made.
set(DICTION_WINDOWS_STAGE "${PROJECT_BINARY_DIR}/windows-package/${DICTION_WINDOWS_PACKAGE}")
set(DICTION_INSTALLER_SCRIPT "${PROJECT_BINARY_DIR}/windows/installer.nsi")
set(DICTION_ICON "${PROJECT_SOURCE_DIR}/resources/icons/diction.ico")
configure_file("${PROJECT_SOURCE_DIR}/resources/windows/installer.nsi.in"
    "${DICTION_INSTALLER_SCRIPT}" @ONLY)

find_program(MAKENSIS_COMMAND makensis)
set(out "${PROJECT_BINARY_DIR}/windows-package")
set(refuse_without_notices)
if(notices_missing)
    set(refuse_without_notices COMMAND "${CMAKE_COMMAND}" -E echo "${notices_missing}"
        COMMAND "${CMAKE_COMMAND}" -E false)
endif()
add_custom_target(windows_packages
    ${refuse_without_notices}
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${DICTION_WINDOWS_STAGE}"
    COMMAND "${CMAKE_COMMAND}" --install "${PROJECT_BINARY_DIR}" --prefix "${DICTION_WINDOWS_STAGE}"
        --strip
    COMMAND "${CMAKE_COMMAND}" -E rm -f "${out}/${DICTION_WINDOWS_ZIP}"
    COMMAND "${CMAKE_COMMAND}" -E chdir "${out}"
        "${CMAKE_COMMAND}" -E tar cf "${DICTION_WINDOWS_ZIP}" --format=zip "${DICTION_WINDOWS_PACKAGE}"
    COMMAND "${CMAKE_COMMAND}" -D "MAKENSIS=${MAKENSIS_COMMAND}" -D "STAGE=${DICTION_WINDOWS_STAGE}"
        -D "SCRIPT=${DICTION_INSTALLER_SCRIPT}"
        -P "${PROJECT_SOURCE_DIR}/cmake/windows-installer.cmake"
    WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
    COMMENT "Making ${DICTION_WINDOWS_ZIP} and ${DICTION_WINDOWS_INSTALLER} in ${out}"
    VERBATIM)
add_dependencies(windows_packages diction)
