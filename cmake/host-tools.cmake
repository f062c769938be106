# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# In a cross build, the programs the build runs (cmake/host-tools/) are built for the machine that
# builds, with its own compiler and Qt, as a project of their own: the target host-tools, whose
# programs lie in host_tools_dir (build_tool in cmake/build-tool.cmake names them).
include(ExternalProject)
set(host_tools_dir ${PROJECT_BINARY_DIR}/host-tools)
ExternalProject_Add(host-tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/host-tools
    BINARY_DIR ${host_tools_dir}
    # Nothing of the cross build's: the machine's own compiler, and Qt from its usual place.
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE= -DCMAKE_PREFIX_PATH=
    INSTALL_COMMAND ""
    # Its own build knows when a source changed.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_tools_dir}/embed-pixels ${host_tools_dir}/make-ico)
