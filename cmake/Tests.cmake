# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# How the tests are run. Natively, offscreen. In the Windows build made on Linux, under wine
# (tests/wine/run as CTest's emulator for every test program), offscreen and, for the tests of
# the windows, also on Qt's windows platform on an X server of the suite's own.
set(DICTION_WINE_TESTS OFF)
if(WIN32 AND CMAKE_CROSSCOMPILING)
    find_program(WINE wine)
    find_program(WINESERVER wineserver)
    find_program(XVFB Xvfb)
    find_program(OPENBOX openbox)
    find_program(XPROP xprop)
    if(NOT (WINE AND WINESERVER))
        message(FATAL_ERROR "wine not found: the Windows build's tests run under it "
                            "(tools/dev test windows installs it)")
    endif()
    set(DICTION_WINE_TESTS ON)
    set(DICTION_WINE_ROOT "${CMAKE_BINARY_DIR}/wine")
    # Its run-time libraries, which wine finds on WINEPATH as Windows finds them on PATH.
    foreach(library libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${library}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        cmake_path(NORMAL_PATH path)
        cmake_path(GET path PARENT_PATH directory)
        list(APPEND DICTION_WINE_PATH "${directory}")
    endforeach()
    list(PREPEND DICTION_WINE_PATH "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
    # As wine names them: the Linux root is its drive Z:.
    list(TRANSFORM DICTION_WINE_PATH PREPEND "Z:")
    list(TRANSFORM DICTION_WINE_PATH REPLACE "/" "\\\\")
    configure_file("${PROJECT_SOURCE_DIR}/tests/wine/run.in" "${DICTION_WINE_ROOT}/run" @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                         WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${DICTION_WINE_ROOT}/run")
    if(NOT (XVFB AND OPENBOX AND XPROP))
        message(STATUS "Xvfb, openbox or xprop not found: the tests are not run on Qt's windows "
                       "platform (tools/dev test windows installs them)")
        set(XVFB OFF)
    endif()
endif()

# diction_register_test(NAME TARGET [WINDOWS_PLATFORM] [ENVIRONMENT VAR=VALUE...])
# Runs TARGET as test NAME offscreen; under wine, WINDOWS_PLATFORM runs it once more on the
# windows platform as NAME_windows.
function(diction_register_test name target)
    cmake_parse_arguments(ARG "WINDOWS_PLATFORM" "" "ENVIRONMENT" ${ARGN})
    add_test(NAME ${name} COMMAND ${target})
    set(offscreen QT_QPA_PLATFORM=offscreen ${ARG_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${offscreen}")
    if(NOT DICTION_WINE_TESTS)
        return()
    endif()
    set_tests_properties(${name} PROPERTIES LABELS "windows;offscreen" TIMEOUT 120
        FIXTURES_REQUIRED wine_offscreen)
    if(ARG_WINDOWS_PLATFORM AND XVFB)
        add_test(NAME ${name}_windows COMMAND ${target})
        set(on_windows QT_QPA_PLATFORM=windows ${ARG_ENVIRONMENT})
        # One X server and one keyboard focus: one test at a time.
        set_tests_properties(${name}_windows PROPERTIES
            ENVIRONMENT "${on_windows}"
            LABELS "windows;windows-platform" TIMEOUT 120
            FIXTURES_REQUIRED "wine_windows;wine_display" RESOURCE_LOCK wine_display)
    endif()
endfunction()
