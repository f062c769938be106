// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/graphiccontrol.h"

#include "vcl/classinfo.h"
#include "vcl/wincontrol.h"

// Passes a windowless control's repaints and moves on to its parent, and skips them while it has
// none.
TGraphicControl::TGraphicControl(TComponent *AOwner) : TControl(AOwner)
{
}

TGraphicControl::~TGraphicControl()
{
    SetParent(nullptr);
}

const TClass &TGraphicControl::StaticClass()
{
    static const TClass cls("TGraphicControl", &TControl::StaticClass());
    return cls;
}

void TGraphicControl::Invalidate()
{
    if (Parent())
        Parent()->InvalidateRect(BoundsRect());
}

void TGraphicControl::BoundsChanged(const TRect &oldBounds)
{
    if (Parent()) {
        // The old box too, or the parent would keep showing the control where it no longer is.
        Parent()->InvalidateRect(oldBounds);
        Parent()->InvalidateRect(BoundsRect());
        Parent()->ControlBoundsChanged(this);
    }
}
