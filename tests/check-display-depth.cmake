# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Starts the program on the X display the test runs on (xvfb-run's, of the depth given) and
# checks what becomes of it: below 15-bit colour it says so in a line of its own and ends with
# status 1, before it paints; at 15 bits and more it is still running three seconds on, past the
# splash and the dictionary window's first paint.
# -DPROGRAM=<the program> -DDEPTH=<the display's depth in bits> [-DDISPLAY_ARGUMENT=ON: the
# display named with -display, as Qt's option, and not in DISPLAY]
set(display)
set(arguments)
if(DISPLAY_ARGUMENT)
    set(display --unset=DISPLAY)
    set(arguments -display "$ENV{DISPLAY}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=WAYLAND_DISPLAY --unset=WAYLAND_SOCKET ${display}
            QT_QPA_PLATFORM=xcb "${PROGRAM}" ${arguments}
    RESULT_VARIABLE result ERROR_VARIABLE errors TIMEOUT 3)
if(DEPTH LESS 15)
    set(line "diction: the display has ${DEPTH}-bit colour: the program needs at least 15-bit colour\n")
    if(NOT result STREQUAL "1")
        message(FATAL_ERROR "ended with \"${result}\", not status 1:\n${errors}")
    endif()
    if(NOT errors STREQUAL line)
        message(FATAL_ERROR "not the program's line alone:\n${errors}")
    endif()
elseif(NOT result MATCHES "timeout")
    message(FATAL_ERROR "ended with \"${result}\" on a display of ${DEPTH}-bit colour:\n${errors}")
endif()
