// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/control.h"

// A control without a window of its own: its parent paints it, in creation order, and routes
// the mouse to it.
class TGraphicControl : public TControl
{
public:
    explicit TGraphicControl(TComponent *AOwner);
    ~TGraphicControl() override;

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    // Invalidates the control's box on its parent.
    void Invalidate() override;
    bool PaintedByParent() const override { return true; }

protected:
    void Paint(QPainter &painter) override = 0;
    void BoundsChanged(const TRect &oldBounds) override;
};
