// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/private/startline.h"

#include "vcl/private/heldoutput.h"

#include <cstdio>
#if defined(_WIN32)
#include <QString>

#include <cstdlib>
#include <windows.h>
#else
#include <unistd.h>
#endif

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
#if defined(_WIN32)
    // Started from its menu entry, a Windows program has no stderr that anyone reads. Windows'
    // own box, since Qt may be what could not start.
    const std::wstring title = QString::fromStdString(programName).toStdWString();
    const std::wstring text = QString::fromStdString(cause).toStdWString();
    MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
#endif
    _exit(1);
}

std::string Quoted(const QByteArray &text)
{
    return "\"" + text.toStdString() + "\"";
}
