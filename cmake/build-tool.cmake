# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# build_tool(NAME COMMAND-VARIABLE DEPENDS-VARIABLE): a program the build runs, from
# cmake/NAME.cpp. Built here, or, in a cross build, the one built for the machine that builds
# (cmake/host-tools.cmake). Sets the command to run it by and what a rule running it depends on.
function(build_tool name command_variable depends_variable)
    if(CMAKE_CROSSCOMPILING)
        set(${command_variable} ${host_tools_dir}/${name} PARENT_SCOPE)
        set(${depends_variable} host-tools PARENT_SCOPE)
    else()
        add_executable(${name} ${PROJECT_SOURCE_DIR}/cmake/${name}.cpp)
        target_link_libraries(${name} PRIVATE Qt6::Gui)
        set(${command_variable} ${name} PARENT_SCOPE)
        set(${depends_variable} ${name} PARENT_SCOPE)
    endif()
endfunction()
