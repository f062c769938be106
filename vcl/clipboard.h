// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Puts a text on the system clipboard.
void SetClipboardText(const std::string &text);
