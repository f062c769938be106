// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/wincontrol.h"

#include "vcl/classinfo.h"
#include "vcl/private/qtbridge.h"
#include "vcl/private/wincontrolwidget.h"

#include <QPainter>

#include <algorithm>

// Ties a control to a Qt widget and keeps the two in step: changes of parent, bounds, visibility
// and focus policy are passed on to the widget, while its paint and mouse events come back through
// PaintHandler, WindowMouseDown and WindowMouseUp. FControls holds the children without owning
// them, and its order is the stacking order: painting runs forwards through it and hit testing
// backwards. Children painted by their parent get their drawing and mouse input from here; the
// others are passed over.
TWinControl::TWinControl(TComponent *AOwner) : TWinControl(AOwner, nullptr)
{
}

TWinControl::TWinControl(TComponent *AOwner, QWidget *handle)
    : TControl(AOwner), FHandle(handle ? handle : new TWinControlWidget(this))
{
    // Matches FTabStop's initial false; SetTabStop changes both together.
    FHandle->setFocusPolicy(Qt::NoFocus);
}

TWinControl::~TWinControl()
{
    // Owned components go first, while this window still exists to be repainted; children
    // owned elsewhere are only let go.
    DestroyComponents();
    // Ends only because SetParent(nullptr) takes the child off FControls. It also frees a windowed
    // child's widget from this one, which would otherwise delete it along with itself.
    while (!FControls.empty())
        FControls.back()->SetParent(nullptr);
    SetParent(nullptr);
    delete FHandle;
}

const TClass &TWinControl::StaticClass()
{
    static const TClass cls =
        TClass("TWinControl", &TControl::StaticClass())
            .Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
            .Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder);
    return cls;
}

void TWinControl::SetParent(TWinControl *AParent)
{
    if (AParent == Parent())
        return;
    // Qt's setParent hides the widget and moves it to (0, 0), so geometry and visibility are set
    // again afterwards. Without a parent it stays hidden, or it would show as a window of its own.
    FHandle->setParent(AParent ? AParent->Handle() : nullptr);
    TControl::SetParent(AParent);
    FHandle->setGeometry(ToQRect(BoundsRect()));
    if (AParent)
        FHandle->setVisible(Visible());
}

void TWinControl::Invalidate()
{
    FHandle->update();
}

void TWinControl::InvalidateRect(const TRect &rect)
{
    FHandle->update(ToQRect(rect));
}

TControl *TWinControl::ControlAtPos(TPoint p) const
{
    // Backwards, because the child painted last lies on top.
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl *control = *it;
        if (control->Visible() && control->PaintedByParent() && control->BoundsRect().Contains(p))
            return control;
    }
    return nullptr;
}

void TWinControl::WindowMouseDown(TMouseButton Button, TShiftState Shift, TPoint p)
{
    TControl *target = ControlAtPos(p);
    // A left press anywhere starts a capture; over no child it captures nothing, so its
    // release sets nothing either.
    if (Button == mbLeft)
        FCaptureControl = target;
    // The child gets its own coordinates: a press at X 25 on a child whose Left is 10 arrives as
    // 15.
    if (target)
        target->MouseDown(Button, Shift, p.X - target->Left(), p.Y - target->Top());
}

void TWinControl::WindowMouseUp(TMouseButton Button, TShiftState Shift, TPoint p)
{
    // While a left press holds the capture, every release reaches the captured child.
    TControl *target = FCaptureControl ? FCaptureControl : (Button == mbLeft ? nullptr : ControlAtPos(p));
    // Cleared before the child is called, so its handler already sees the capture ended. A right
    // or middle release leaves the capture alone.
    if (Button == mbLeft)
        FCaptureControl = nullptr;
    if (target)
        target->MouseUp(Button, Shift, p.X - target->Left(), p.Y - target->Top());
}

void TWinControl::SetFocus()
{
    FHandle->setFocus();
}

bool TWinControl::Focused() const
{
    return FHandle->hasFocus();
}

void TWinControl::SetTabStop(bool value)
{
    FTabStop = value;
    FHandle->setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
}

void TWinControl::ChangeScale(int M, int D)
{
    TControl::ChangeScale(M, D);
    for (TControl *control : FControls)
        control->ChangeScale(M, D);
}

void TWinControl::PaintWindow(QPainter &painter)
{
    // Fills the whole widget, as TWinControlWidget tells Qt that its paints are opaque; an
    // override must leave no gaps either.
    painter.fillRect(FHandle->rect(), ColorToQColor(Color()));
}

void TWinControl::PaintCaption(QPainter &painter)
{
    if (Caption().empty() || CaptionCovered())
        return;
    painter.setFont(FontToQFont(*Font()));
    painter.setPen(ColorToQColor(Font()->Color()));
    painter.drawText(FHandle->rect(), Qt::AlignCenter, ToQString(Caption()));
}

bool TWinControl::CaptionCovered() const
{
    // The caption's line, centred, with half a line to each side for glyphs that reach past
    // their advance.
    const QSize extent = TextExtent(*Font(), ToQString(Caption()));
    const int margin = extent.height() / 2;
    const int width = extent.width() + 2 * margin;
    // Rounded outwards: in a 200 by 50 control a text of 61 by 15 has margin 7 and width 75, which
    // gives 62 to 138 across and 17 to 33 down.
    const TRect line{(Width() - width) / 2, (Height() - extent.height()) / 2, (Width() + width + 1) / 2,
                     (Height() + extent.height() + 1) / 2};
    // One child has to cover the whole line; two that cover half each do not count.
    return std::any_of(FControls.begin(), FControls.end(), [&line](const TControl *control) {
        return control->PaintedByParent() && control->Visible() && control->Opaque() && control->BoundsRect().Contains(line);
    });
}

void TWinControl::BoundsChanged(const TRect &)
{
    FHandle->setGeometry(ToQRect(BoundsRect()));
    if (Parent())
        Parent()->ControlBoundsChanged(this);
}

void TWinControl::VisibleChanged()
{
    // Without a parent the widget is left alone; SetParent applies Visible on joining one.
    if (Parent())
        FHandle->setVisible(Visible());
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    for (TControl *control : FControls)
        control->AdoptParentFont();
}

void TWinControl::InsertControl(TControl *control)
{
    FControls.push_back(control);
}

void TWinControl::RemoveControl(TControl *control)
{
    // The capture must go with the child, or the next release would be sent to a control that may
    // no longer exist.
    std::erase(FControls, control);
    if (FCaptureControl == control)
        FCaptureControl = nullptr;
}

void TWinControl::PaintHandler(QPainter &painter, const QRect &dirty)
{
    PaintWindow(painter);
    for (TControl *control : FControls) {
        if (!control->PaintedByParent() || !control->Visible())
            continue;
        const QRect box = ToQRect(control->BoundsRect());
        if (!box.intersects(dirty))
            continue;
        painter.save();
        // The clip is set before the translation because box is in this control's coordinates.
        // After it the child paints from (0, 0), and restore undoes both, along with any pen or
        // font the child set.
        painter.setClipRect(box);
        painter.translate(box.topLeft());
        control->Paint(painter);
        painter.restore();
    }
}
