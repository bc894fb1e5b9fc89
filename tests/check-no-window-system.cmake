# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Starts the program where no window system can be reached and checks that it says so in a
# line of its own and ends with a failing status: not Qt's abort, nor Qt's advice to reinstall
# the program and its list of plugins, which a missing display does not call for.
# -DPROGRAM=<the program> -DPLATFORM=<xcb or wayland> [-DDISPLAY=<an X display nobody serves>]
set(display --unset=DISPLAY)
if(DISPLAY)
    set(display "DISPLAY=${DISPLAY}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${display} --unset=WAYLAND_DISPLAY --unset=WAYLAND_SOCKET
            "QT_QPA_PLATFORM=${PLATFORM}" "XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}" "${PROGRAM}"
    RESULT_VARIABLE result ERROR_VARIABLE errors TIMEOUT 30)
if(NOT result STREQUAL "1")
    message(FATAL_ERROR "ended with \"${result}\", not status 1:\n${errors}")
endif()
set(line "diction: no window system to show the program on: it needs a graphical session (X11 or Wayland)\n")
if(NOT errors STREQUAL line)
    message(FATAL_ERROR "not the program's line alone:\n${errors}")
endif()
