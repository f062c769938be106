// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/brush.h"

#include "vcl/classinfo.h"

// Gives the brush its run-time class, which publishes nothing beyond its parent's, and leaves
// assignment to AssignSettings.
const TClass &TBrush::StaticClass()
{
    static const TClass cls = TClass("TBrush", &TGraphicsObject::StaticClass());
    return cls;
}

void TBrush::Assign(const TPersistent &Source)
{
    AssignSettings<TBrush>(Source);
}
