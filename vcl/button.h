// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/wincontrol.h"

// A standard push button. It takes part in tabbing; while it has the focus, Enter or Space
// presses it.
class TButton : public TWinControl
{
public:
    explicit TButton(TComponent *AOwner);

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    // Presses the button, as a click does.
    void Click();

    TNotifyEvent OnClick;

protected:
    void CaptionChanged() override;
    void FontChanged() override;
    void Loaded() override;

private:
    void ApplyFont();
};
