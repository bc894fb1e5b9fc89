# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# cmake -DMAKE_PICTURES=... -DMAKE_ICON=... -DART_DIR=... -DRESOURCES_DIR=... -DOUT_DIR=... -P
# Runs both generators into OUT_DIR and fails unless they make exactly the committed files under
# RESOURCES_DIR/pictures and RESOURCES_DIR/icons, byte for byte.
file(REMOVE_RECURSE "${OUT_DIR}")

# Under AddressSanitizer, the leak check at exit of the generators crashes in the sanitizer
# runtime of GCC 12 (it takes a dynamic TLS block for the layout of glibc before 2.25 and scans a
# bogus range); not scanning dynamic TLS avoids that and keeps the leak check. Ignored elsewhere.
if(DEFINED ENV{ASAN_OPTIONS} AND NOT "$ENV{ASAN_OPTIONS}" STREQUAL "")
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:intercept_tls_get_addr=0")
else()
    set(ENV{ASAN_OPTIONS} "intercept_tls_get_addr=0")
endif()

execute_process(COMMAND "${MAKE_PICTURES}" "${OUT_DIR}/pictures" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "make-pictures failed: ${status}")
endif()
execute_process(COMMAND "${MAKE_ICON}" "${ART_DIR}" "${OUT_DIR}/icons" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "make-icon failed: ${status}")
endif()

file(GLOB made RELATIVE "${OUT_DIR}" "${OUT_DIR}/pictures/*" "${OUT_DIR}/icons/*")
file(GLOB committed RELATIVE "${RESOURCES_DIR}" "${RESOURCES_DIR}/pictures/*"
    "${RESOURCES_DIR}/icons/*")
list(SORT made)
list(SORT committed)
if(NOT made STREQUAL committed)
    message(FATAL_ERROR "made: ${made}\ncommitted: ${committed}")
endif()
set(differing "")
foreach(file IN LISTS made)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
        "${OUT_DIR}/${file}" "${RESOURCES_DIR}/${file}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(APPEND differing "${file}")
    endif()
endforeach()
if(differing)
    message(FATAL_ERROR "differ from the committed files: ${differing}")
endif()
list(LENGTH made count)
message(STATUS "${count} files as committed")
