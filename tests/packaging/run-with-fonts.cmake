# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Runs a test with no fonts but those of the given Debian packages: a fontconfig configuration
# that lists their folders and accepts only their files, with the machine's rendering settings.
# -DTEST=<test program> -DPACKAGES=<packages, separated by commas> -DFONT_SET=<name for the test>
# -DDPKG_QUERY=<dpkg-query> -DSCRATCH=<folder for the configuration and its cache>
string(REPLACE "," ";" PACKAGES "${PACKAGES}")
set(files)
foreach(package IN LISTS PACKAGES)
    execute_process(COMMAND "${DPKG_QUERY}" --listfiles "${package}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_QUIET)
    if(NOT result EQUAL 0)
        # The set-up (tools/dev) installs them; elsewhere the test cannot say anything.
        message("SKIPPED: ${package} is not installed")
        return()
    endif()
    string(REGEX MATCHALL "[^\n]+[.](ttf|otf|ttc)(\n|$)" found "${listing}")
    if(NOT found)
        message(FATAL_ERROR "${package} has no font files")
    endif()
    list(TRANSFORM found STRIP)
    list(APPEND files ${found})
endforeach()

set(folders ${files})
list(TRANSFORM folders REPLACE "/[^/]+$" "")
list(REMOVE_DUPLICATES folders)
set(config "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n")
string(APPEND config "<fontconfig>\n")
foreach(folder IN LISTS folders)
    string(APPEND config "  <dir>${folder}</dir>\n")
endforeach()
string(APPEND config "  <cachedir>${SCRATCH}/cache</cachedir>\n")
# A folder may hold another package's fonts too (fonts-dejavu-extra's beside -core's).
string(APPEND config "  <selectfont>\n    <acceptfont>\n")
foreach(file IN LISTS files)
    string(APPEND config "      <glob>${file}</glob>\n")
endforeach()
string(APPEND config "    </acceptfont>\n    <rejectfont><glob>*</glob></rejectfont>\n")
string(APPEND config "  </selectfont>\n")
string(APPEND config "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n")
string(APPEND config "</fontconfig>\n")
file(MAKE_DIRECTORY "${SCRATCH}")
file(WRITE "${SCRATCH}/fonts.conf" "${config}")

set(ENV{FONTCONFIG_FILE} "${SCRATCH}/fonts.conf")
set(ENV{FONT_SET} "${FONT_SET}")
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${TEST}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed with the fonts of ${PACKAGES} alone (${result})")
endif()
