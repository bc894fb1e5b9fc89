# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

# cmake -D MAKENSIS=<makensis> -D STAGE=<folder> -D SCRIPT=<installer.nsi> -P windows-installer.cmake
# makes the installer of the staged folder. What it installs, and what its uninstaller removes,
# is listed file by file from that folder: the uninstaller deletes those files and then the
# folders if they are empty, never a whole folder, which may have been chosen with other files in.
if(NOT MAKENSIS)
    message(FATAL_ERROR "makensis, NSIS's compiler, is missing (Debian's package nsis)")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${STAGE}" "${STAGE}/*")
list(REMOVE_ITEM folders ${files})
list(SORT files)

set(install "")
set(uninstall "")
set(current "-")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    if(NOT folder STREQUAL current)
        set(current "${folder}")
        if(folder STREQUAL "")
            string(APPEND install "SetOutPath \"$INSTDIR\"\n")
        else()
            string(REPLACE "/" "\\" windows_folder "${folder}")
            string(APPEND install "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
        endif()
    endif()
    string(APPEND install "File \"${STAGE}/${file}\"\n")
    string(APPEND uninstall "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# The deepest folders first.
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND uninstall "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()

get_filename_component(here "${SCRIPT}" DIRECTORY)
file(WRITE "${here}/install-files.nsh" "${install}")
file(WRITE "${here}/uninstall-files.nsh" "${uninstall}")

execute_process(COMMAND "${MAKENSIS}" -V2 -INPUTCHARSET UTF8 "${SCRIPT}"
    COMMAND_ERROR_IS_FATAL ANY)
