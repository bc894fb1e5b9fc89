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
    # Qt's and the compiler's run-time libraries, which wine finds on WINEPATH as Windows finds
    # them on PATH.
    include(cmake/MinGWRuntime.cmake)
    diction_mingw_runtime_libraries(runtime_libraries)
    set(DICTION_WINE_PATH "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
    foreach(library IN LISTS runtime_libraries)
        cmake_path(GET library PARENT_PATH directory)
        list(APPEND DICTION_WINE_PATH "${directory}")
    endforeach()
    list(REMOVE_DUPLICATES DICTION_WINE_PATH)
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

# diction_register_test(NAME TARGET [WINDOWS_PLATFORM] [OFFSCREEN_OPTIONS OPTIONS]
#                       [SLOW FUNCTION...] [ENVIRONMENT VAR=VALUE...])
# Runs the QTest program TARGET as test NAME offscreen (with the plugin's OPTIONS, such as
# ":configfile=..."). Each SLOW function (one that waits out real timers) runs as a test of its
# own, NAME_FUNCTION, labelled `slow` and with a timeout, and NAME runs the others: `ctest -LE
# slow` leaves the slow ones out. Under wine, WINDOWS_PLATFORM runs them all once more on the
# windows platform, as NAME_windows (and NAME_FUNCTION_windows).
function(diction_register_test name target)
    cmake_parse_arguments(ARG "WINDOWS_PLATFORM" "OFFSCREEN_OPTIONS" "SLOW;ENVIRONMENT" ${ARGN})
    set(platforms offscreen)
    if(DICTION_WINE_TESTS AND ARG_WINDOWS_PLATFORM AND XVFB)
        list(APPEND platforms windows)
    endif()
    foreach(platform IN LISTS platforms)
        set(suffix)
        set(labels)
        set(fixtures)
        set(properties)
        if(platform STREQUAL "offscreen")
            set(environment "QT_QPA_PLATFORM=offscreen${ARG_OFFSCREEN_OPTIONS}" ${ARG_ENVIRONMENT})
            if(DICTION_WINE_TESTS)
                set(labels windows offscreen)
                set(fixtures wine_offscreen)
                set(properties TIMEOUT 120)
            endif()
        else()
            set(suffix _windows)
            set(environment QT_QPA_PLATFORM=windows ${ARG_ENVIRONMENT})
            set(labels windows windows-platform)
            # One X server and one keyboard focus: one test at a time.
            set(fixtures wine_windows wine_display)
            set(properties TIMEOUT 120 RESOURCE_LOCK wine_display)
        endif()
        if(ARG_SLOW)
            list(JOIN ARG_SLOW "," slow)
            add_test(NAME ${name}${suffix}
                COMMAND "${CMAKE_COMMAND}" -DTEST=$<TARGET_FILE:${target}> "-DEXCLUDE=${slow}"
                        "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                        -P "${PROJECT_SOURCE_DIR}/tests/run-qtest-except.cmake")
            foreach(function IN LISTS ARG_SLOW)
                set(test ${name}_${function}${suffix})
                add_test(NAME ${test} COMMAND ${target} ${function})
                set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}"
                    LABELS "slow;${labels}" FIXTURES_REQUIRED "${fixtures}" ${properties})
                # Its own timeout, unless the wine run's longer one already stands.
                if(NOT DICTION_WINE_TESTS)
                    set_tests_properties(${test} PROPERTIES TIMEOUT 60)
                endif()
            endforeach()
        else()
            add_test(NAME ${name}${suffix} COMMAND ${target})
        endif()
        set_tests_properties(${name}${suffix} PROPERTIES ENVIRONMENT "${environment}")
        if(labels)
            set_tests_properties(${name}${suffix} PROPERTIES
                LABELS "${labels}" FIXTURES_REQUIRED "${fixtures}" ${properties})
        endif()
    endforeach()
endfunction()
