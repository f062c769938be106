// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/wayland/probe.h"

#include <optional>

// The compositor's answer, asked through the probe module installed with the program; nothing
// when the module or libwayland-client cannot be loaded, and Qt then meets the compositor
// unasked, as a bare Qt program does. Where the answer is waProtocolError, `error` says which.
std::optional<TWaylandAnswer> WaylandCompositorAnswer(int answerMs, int frameMs, unsigned maxGlobals,
                                                      TWaylandProtocolError &error);
