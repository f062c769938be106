# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a Windows program, included where it is built (calculator/): a window program,
# which opens no console, with its icon in every size of data/icons, its version and its
# manifest in its resources (data/windows/risistor.rc.in and .manifest.in).
set_target_properties(risistor PROPERTIES WIN32_EXECUTABLE ON)

build_tool(make-ico make_ico make_ico_target)
set(ico_images)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND ico_images ${PROJECT_SOURCE_DIR}/data/icons/org.risistor.Calculator-${size}.png)
endforeach()
set(ico ${CMAKE_CURRENT_BINARY_DIR}/risistor.ico)
add_custom_command(
    OUTPUT ${ico}
    COMMAND ${make_ico} ${ico} ${ico_images}
    DEPENDS ${make_ico_target} ${ico_images}
    COMMENT "Building the program's Windows icon")

set(rc ${CMAKE_CURRENT_BINARY_DIR}/risistor.rc)
set(RISISTOR_ICO ${ico})
set(RISISTOR_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/risistor.manifest)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/risistor.manifest.in ${RISISTOR_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/risistor.rc.in ${rc} @ONLY)
set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${ico};${RISISTOR_MANIFEST}")
target_sources(risistor PRIVATE ${rc})
