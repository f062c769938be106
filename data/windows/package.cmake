# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows build, stripped, into a folder of its own, checks that every DLL the
# programs there load is either there or Windows' own, and makes of it OUT/NAME.zip and the
# installer OUT/NAME-setup.exe (risistor.nsi), whose uninstaller removes exactly what it
# installed.
#
#   cmake -DBUILD_DIR=... -DNAME=... -DVERSION=... -DNSI=... -DMAKENSIS=... -DOBJDUMP=... -DOUT=... -P package.cmake
cmake_minimum_required(VERSION 3.24)
foreach(variable BUILD_DIR NAME VERSION NSI MAKENSIS OBJDUMP OUT)
    if(NOT ${variable})
        message(FATAL_ERROR "package.cmake: ${variable} is not set (makensis comes with Debian's nsis)")
    endif()
endforeach()

set(stage ${OUT}/package)
set(folder ${stage}/Risistor)
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${folder} --strip
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# Every DLL a program or library of the folder imports lies in the folder, or is one of Windows'
# own: those ship with no program, so the names that MinGW and Qt give theirs must all be here.
file(GLOB_RECURSE binaries RELATIVE ${folder} ${folder}/*.exe ${folder}/*.dll)
set(shipped)
foreach(binary ${binaries})
    get_filename_component(name ${binary} NAME)
    string(TOLOWER ${name} name)
    list(APPEND shipped ${name})
endforeach()
foreach(binary ${binaries})
    execute_process(COMMAND ${OBJDUMP} -p ${folder}/${binary} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
    foreach(import ${imports})
        string(REGEX REPLACE "DLL Name: " "" dll "${import}")
        string(STRIP "${dll}" dll)
        string(TOLOWER "${dll}" dll)
        if(dll MATCHES "^(qt6|lib)" AND NOT dll IN_LIST shipped)
            message(FATAL_ERROR "package.cmake: ${binary} needs ${dll}, which the folder lacks")
        endif()
    endforeach()
endforeach()

file(REMOVE ${OUT}/${NAME}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/${NAME}.zip --format=zip Risistor
    WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)

# The installer's lists of what it installs and of what its uninstaller removes: every file, then
# every folder, the deepest first, each removed only once empty.
file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
list(SORT files)
set(install_lines)
set(uninstall_lines)
set(folders)
set(out_path none)
foreach(file ${files})
    get_filename_component(dir ${file} DIRECTORY)
    string(REPLACE "/" "\\" file_windows "${file}")
    string(REPLACE "/" "\\" dir_windows "${dir}")
    if(NOT dir STREQUAL out_path)
        set(out_path "${dir}")
        if(dir)
            string(APPEND install_lines "SetOutPath \"$INSTDIR\\${dir_windows}\"\n")
        else()
            string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
        endif()
    endif()
    string(APPEND install_lines "File \"${folder}/${file}\"\n")
    string(APPEND uninstall_lines "Delete \"$INSTDIR\\${file_windows}\"\n")
    while(dir)
        string(REPLACE "/" "\\" dir_windows "${dir}")
        list(APPEND folders ${dir_windows})
        get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(dir ${folders})
    string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${dir}\"\n")
endforeach()
file(WRITE ${stage}/install-files.nsh "${install_lines}SetOutPath \"$INSTDIR\"\n")
file(WRITE ${stage}/uninstall-files.nsh "${uninstall_lines}")

# The size Add/Remove Programs shows, in KiB.
set(size 0)
foreach(file ${files})
    file(SIZE ${folder}/${file} bytes)
    math(EXPR size "${size} + (${bytes} + 1023) / 1024")
endforeach()

string(REGEX MATCH "^[0-9]+\\.[0-9]+\\.[0-9]+" numeric_version "${VERSION}")
execute_process(COMMAND ${MAKENSIS} -V2 -NOCD
        -DVERSION=${VERSION} -DNUMERIC_VERSION=${numeric_version}.0 -DSIZE_KB=${size}
        -DINSTALL_FILES=${stage}/install-files.nsh -DUNINSTALL_FILES=${stage}/uninstall-files.nsh
        -DLICENCE=${folder}/LICENSES/GPL-3.0-or-later.txt
        -DOUTFILE=${OUT}/${NAME}-setup.exe ${NSI}
    COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Built ${OUT}/${NAME}.zip and ${OUT}/${NAME}-setup.exe")
