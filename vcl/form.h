// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/wincontrol.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QObject;
class QScrollArea;

// A key pressed in a form's window: Enter, Escape and Backspace by name, any other key by the
// text it types (empty for one that types none).
enum TKeyKind { kkText, kkEnter, kkEscape, kkBackspace };
struct TKey
{
    TKeyKind Kind;
    std::string Text;
};
// Returns whether the handler took the key, which then goes no further.
using TKeyPreviewEvent = std::function<bool(TObject *Sender, const TKey &Key)>;

// A top-level window. Left, Top, Width and Height are its outer position and size, frame and
// title bar included as far as the platform tells them; its controls lie in a client area that
// never moves or stretches them, and scroll bars appear when the window is smaller than they need.
class TForm : public TWinControl
{
public:
    explicit TForm(TComponent *AOwner);
    ~TForm() override;

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    void Show();
    void Close();
    // Has the next form made show its window as soon as the layout has given its place and size,
    // before its controls are built: the window system maps it, and a window manager frames it,
    // while they are, and it is painted once, when all are built. For the main form, which the
    // application shows.
    static void ShowNextWhenPlaced();

    // What the stored layout was made for: the screen density and the window font's line height.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }

    // Scales the window, its font and every control in it by M / D.
    void ScaleBy(int M, int D);

    void ControlBoundsChanged(TControl *control) override;

    QScrollArea *Window() const { return FWindow.get(); }

    // Fits a control made after the stored layout was read, placed in the layout's coordinates,
    // as the layout's own controls were fitted to this machine.
    void FitToLayout(TControl &control) const;

    // The platform's copy key sequence (Ctrl+C) pressed in the window.
    TNotifyEvent OnCopy;
    // Every key pressed in the window, before the control with the focus sees it.
    TKeyPreviewEvent OnKeyPreview;
    // Every mouse button pressed in the window, before the control under the pointer sees it.
    TNotifyEvent OnMousePreview;
    // The window stopped being the active one.
    TNotifyEvent OnDeactivate;

protected:
    // Builds the form from its stored layout, then fits it to the font this machine has.
    void ReadLayout(std::string_view layout);

    void BoundsChanged(const TRect &oldBounds) override;
    void CaptionChanged() override;
    void VisibleChanged() override {}

private:
    void ApplyOuterGeometry();
    friend class TFormInputPreview;
    void UpdateScrollRange();

    std::unique_ptr<QScrollArea> FWindow;
    std::unique_ptr<QObject> FInputPreview;
    int FPixelsPerInch = 96;
    int FTextHeight = 0;
    // What ReadLayout scaled the layout's coordinates by: M / D.
    int FLayoutScaleM = 1;
    int FLayoutScaleD = 1;
};
