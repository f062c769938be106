// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/private/startline.h"

#include "vcl/private/heldoutput.h"

#include <cstdio>
#include <unistd.h>

namespace {

std::string programName;

} // namespace

void SetStartLineName(const std::string &name)
{
    programName = name;
}

void Say(const std::string &text)
{
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), text.c_str());
}

[[noreturn]] void FailToStart(const std::string &cause)
{
    HeldOutputStop();
    Say(cause);
    std::fflush(stderr);
    _exit(1);
}

std::string Quoted(const QByteArray &text)
{
    return "\"" + text.toStdString() + "\"";
}
