# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Starts the program where no window system can be reached and checks that it says so and
# ends with a failing status, rather than aborting as Qt alone does.
# -DPROGRAM=<the program> -DPLATFORM=<xcb or wayland>
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=WAYLAND_SOCKET "QT_QPA_PLATFORM=${PLATFORM}"
            "XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}" "${PROGRAM}"
    RESULT_VARIABLE result ERROR_VARIABLE errors TIMEOUT 30)
if(NOT result STREQUAL "1")
    message(FATAL_ERROR "ended with \"${result}\", not status 1:\n${errors}")
endif()
if(NOT errors MATCHES "diction: no window system to show the program on")
    message(FATAL_ERROR "no word of the missing window system:\n${errors}")
endif()
