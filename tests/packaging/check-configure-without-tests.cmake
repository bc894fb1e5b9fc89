# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Configures the program as a packager does, with the tests off, in a scratch build where Qt
# Test cannot be found, and checks that nothing else the tests use was looked for either.
# -DSOURCE=<source dir> -DBINARY=<scratch build dir> -DGENERATOR=<generator> -DCXX=<compiler>
# -DQT_DIR=<Qt6_DIR>
file(REMOVE_RECURSE "${BINARY}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}"
            "-DCMAKE_CXX_COMPILER=${CXX}" "-DQt6_DIR=${QT_DIR}" -DBUILD_TESTING=OFF
            -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configure with BUILD_TESTING=OFF failed:\n${output}")
endif()

# Programs and packages are cached when they are looked for, found or not.
file(STRINGS "${BINARY}/CMakeCache.txt" cache REGEX "^[A-Za-z]")
foreach(variable DESKTOP_FILE_VALIDATE APPSTREAMCLI DPKG DPKG_DEB DPKG_SHLIBDEPS FILE_COMMAND
                 MINGW_CXX MINGW_WINDRES WINE benchmark_DIR)
    foreach(line IN LISTS cache)
        if(line MATCHES "^${variable}:")
            message(FATAL_ERROR "looked for with the tests off: ${line}")
        endif()
    endforeach()
endforeach()

file(GLOB_RECURSE test_files "${BINARY}/CTestTestfile.cmake")
foreach(file IN LISTS test_files)
    file(STRINGS "${file}" tests REGEX "^add_test")
    if(tests)
        message(FATAL_ERROR "tests configured with the tests off, in ${file}: ${tests}")
    endif()
endforeach()
message(STATUS "configured with the tests off: Qt Widgets only")
