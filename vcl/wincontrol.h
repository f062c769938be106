// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/control.h"

#include <vector>

class QPainter;
class QRect;
class QWidget;

// A control with a Qt widget of its own. It paints its background in its Color, then its
// non-windowed children in creation order, and routes the mouse to them: the top-most child
// under the pointer takes a press, and a left press captures the mouse for that child until
// the button is released.
class TWinControl : public TControl
{
public:
    explicit TWinControl(TComponent *AOwner);
    ~TWinControl() override;

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    void SetParent(TWinControl *AParent) override;
    void Invalidate() override;
    void InvalidateRect(const TRect &rect);

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl *Controls(int index) const { return FControls.at(index); }

    // The top-most visible non-windowed child whose box holds p (client coordinates), if any.
    TControl *ControlAtPos(TPoint p) const;
    // The child that a left press captured, until the left button is released.
    TControl *CaptureControl() const { return FCaptureControl; }

    // Mouse input that reached this control's window, in client coordinates.
    void WindowMouseDown(TMouseButton Button, TShiftState Shift, TPoint p);
    void WindowMouseUp(TMouseButton Button, TShiftState Shift, TPoint p);

    // Gives the control the keyboard focus; whether it has it.
    void SetFocus();
    bool Focused() const;

    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    // Kept because stored layouts record it; nothing reads it, since a window's focus starts on
    // its first control that takes part in tabbing and these windows have one such control.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int value) { FTabOrder = value; }

    // Called by a child whose box changed.
    virtual void ControlBoundsChanged(TControl *) {}

    // Scales this control, then its children.
    void ChangeScale(int M, int D) override;

    QWidget *Handle() const { return FHandle; }

protected:
    // For descendants that are a Qt widget of another kind (a push button); the control takes
    // ownership of handle.
    TWinControl(TComponent *AOwner, QWidget *handle);

    // Paints what lies under the children; the default fills the client area with Color.
    virtual void PaintWindow(QPainter &painter);
    // Paints the caption centred, unless a child that paints its whole box covers it.
    void PaintCaption(QPainter &painter);

    void BoundsChanged(const TRect &oldBounds) override;
    void VisibleChanged() override;
    void FontChanged() override;

private:
    bool CaptionCovered() const;
    friend class TControl;
    friend class TWinControlWidget;

    void InsertControl(TControl *control);
    void RemoveControl(TControl *control);
    void PaintHandler(QPainter &painter, const QRect &dirty);

    std::vector<TControl *> FControls;  // in the order they joined
    QWidget *FHandle;
    TControl *FCaptureControl = nullptr;
    bool FTabStop = false;
    int FTabOrder = -1;
};
