// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <string>

// The program's own lines as it starts, on stderr: "risistor: ...". The name is set once, by
// the toolkit's start.
void SetStartLineName(const std::string &name);
void Say(const std::string &text);

// Says why the start failed, in one line, and ends the process with status 1 at once: not by
// exit(), since it may run inside the toolkit's fatal error, with its start half done.
[[noreturn]] void FailToStart(const std::string &cause);

// A value as a line names it: "\"wayland-0\"".
std::string Quoted(const QByteArray &text);
