// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The layer's controls as Qt's accessibility sees them: windowed controls list their
// non-windowed children, which get interfaces of their own. Private to the layer.

// Makes Qt ask the layer for the interfaces of its windowed controls, and the controls tell
// assistive technology of their changes; once is enough.
void InstallAccessibility();
