# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Script mode: writes OUTPUT, a C++ source defining SYMBOL (a qualified name) as a
# std::string_view over the bytes of INPUT.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){20})" "\\1\n    " bytes "${bytes}")

string(REGEX MATCH "^(.*)::([^:]+)$" qualified "${SYMBOL}")
if(qualified)
    set(scope "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
else()
    set(scope "")
    set(name "${SYMBOL}")
endif()
get_filename_component(source "${INPUT}" NAME)

file(WRITE "${OUTPUT}.tmp" "// Generated from ${source}; do not edit.
#include <string_view>

namespace ${scope} {
namespace {
// The last element keeps the array valid when the file is empty; it is not part of the view.
constexpr unsigned char bytes[] = {
    ${bytes}0x00};
} // namespace

extern const std::string_view ${name};
const std::string_view ${name}{reinterpret_cast<const char*>(bytes), ${size}};
} // namespace ${scope}
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
