# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# Builds the Debian package from the build, checks its control fields and contents, installs it
# with dpkg into a scratch root of its own (fresh dpkg database), checks the installed files the
# way a desktop uses them, and removes it again, leaving nothing behind.
# -DCPACK=<cpack> -DCONFIG=<CPackConfig.cmake> -DDPKG=<dpkg> -DDPKG_DEB=<dpkg-deb>
# -DDESKTOP_FILE_VALIDATE=<path or empty> -DAPPSTREAMCLI=<path or empty> -DSCRATCH=<dir>
# -DAPP_ID=<application id> -DVERSION=<package version> -DMAINTAINER=<maintainer field>
# -DFILE=<file> -DFONT_PACKAGES=<the font packages, separated by commas>

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${result}):\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what}: \"${actual}\" instead of \"${expected}\"")
    endif()
endfunction()

function(expect_match what text regex)
    if(NOT text MATCHES "${regex}")
        message(FATAL_ERROR "${what} does not match \"${regex}\":\n${text}")
    endif()
endfunction()

function(expect_file path)
    if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endfunction()

file(REMOVE_RECURSE "${SCRATCH}")
set(root "${SCRATCH}/root")
set(admin "${root}/var/lib/dpkg")

# The package, under the name Debian's tools give it.
run("${DPKG}" --print-architecture)
string(STRIP "${output}" architecture)
set(deb "${SCRATCH}/diction_${VERSION}_${architecture}.deb")
run("${CPACK}" -G DEB --config "${CONFIG}" -B "${SCRATCH}")
if(NOT EXISTS "${deb}")
    file(GLOB made "${SCRATCH}/*.deb")
    message(FATAL_ERROR "no ${deb}; made: ${made}")
endif()

# The control fields.
foreach(field Package Version Architecture Section Maintainer Depends Recommends Description)
    run("${DPKG_DEB}" --field "${deb}" ${field})
    string(STRIP "${output}" ${field})
endforeach()
expect_equal(Package "${Package}" diction)
expect_equal(Version "${Version}" "${VERSION}")
expect_equal(Architecture "${Architecture}" "${architecture}")
expect_equal(Section "${Section}" education)
expect_equal(Maintainer "${Maintainer}" "${MAINTAINER}")
# dpkg-shlibdeps names the libraries' packages with their least versions; the platform plugin,
# Qt's translations and the fonts are named by hand, each font on its own: an alternative would
# let apt take a face the windows are not laid out for.
foreach(dependency "libc6 \\(>= " "libqt6core6 \\(>= 6" "libqt6gui6 \\(>= 6"
                   "libqt6widgets6 \\(>= 6" "libstdc\\+\\+6 \\(>= " "qt6-qpa-plugins"
                   "qt6-translations-l10n")
    expect_match(Depends "${Depends}" "(^|, )${dependency}")
endforeach()
if(NOT FONT_PACKAGES)
    message(FATAL_ERROR "no font packages given")
endif()
string(REPLACE "," ";" FONT_PACKAGES "${FONT_PACKAGES}")
foreach(font IN LISTS FONT_PACKAGES)
    expect_match(Depends "${Depends}" "(^|, )${font}(, |$)")
endforeach()
expect_match(Recommends "${Recommends}" "(^|, )qt6-wayland(,|$)")
# An English synopsis without a full stop, then paragraphs in English and in Russian.
expect_match(Description "${Description}" "^[a-z][^\n]*[^.\n]\n [^\n]+\n")
expect_match(Description "${Description}" "\n [.]\n Словарь патанатомических терминов")

# The contents: these files and no others, owned by root, with Debian's modes.
set(expected
    usr/bin/diction
    usr/share/applications/${APP_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/doc/diction/copyright
    usr/share/doc/diction/changelog.Debian.gz
    usr/share/man/man1/diction.1.gz
    usr/share/man/ru/man1/diction.1.gz)
foreach(size 16 32 64 128 256)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(SORT expected)
run("${DPKG_DEB}" --contents "${deb}")
string(REPLACE "\n" ";" listing "${output}")
set(files)
foreach(entry IN LISTS listing)
    if(entry STREQUAL "")
        continue()
    endif()
    # drwxr-xr-x root/root 0 2026-01-01 00:00 ./usr/bin/
    if(NOT entry MATCHES "^([-dl])([rwxst-]+) root/root +[0-9]+ [^ ]+ [^ ]+ \\./(.*)$")
        message(FATAL_ERROR "not owned by root, or not understood: ${entry}")
    endif()
    set(type "${CMAKE_MATCH_1}")
    set(mode "${CMAKE_MATCH_2}")
    set(path "${CMAKE_MATCH_3}")
    if(type STREQUAL "d" OR path STREQUAL "usr/bin/diction")
        expect_equal("mode of ${path}" "${mode}" rwxr-xr-x)
    else()
        expect_equal("mode of ${path}" "${mode}" rw-r--r--)
    endif()
    if(NOT type STREQUAL "d")
        list(APPEND files "${path}")
    endif()
endforeach()
list(SORT files)
expect_equal("the package's files" "${files}" "${expected}")

# Installed into a root of its own, by whoever runs the tests: the database there knows no
# other package, so the dependencies are taken as given.
# dpkg insists on finding ldconfig and start-stop-daemon, which a user's PATH leaves out.
set(ENV{PATH} "$ENV{PATH}:/usr/sbin:/sbin")
file(MAKE_DIRECTORY "${admin}/info" "${admin}/updates" "${admin}/triggers")
file(TOUCH "${admin}/status")
set(dpkg "${DPKG}" "--root=${root}" "--log=${SCRATCH}/dpkg.log" --force-depends --force-not-root)
run(${dpkg} --install "${deb}")
run(${dpkg} --status diction)
expect_match("dpkg --status" "${output}" "\nStatus: install ok installed\n")
foreach(path IN LISTS expected)
    expect_file("${root}/${path}")
endforeach()
run("${FILE}" -b "${root}/usr/bin/diction")
expect_match("the installed program" "${output}" "^ELF .*, stripped")

# The desktop entry starts the installed program from PATH, shows the installed icon, and the
# metainfo points at that entry and that program.
set(entry "${root}/usr/share/applications/${APP_ID}.desktop")
set(metainfo "${root}/usr/share/metainfo/${APP_ID}.metainfo.xml")
file(STRINGS "${entry}" exec REGEX "^Exec=")
file(STRINGS "${entry}" icon REGEX "^Icon=")
if(NOT exec MATCHES "^Exec=([^ /]+)( |$)")
    message(FATAL_ERROR "the desktop entry's command is not a name found on PATH: ${exec}")
endif()
expect_file("${root}/usr/bin/${CMAKE_MATCH_1}")
expect_equal("the desktop entry's icon" "${icon}" "Icon=${APP_ID}")
file(READ "${metainfo}" component)
expect_match("the metainfo" "${component}"
             "<launchable type=\"desktop-id\">${APP_ID}[.]desktop</launchable>")
expect_match("the metainfo" "${component}" "<binary>diction</binary>")
if(DESKTOP_FILE_VALIDATE)
    run("${DESKTOP_FILE_VALIDATE}" "${entry}")
endif()
if(APPSTREAMCLI)
    run("${APPSTREAMCLI}" validate --no-net "${metainfo}")
endif()

# The copyright file states each licence's text, without a template's placeholders.
file(READ "${root}/usr/share/doc/diction/copyright" copyright)
expect_match("the copyright file" "${copyright}"
             "\nLicense: MIT\n MIT License\n [.]\n Permission is hereby granted")
if(copyright MATCHES "<[a-z ]+>")
    message(FATAL_ERROR "a template's placeholder in the copyright file: ${CMAKE_MATCH_0}")
endif()

# Removed and purged: the database forgets it and no file or folder of it is left.
run(${dpkg} --purge diction)
execute_process(COMMAND ${dpkg} --status diction RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_QUIET)
if(output MATCHES "Status: install ok installed")
    message(FATAL_ERROR "still installed after the purge:\n${output}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
list(FILTER left EXCLUDE REGEX "^var(/lib(/dpkg(/.*)?)?)?$")
expect_equal("left after the purge" "${left}" "")
message(STATUS "${deb}: built, installed into ${root}, checked and purged")
