# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Configures the program as a packager does, with the tests off, in a scratch build where Qt
# Test cannot be found, and checks that nothing else the tests use was looked for either: the
# program needs Qt Widgets and, on Linux, the XCB and Wayland client headers alone.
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
                 MINGW_CXX MINGW_WINDRES WINE benchmark_DIR XVFB_RUN AT_SPI_BUS_LAUNCHER
                 DBUS_RUN_SESSION)
    foreach(line IN LISTS cache)
        if(line MATCHES "^${variable}:")
            message(FATAL_ERROR "looked for with the tests off: ${line}")
        endif()
    endforeach()
endforeach()

# On Linux, pkg-config is asked for the XCB and Wayland client libraries and nothing more (Qt's
# own find modules ask under names of their own, PKG_...).
file(STRINGS "${BINARY}/CMakeCache.txt" checked REGEX "^__pkg_config_checked_")
list(TRANSFORM checked REPLACE "^__pkg_config_checked_([^:]*):.*$" "\\1")
list(FILTER checked EXCLUDE REGEX "^PKG_")
list(SORT checked)
if(CMAKE_HOST_UNIX AND NOT CMAKE_HOST_APPLE)
    set(expected WAYLAND_CLIENT XCB)
else()
    set(expected)
endif()
if(NOT checked STREQUAL expected)
    message(FATAL_ERROR "pkg-config asked for ${checked} instead of ${expected}")
endif()

file(GLOB_RECURSE test_files "${BINARY}/CTestTestfile.cmake")
foreach(file IN LISTS test_files)
    file(STRINGS "${file}" tests REGEX "^add_test")
    if(tests)
        message(FATAL_ERROR "tests configured with the tests off, in ${file}: ${tests}")
    endif()
endforeach()
message(STATUS "configured with the tests off: Qt Widgets, XCB and the Wayland client only")
