#pragma once

#include "vcl/wincontrol.h"

#include <memory>
#include <string_view>

class QScrollArea;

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

    // What the stored layout was made for: the screen density and the window font's line height.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }

    // Scales the window, its font and every control in it by M / D.
    void ScaleBy(int M, int D);

    void ControlBoundsChanged(TControl *control) override;

    QScrollArea *Window() const { return FWindow.get(); }

    // The platform's copy key sequence (Ctrl+C) pressed in the window.
    TNotifyEvent OnCopy;

protected:
    // Builds the form from its stored layout, then fits it to the font this machine has.
    void ReadLayout(std::string_view layout);

    void BoundsChanged(const TRect &oldBounds) override;
    void CaptionChanged() override;
    void VisibleChanged() override {}

private:
    void ApplyOuterGeometry();
    void UpdateScrollRange();

    std::unique_ptr<QScrollArea> FWindow;
    int FPixelsPerInch = 96;
    int FTextHeight = 0;
};
