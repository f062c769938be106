// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/control.h"

#include "vcl/classinfo.h"
#include "vcl/private/accessibilityhook.h"
#include "vcl/sysutils.h"
#include "vcl/wincontrol.h"

// Keeps the box, colour, caption and font that controls share. Setters store a new value first and
// then call a virtual such as BoundsChanged or VisibleChanged, or Invalidate, so that overrides
// see the new state. Font changes come back through the font's OnChange, where a flag tells a font
// adopted from the parent from one set on the control. Accessibility news leaves through
// AccessibilityHook, whose entries may be empty.
TAccessibilityHook AccessibilityHook;

TControl::TControl(TComponent *AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>())
{
    FFont->OnChange = [this] { OnFontChange(); };
}

TControl::~TControl()
{
    // The derived parts are already destroyed here, so virtual calls on this pointer no longer
    // reach their overrides.
    if (AccessibilityHook.Gone)
        AccessibilityHook.Gone(this);
    // Descendants leave their parent in their own destructors, where repainting still works;
    // this only makes sure the parent never keeps a pointer to a dead control.
    if (FParent)
        FParent->RemoveControl(this);
}

// What the window system's coordinates can hold; a box inside it keeps Left + Width and every
// scaled value well inside an int.
constexpr int maxCoordinate = 32767;

// The ranges bind only values written by name through the property; direct calls to SetLeft or
// SetBounds are not held to them.
const TClass &TControl::StaticClass()
{
    static const TClass cls = TClass("TControl", &TComponent::StaticClass())
                                  .RangeProperty("Left", &TControl::Left, &TControl::SetLeft, -maxCoordinate, maxCoordinate)
                                  .RangeProperty("Top", &TControl::Top, &TControl::SetTop, -maxCoordinate, maxCoordinate)
                                  .RangeProperty("Width", &TControl::Width, &TControl::SetWidth, 0, maxCoordinate)
                                  .RangeProperty("Height", &TControl::Height, &TControl::SetHeight, 0, maxCoordinate)
                                  .Property("Visible", &TControl::Visible, &TControl::SetVisible)
                                  .Property("Color", &TControl::Color, &TControl::SetColor)
                                  .Property("Caption", &TControl::Caption, &TControl::SetCaption)
                                  .ObjectProperty("Font", &TControl::Font)
                                  .Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
                                  .EventProperty("OnMouseDown", &TControl::OnMouseDown)
                                  .EventProperty("OnMouseUp", &TControl::OnMouseUp);
    return cls;
}

void TControl::SetParent(TWinControl *AParent)
{
    if (AParent == FParent)
        return;
    if (FParent) {
        // Marks the old place while FParent still names the old parent; the later call marks the
        // new one.
        Invalidate();
        FParent->RemoveControl(this);
    }
    FParent = AParent;
    if (FParent) {
        FParent->InsertControl(this);
        // Needs FParent already set, since the font is copied from it.
        AdoptParentFont();
        Invalidate();
    }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Clamping comes before the comparison, so a width of -5 on a control already 0 wide counts as
    // no change.
    if (AWidth < 0)
        AWidth = 0;
    if (AHeight < 0)
        AHeight = 0;
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    const TRect old = BoundsRect();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    BoundsChanged(old);
}

void TControl::BoundsChanged(const TRect &)
{
}

void TControl::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    FVisible = value;
    VisibleChanged();
}

void TControl::SetColor(TColor value)
{
    if (value == FColor)
        return;
    FColor = value;
    Invalidate();
}

void TControl::SetCaption(const std::string &value)
{
    if (StoreChanged(FCaption, value)) {
        CaptionChanged();
        AccessibleChanged();
    }
}

void TControl::SetParentFont(bool value)
{
    // Stored first because AdoptParentFont checks it. False keeps the current font; true without a
    // parent takes effect once SetParent supplies one.
    FParentFont = value;
    AdoptParentFont();
}

void TControl::AdoptParentFont()
{
    if (!FParentFont || !FParent)
        return;
    // Assign can fire OnChange; without the flag, OnFontChange would take the copy for a font of
    // the control's own and clear FParentFont.
    FAdoptingParentFont = true;
    FFont->Assign(*FParent->Font());
    FAdoptingParentFont = false;
}

void TControl::OnFontChange()
{
    // A font set on the control itself ends its use of the parent's.
    if (!FAdoptingParentFont)
        FParentFont = false;
    FontChanged();
}

void TControl::FontChanged()
{
    Invalidate();
}

void TControl::ChangeScale(int M, int D)
{
    // Only the first scaling records the box, so LayoutBounds keeps the unscaled one however often
    // this runs.
    if (!FLayoutBounds)
        FLayoutBounds = BoundsRect();
    // With M / D = 3 / 2, a box at 10, 20 of 80 by 24 moves to 15, 30 and becomes 120 by 36.
    SetBounds(MulDiv(FLeft, M, D), MulDiv(FTop, M, D), MulDiv(FWidth, M, D), MulDiv(FHeight, M, D));
    // A parent's font is left alone: setting its height here would count as the control's own
    // change and end ParentFont.
    if (!FParentFont)
        FFont->SetHeight(MulDiv(FFont->Height(), M, D));
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

TAccessibleRole TControl::AccessibleRole() const
{
    return FAccessibleRole == arDefault ? DefaultAccessibleRole() : FAccessibleRole;
}

std::string TControl::AccessibleName() const
{
    return FAccessibleName ? FAccessibleName() : DefaultAccessibleName();
}

void TControl::AccessibleChanged()
{
    if (AccessibilityHook.Changed)
        AccessibilityHook.Changed(this);
}

void TControl::Announce(const std::string &message)
{
    if (AccessibilityHook.Announce)
        AccessibilityHook.Announce(this, message);
}

void TControl::AccessiblePress()
{
    // No MouseDown comes first. A control of 75 by 25 gets the release at 37, 12.
    MouseUp(mbLeft, 0, FWidth / 2, FHeight / 2);
}
