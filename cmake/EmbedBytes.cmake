# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# embed_bytes(TARGET target SYMBOL name FILE path)
# Compiles the bytes of FILE into TARGET as `extern const std::string_view name` (declare it in
# a header of the target). The bytes are copied as they are, so no codec or resource system
# stands between a file and what the program holds.
function(embed_bytes)
    cmake_parse_arguments(ARG "" "TARGET;SYMBOL;FILE" "" ${ARGN})
    get_filename_component(input "${ARG_FILE}" ABSOLUTE)
    string(REPLACE "::" "_" stem "${ARG_SYMBOL}")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${stem}.cpp")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${ARG_SYMBOL}
                -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed-bytes.cmake"
        DEPENDS "${input}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed-bytes.cmake"
        COMMENT "Embedding ${ARG_FILE}"
        VERBATIM)
    target_sources(${ARG_TARGET} PRIVATE "${output}")
endfunction()
