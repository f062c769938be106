// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/color.h"
#include "vcl/component.h"
#include "vcl/font.h"
#include "vcl/types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPainter;
class TWinControl;

// What a control is to assistive technology: by default what its class makes it; hidden ones
// are left out of the accessible tree (a caption that is part of its swatch, say).
enum TAccessibleRole { arDefault, arHidden, arStaticText, arPushButton, arGraphic };

// A text worked out when it is asked for, so that it follows the control's state.
using TTextSource = std::function<std::string()>;

using TMouseEvent = std::function<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TNotifyEvent = std::function<void(TObject *Sender)>;

// Anything drawn inside a parent: a box in the parent's client coordinates, a colour, a caption
// and a font (the parent's, until the control is given one of its own).
//
// TControl, TWinControl (wincontrol.h) and the widget behind a windowed control know each
// other: a control's parent is a windowed control, which holds its children, paints those
// without a window of their own (TGraphicControl) and routes the mouse to them. They are one
// concept, split over files for reading, and so stand in one knot of includes.
class TControl : public TComponent
{
public:
    explicit TControl(TComponent *AOwner);
    ~TControl() override;

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    TWinControl *Parent() const { return FParent; }
    virtual void SetParent(TWinControl *AParent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
    // The bounds in the stored layout's own coordinates: those it was scaled from (ChangeScale)
    // to fit the machine's line height, or the bounds as they are where it was not scaled. What
    // is placed by another control is placed from these, and fitted as the layout was.
    TRect LayoutBounds() const { return FLayoutBounds.value_or(BoundsRect()); }

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    const std::string &Caption() const { return FCaption; }
    void SetCaption(const std::string &value);

    TFont *Font() const { return FFont.get(); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);

    // Marks the control's box for repainting at the next paint.
    virtual void Invalidate() = 0;

    // Whether the parent paints the control and routes the mouse to it: so for a control
    // without a window of its own, which Paint paints.
    virtual bool PaintedByParent() const { return false; }
    // Whether Paint covers every pixel of the box, so that what lies beneath it is not painted.
    virtual bool Opaque() const { return false; }

    // Scales position, size and (unless it is the parent's) font by M / D, as a layout made for
    // another screen or font is fitted.
    virtual void ChangeScale(int M, int D);

    // Mouse input that the parent routes to the control, in the control's own coordinates.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    // How assistive technology and tooltips present the control. Without a name of its own
    // a control is named by its class's default (a label by its caption).
    TAccessibleRole AccessibleRole() const;
    void SetAccessibleRole(TAccessibleRole value) { FAccessibleRole = value; }
    std::string AccessibleName() const;
    void SetAccessibleName(TTextSource value) { FAccessibleName = std::move(value); }
    std::string AccessibleDescription() const { return FAccessibleDescription ? FAccessibleDescription() : std::string(); }
    void SetAccessibleDescription(TTextSource value) { FAccessibleDescription = std::move(value); }
    // The tooltip shown when the pointer rests on the control; none when empty.
    std::string Hint() const { return FHint ? FHint() : std::string(); }
    void SetHint(TTextSource value) { FHint = std::move(value); }
    // Tells assistive technology that the control's name or description may have changed.
    void AccessibleChanged();
    // Has assistive technology tell the user a message about the control at once (a result, a
    // confirmation), without moving the focus; nothing shows on the screen.
    void Announce(const std::string &message);
    // What assistive technology's "press" does: the release of a left click in the middle of the
    // control, as the mouse would give it.
    virtual void AccessiblePress();

protected:
    // Paints a control that its parent paints, with the painter's origin at its top-left corner
    // and clipped to its box; nothing for one with a window of its own.
    virtual void Paint(QPainter &) {}

    virtual TAccessibleRole DefaultAccessibleRole() const { return arDefault; }
    virtual std::string DefaultAccessibleName() const { return {}; }

    // Called after the box changed; the old box is given.
    virtual void BoundsChanged(const TRect &oldBounds);
    virtual void CaptionChanged() { Invalidate(); }
    virtual void FontChanged();
    virtual void VisibleChanged() { Invalidate(); }

    void AdoptParentFont();

private:
    friend class TWinControl;
    void OnFontChange();

    TWinControl *FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    std::optional<TRect> FLayoutBounds;
    bool FVisible = true;
    TColor FColor = clBtnFace;
    std::string FCaption;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FAdoptingParentFont = false;
    TAccessibleRole FAccessibleRole = arDefault;
    TTextSource FAccessibleName;
    TTextSource FAccessibleDescription;
    TTextSource FHint;
};
