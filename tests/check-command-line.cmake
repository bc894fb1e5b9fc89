# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Runs the program with a command line where no window system can be reached, and checks its
# status and what it says on standard output and standard error, each against a regular
# expression (empty: nothing said).
# -DPROGRAM=<the program> -DARGUMENTS=<arguments, comma-separated> -DSTATUS=<status>
# -DOUTPUT=<expression> -DERRORS=<expression> [-DEMULATOR=<runner>, for a program that cannot
# run itself: the Windows build's under wine]
string(REPLACE "," ";" arguments "${ARGUMENTS}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=WAYLAND_SOCKET --unset=QT_QPA_PLATFORM
            "XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}" ${EMULATOR} "${PROGRAM}" ${arguments}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 30)
if(NOT result STREQUAL STATUS)
    message(FATAL_ERROR "ended with \"${result}\", not status ${STATUS}:\n${output}${errors}")
endif()
foreach(stream output errors)
    string(TOUPPER "${stream}" expected)
    set(expected "${${expected}}")
    if(expected STREQUAL "")
        if(NOT ${stream} STREQUAL "")
            message(FATAL_ERROR "said on ${stream}, where nothing was expected:\n${${stream}}")
        endif()
    elseif(NOT ${stream} MATCHES "${expected}")
        message(FATAL_ERROR "${stream} does not match \"${expected}\":\n${${stream}}")
    endif()
endforeach()
