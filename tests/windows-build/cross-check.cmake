# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Configures and builds the Windows check with the settings of the program's build, then runs
# it under wine. The build directory is kept, so a second run builds only what changed.
# -DSOURCE=<check's source dir> -DBINARY=<its build dir> -DGENERATOR=<generator>
# -DSETTINGS=<initial cache> -DWINE=<wine>
function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed (${result})")
    endif()
endfunction()

run("configuring the Windows check"
    "${CMAKE_COMMAND}" -C "${SETTINGS}" -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}")
run("building the Windows check" "${CMAKE_COMMAND}" --build "${BINARY}" --parallel 4)
run("the Windows check under wine" "${WINE}" "${BINARY}/windows_check.exe")
