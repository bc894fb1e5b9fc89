# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

include_guard(GLOBAL)

# diction_mingw_runtime_libraries(OUT): the MinGW compiler's run-time libraries, which every
# program it builds loads, as full paths: where the compiler finds its libraries (Debian's
# mingw-w64) or beside the compiler (the MinGW that Qt's installer brings).
function(diction_mingw_runtime_libraries out)
    get_filename_component(compiler_folder "${CMAKE_CXX_COMPILER}" DIRECTORY)
    set(libraries)
    foreach(library libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${library}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(NOT IS_ABSOLUTE "${path}")
            set(path "${compiler_folder}/${library}")
        endif()
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${library}")
        endif()
        cmake_path(NORMAL_PATH path)
        list(APPEND libraries "${path}")
    endforeach()
    set(${out} "${libraries}" PARENT_SCOPE)
endfunction()
