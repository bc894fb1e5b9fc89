# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Runs a QTest executable's test functions but the ones named, which run as tests of their own.
# -DTEST=<executable> -DEXCLUDE=<function names, separated by commas> [-DEMULATOR=<runner>]
# EMULATOR runs the executable where it cannot run itself (the Windows build's under wine).
cmake_policy(VERSION 3.25)
execute_process(COMMAND ${EMULATOR} "${TEST}" -functions OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST} -functions failed (${result})")
endif()
string(REPLACE "," ";" excluded "${EXCLUDE}")
# One function a line, as "name()".
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" entries "${listing}")
set(functions)
foreach(entry IN LISTS entries)
    string(REPLACE "()" "" function "${entry}")
    if(NOT function IN_LIST excluded)
        list(APPEND functions "${function}")
    endif()
endforeach()
foreach(function IN LISTS excluded)
    if(NOT "${function}()" IN_LIST entries)
        message(FATAL_ERROR "${TEST} has no test function ${function}")
    endif()
endforeach()
execute_process(COMMAND ${EMULATOR} "${TEST}" ${functions} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST} failed (${result})")
endif()
