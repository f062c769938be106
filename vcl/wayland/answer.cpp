// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/wayland/answer.h"

#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

// Where the module lies from the program's own folder, as installed and in the build tree.
std::string ModulePath()
{
    std::string program(4096, '\0');
    const ssize_t size = readlink("/proc/self/exe", program.data(), program.size());
    if (size <= 0 || std::size_t(size) >= program.size())
        return {};
    program.resize(std::size_t(size));
    return program.substr(0, program.rfind('/') + 1) + RISISTOR_WAYLAND_PROBE;
}

} // namespace

std::optional<TWaylandAnswer> WaylandCompositorAnswer(int answerMs, int frameMs, unsigned maxGlobals,
                                                      TWaylandProtocolError &error)
{
    const std::string path = ModulePath();
    // Never closed: libwayland, which it loads, stays for Qt's own connection.
    void *module = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto ask = module ? reinterpret_cast<TAskWaylandCompositor>(dlsym(module, ASK_WAYLAND_COMPOSITOR)) : nullptr;
    if (!ask)
        return std::nullopt;
    return ask(answerMs, frameMs, maxGlobals, &error);
}
