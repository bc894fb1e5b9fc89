# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# The publisher, as the windows, the program file and the desktop files name it.
set(DICTION_PUBLISHER "Издательство «Патоморф»" CACHE STRING "The publisher's name")
set(DICTION_COPYRIGHT_YEAR 2026)
set(DICTION_COPYRIGHT "© ${DICTION_COPYRIGHT_YEAR} ${DICTION_PUBLISHER}")

# The program's reverse-DNS application id: its desktop entry, metainfo and icons are named
# after it.
set(DICTION_APP_ID "test.patomorf.Diction" CACHE STRING "The program's application id")

# The publisher's site. It is the caption of every link label and, behind "http://", the one
# argument handed to the system's opener, so it must stay a bare host name: no scheme, path,
# blank or anything else that could turn into a second argument or an option.
set(DICTION_SITE_ADDRESS "patomorf.test" CACHE STRING "The publisher's web site, a bare host name")

set(_label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
if(NOT DICTION_SITE_ADDRESS MATCHES "^${_label}(\\.${_label})*$")
    message(FATAL_ERROR "DICTION_SITE_ADDRESS must be a bare host name, not '${DICTION_SITE_ADDRESS}'")
endif()
unset(_label)

# Who answers for the Debian package: the publisher, at an address on its own domain.
set(DICTION_MAINTAINER "${DICTION_PUBLISHER} <diction@${DICTION_SITE_ADDRESS}>")
