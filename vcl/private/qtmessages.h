// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt's messages while it starts, read as Qt 6.4 words them. They are held back from the start
// (HoldQtMessages), from whichever thread logs them: when Qt fails, they are replaced by one
// line naming the cause for each platform it tried, and the program ends; when it starts,
// PassOnQtMessages says in one line why it fell back from a platform, if it did, and passes the
// rest on as they came; but once the X connection broke, only Qt's line that says so.
void HoldQtMessages();
void PassOnQtMessages();
