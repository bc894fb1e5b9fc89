# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Runs a test in a locale made for it with localedef, one the machine need not have installed:
# here a Russian locale of a legacy charset, in which Xlib converts the window titles.
# -DLOCALEDEF=<localedef> -DLOCALE=<language_TERRITORY> -DCHARMAP=<charmap> -DSCRATCH=<dir>
# -DCOMMAND=<the test's command, its words separated by commas>
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(name "${LOCALE}.${CHARMAP}")
execute_process(COMMAND "${LOCALEDEF}" -i "${LOCALE}" -f "${CHARMAP}" "${SCRATCH}/${name}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# localedef ends with 1 for warnings about the sources, having written the locale all the same.
if(NOT EXISTS "${SCRATCH}/${name}/LC_CTYPE")
    message(STATUS "SKIPPED: localedef could not make ${name} (${result}): ${output}")
    return()
endif()
set(ENV{LOCPATH} "${SCRATCH}")
set(ENV{LC_ALL} "${name}")
string(REPLACE "," ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(result EQUAL 77)
    message(STATUS "SKIPPED: the test skipped itself")
elseif(NOT result EQUAL 0)
    message(FATAL_ERROR "in ${name}: ${command} failed (${result})")
endif()
