#pragma once

#include "vcl/control.h"

class QPainter;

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

protected:
    // Paints the control with the painter's origin at its top-left corner, clipped to its box.
    virtual void Paint(QPainter &painter) = 0;
    void BoundsChanged(const TRect &oldBounds) override;

private:
    friend class TWinControl;
};
