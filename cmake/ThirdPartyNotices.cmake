# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# diction_third_party_notices(<output> <qtbase source> <GCC's copyright> <MinGW-w64's copyright>)
# writes the notices of the third-party code inside the libraries a Windows install carries:
# what Qt compiles into Qt6Core, Qt6Gui and the plugins installed, each with its copyright and
# licence as Qt's own attribution files (qt_attribution.json) in the qtbase source give them,
# then GCC's run-time libraries and MinGW-w64's winpthreads, from Debian's copyright files of
# the compiler (both empty for a compiler other than MinGW). A component is listed where the
# Qt it is built with carries it: where Qt took the system's library instead, or left the
# feature out, the code is not in its libraries.
# Every file read is a dependency of the configuration, so the notices follow the source.

# _diction_notice(<library> <folder> <id> [CONDITION <if's arguments>]): one component, the
# attribution <id> in <folder>/qt_attribution.json of the qtbase source, compiled into <library>.
macro(_diction_notice library folder id)
    cmake_parse_arguments(notice "" "" "CONDITION" ${ARGN})
    if(NOT notice_CONDITION OR (${notice_CONDITION}))
        list(APPEND notices "${library}|${folder}|${id}")
    endif()
endmacro()

# _diction_notice_components(<variable>): what is inside the libraries installed, by library.
# Left out as the Windows build never compiles them: forkfd (Unix), the macOS event dispatcher
# and Cocoa plugin, pixman (ARM NEON), the OpenGL and Vulkan headers and registry (headers and
# generators, not code in the libraries), FreeType's own copy of zlib (it uses Qt's).
function(_diction_notice_components variable)
    set(notices)
    set(core Qt6Core.dll)
    _diction_notice(${core} src/3rdparty/zlib zlib CONDITION NOT QT_FEATURE_system_zlib)
    _diction_notice(${core} src/3rdparty/double-conversion doubleconversion
        CONDITION QT_FEATURE_doubleconversion AND NOT QT_FEATURE_system_doubleconversion)
    _diction_notice(${core} src/3rdparty/pcre2 pcre2
        CONDITION QT_FEATURE_pcre2 AND NOT QT_FEATURE_system_pcre2)
    _diction_notice(${core} src/3rdparty/pcre2 pcre2-sljit
        CONDITION QT_FEATURE_pcre2 AND NOT QT_FEATURE_system_pcre2)
    _diction_notice(${core} src/3rdparty/tinycbor tinycbor
        CONDITION QT_FEATURE_cborstreamreader OR QT_FEATURE_cborstreamwriter)
    _diction_notice(${core} src/3rdparty/easing easing CONDITION QT_FEATURE_easingcurve)
    # QCryptographicHash's algorithms; then QHash's SipHash and the Unicode data of QChar and
    # QLocale.
    foreach(id md4 md5 sha1 rfc6234 sha3_endian sha3_keccak blake2)
        string(REGEX REPLACE "_.*" "" folder "${id}")
        _diction_notice(${core} src/3rdparty/${folder} ${id})
    endforeach()
    _diction_notice(${core} src/corelib/tools siphash)
    _diction_notice(${core} src/corelib/text unicode-character-database)
    _diction_notice(${core} src/corelib/text unicode-cldr)

    set(gui Qt6Gui.dll)
    foreach(id freetype freetype-bdf freetype-pcf)
        _diction_notice(${gui} src/3rdparty/freetype ${id}
            CONDITION QT_FEATURE_freetype AND NOT QT_FEATURE_system_freetype)
    endforeach()
    _diction_notice(${gui} src/3rdparty/harfbuzz-ng harfbuzz-ng
        CONDITION QT_FEATURE_harfbuzz AND NOT QT_FEATURE_system_harfbuzz)
    _diction_notice(${gui} src/3rdparty/libpng libpng
        CONDITION QT_FEATURE_png AND NOT QT_FEATURE_system_png)
    _diction_notice(${gui} src/3rdparty/md4c md4c
        CONDITION QT_FEATURE_textmarkdownreader AND NOT QT_FEATURE_system_textmarkdownreader)
    _diction_notice(${gui} src/gui/painting grayraster)
    _diction_notice(${gui} src/gui/painting smooth-scaling-algorithm)
    _diction_notice(${gui} src/gui/painting xserverhelper)
    # QPdfWriter's glyph names and colour profile.
    _diction_notice(${gui} src/gui/text aglfn CONDITION QT_FEATURE_pdf)
    _diction_notice(${gui} src/3rdparty/icc icc-sRGB-color-profile CONDITION QT_FEATURE_pdf)

    _diction_notice(imageformats/qjpeg.dll src/3rdparty/libjpeg libjpeg
        CONDITION QT_FEATURE_jpeg AND NOT QT_FEATURE_system_jpeg)
    set(${variable} "${notices}" PARENT_SCOPE)
endfunction()

# _diction_read_notice(<variable> <file>): a text file's content with LF line ends, its trailing
# blank lines dropped, the file a dependency of the configuration.
function(_diction_read_notice variable file)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${file}, a licence text the Windows install carries, is missing")
    endif()
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    endif()
    file(READ "${file}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REGEX REPLACE "[\n \t]+$" "" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# _diction_attribution(<variable> <json> <key>): a string member of the attribution, or empty.
function(_diction_attribution variable json key)
    string(JSON value ERROR_VARIABLE missing GET "${json}" ${key})
    if(missing)
        set(value "")
    endif()
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# _diction_qt_notice(<text variable> <qtbase source> <library> <folder> <id>): one component's
# heading, copyright and licence texts. A licence file given before is named, not repeated.
function(_diction_qt_notice variable source library folder id)
    set(file "${source}/${folder}/qt_attribution.json")
    _diction_read_notice(attributions "${file}")
    # A file holds one attribution or a list of them.
    string(JSON type TYPE "${attributions}")
    set(json "")
    if(type STREQUAL "ARRAY")
        string(JSON count LENGTH "${attributions}")
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            string(JSON candidate GET "${attributions}" ${index})
            string(JSON candidate_id GET "${candidate}" Id)
            if(candidate_id STREQUAL id)
                set(json "${candidate}")
            endif()
        endforeach()
    else()
        string(JSON candidate_id GET "${attributions}" Id)
        if(candidate_id STREQUAL id)
            set(json "${attributions}")
        endif()
    endif()
    if(json STREQUAL "")
        message(FATAL_ERROR "${file} has no attribution \"${id}\": is ${source} a qtbase 6 source?")
    endif()

    foreach(key Name Version Homepage License LicenseId Copyright CopyrightFile)
        _diction_attribution(${key} "${json}" ${key})
    endforeach()
    set(text "==== ${Name}")
    if(Version MATCHES "^v?[0-9][0-9.]*$")
        string(APPEND text " ${Version}")
    endif()
    string(REPLACE "/" "\\" windows_library "${library}")
    string(APPEND text " ====\n\nВходит в ${windows_library}.\n")
    if(Homepage)
        string(APPEND text "${Homepage}\n")
    endif()
    if(License)
        string(APPEND text "Лицензия: ${License}")
        if(LicenseId)
            string(APPEND text " (${LicenseId})")
        endif()
        string(APPEND text "\n")
    endif()
    if(Copyright)
        string(APPEND text "\n${Copyright}\n")
    endif()
    if(CopyrightFile)
        _diction_read_notice(copyright "${source}/${folder}/${CopyrightFile}")
        string(APPEND text "\n${copyright}\n")
    endif()

    # The licence in one file or several; FreeType's names the FreeType License's own file.
    set(license_files)
    string(JSON license_file ERROR_VARIABLE missing GET "${json}" LicenseFile)
    if(NOT missing)
        list(APPEND license_files "${license_file}")
    endif()
    string(JSON count ERROR_VARIABLE missing LENGTH "${json}" LicenseFiles)
    if(NOT missing AND count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            string(JSON license_file GET "${json}" LicenseFiles ${index})
            list(APPEND license_files "${license_file}")
        endforeach()
    endif()
    if(id STREQUAL "freetype")
        list(APPEND license_files docs/FTL.TXT)
    endif()
    foreach(license_file IN LISTS license_files)
        get_filename_component(path "${source}/${folder}/${license_file}" ABSOLUTE)
        get_property(given GLOBAL PROPERTY _diction_notice_given_${path})
        if(given)
            string(APPEND text "\nТекст лицензии — выше, в разделе «${given}».\n")
        else()
            set_property(GLOBAL PROPERTY _diction_notice_given_${path} "${Name}")
            _diction_read_notice(license "${path}")
            string(APPEND text "\n${license}\n")
        endif()
    endforeach()
    set(${variable} "${text}\n\n" PARENT_SCOPE)
endfunction()

# _diction_dep5_unfold(<variable> <field's continuation lines>): a field's text as written,
# without the one leading space or tab of each line and with " ." lines blank again.
function(_diction_dep5_unfold variable lines)
    # (A regular expression's ^ would match after every replacement: a line break leads.)
    string(REGEX REPLACE "\n[ \t]" "\n" lines "\n${lines}")
    string(REGEX REPLACE "\n\\.(\n|$)" "\n\\1" lines "${lines}")
    string(REGEX REPLACE "\n\\.(\n|$)" "\n\\1" lines "${lines}")
    string(SUBSTRING "${lines}" 1 -1 lines)
    set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

# _diction_winpthreads_notice(<variable> <MinGW-w64's Debian copyright file>): the paragraphs of
# Debian's machine-readable copyright file for the sources of libwinpthread (its tests are not
# in the library), then the licences they name.
function(_diction_winpthreads_notice variable copyright_file)
    _diction_read_notice(copyright "${copyright_file}")
    string(APPEND copyright "\n\n")
    set(body "")
    set(licenses)
    set(standalone "")
    while(NOT copyright STREQUAL "")
        string(FIND "${copyright}" "\n\n" end)
        string(SUBSTRING "${copyright}" 0 ${end} paragraph)
        math(EXPR end "${end} + 2")
        string(SUBSTRING "${copyright}" ${end} -1 copyright)
        string(REGEX REPLACE "^\n+" "" copyright "${copyright}")
        if(paragraph MATCHES "^Files:([^\n]*(\n[ \t][^\n]*)*)\nCopyright:([^\n]*(\n[ \t][^\n]*)*)\nLicense: ([^\n]*)(.*)$")
            set(files "${CMAKE_MATCH_1}")
            set(holders "${CMAKE_MATCH_3}")
            set(license "${CMAKE_MATCH_5}")
            set(license_text "${CMAKE_MATCH_6}")
            if(files MATCHES "mingw-w64-libraries/winpthreads/" AND NOT files MATCHES "tests_pthread")
                string(REGEX REPLACE "^\n" "" license_text "${license_text}")
                _diction_dep5_unfold(holders "${holders}")
                _diction_dep5_unfold(license_text "${license_text}")
                string(REPLACE "mingw-w64-libraries/" "" files "${files}")
                _diction_dep5_unfold(files "${files}")
                string(REPLACE "\n" ", " files "${files}")
                string(APPEND body "${files}:\nCopyright: ${holders}\nЛицензия: ${license}\n")
                if(license_text STREQUAL "")
                    list(APPEND licenses "${license}")
                else()
                    string(APPEND body "\n${license_text}\n")
                endif()
                string(APPEND body "\n")
            endif()
        elseif(paragraph MATCHES "^License: ([^\n]*)\n(.*)$")
            string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" name)
            _diction_dep5_unfold(standalone_${name} "${CMAKE_MATCH_2}")
        endif()
    endwhile()
    if(body STREQUAL "")
        message(FATAL_ERROR "${copyright_file} names no source of winpthreads")
    endif()
    list(REMOVE_DUPLICATES licenses)
    foreach(license IN LISTS licenses)
        string(MAKE_C_IDENTIFIER "${license}" name)
        if(NOT DEFINED standalone_${name})
            message(FATAL_ERROR "${copyright_file} has no text of the licence ${license}")
        endif()
        string(APPEND body "Лицензия ${license}:\n\n${standalone_${name}}\n\n")
    endforeach()
    set(${variable} "${body}" PARENT_SCOPE)
endfunction()

# _diction_gcc_exception(<variable> <GCC's Debian copyright file>): the GCC Runtime Library
# Exception, as the file quotes it in full.
function(_diction_gcc_exception variable copyright_file)
    _diction_read_notice(copyright "${copyright_file}")
    set(first "GCC RUNTIME LIBRARY EXCEPTION")
    set(last "requirements of the license of GCC.")
    string(FIND "${copyright}" "${first}" start)
    string(FIND "${copyright}" "${last}" end)
    if(start LESS 0 OR end LESS start)
        message(FATAL_ERROR "${copyright_file} does not quote the GCC Runtime Library Exception")
    endif()
    string(LENGTH "${last}" length)
    math(EXPR length "${end} + ${length} - ${start}")
    string(SUBSTRING "${copyright}" ${start} ${length} exception)
    set(${variable} "${exception}" PARENT_SCOPE)
endfunction()

function(diction_third_party_notices output qt_source gcc_copyright mingw_copyright)
    _diction_notice_components(components)
    set(text "Сторонний код в библиотеках, устанавливаемых с программой\n\n")
    string(APPEND text "Библиотеки Qt ${Qt6_VERSION} (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll и "
        "модули в папках platforms, styles и imageformats) распространяются на условиях GNU LGPL "
        "3.0 (licenses\\LGPL-3.txt) и содержат код других авторов, перечисленный ниже: для "
        "каждой части — библиотека, в которую она входит, её лицензия, уведомление об авторских "
        "правах и текст лицензии на языке оригинала, как их приводит исходный текст Qt.")
    if(gcc_copyright)
        string(APPEND text " В конце — библиотеки времени выполнения GCC и MinGW-w64.")
    endif()
    string(APPEND text "\n\n\n")
    foreach(component IN LISTS components)
        string(REPLACE "|" ";" component "${component}")
        list(GET component 0 library)
        list(GET component 1 folder)
        list(GET component 2 id)
        _diction_qt_notice(notice "${qt_source}" ${library} ${folder} ${id})
        string(APPEND text "${notice}")
    endforeach()

    if(gcc_copyright)
        _diction_gcc_runtime_notice(runtime "${gcc_copyright}" "${mingw_copyright}")
        string(APPEND text "${runtime}")
    endif()

    string(REGEX REPLACE "\n+$" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    string(ASCII 239 187 191 byte_order_mark)
    file(WRITE "${output}" "${byte_order_mark}${text}")
endfunction()

# _diction_gcc_runtime_notice(<variable> <GCC's copyright> <MinGW-w64's copyright>): the notices
# of MinGW's run-time libraries.
function(_diction_gcc_runtime_notice variable gcc_copyright mingw_copyright)
    _diction_gcc_exception(exception "${gcc_copyright}")
    set(text "")
    string(APPEND text "==== GCC: libgcc и libstdc++ ====\n\n"
        "Входят в libgcc_s_seh-1.dll и libstdc++-6.dll.\n"
        "https://gcc.gnu.org/\n"
        "Лицензия: GNU General Public License 3.0 или более поздняя (licenses\\GPL-3.txt) с "
        "исключением для библиотек времени выполнения GCC (GCC Runtime Library Exception) 3.1, "
        "GPL-3.0-or-later WITH GCC-exception-3.1\n\n"
        "Copyright (C) Free Software Foundation, Inc.\n\n${exception}\n\n\n")
    _diction_winpthreads_notice(winpthreads "${mingw_copyright}")
    string(APPEND text "==== MinGW-w64: winpthreads ====\n\n"
        "Входит в libwinpthread-1.dll.\n"
        "https://www.mingw-w64.org/\n\n${winpthreads}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
