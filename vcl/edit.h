// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/wincontrol.h"

#include <string>

class QLineEdit;

// A one-line text in its Font, in a box that shows it can be edited. It never takes the focus:
// its owner edits its Text. Assistive technology sees an editable text.
class TEdit : public TWinControl
{
public:
    explicit TEdit(TComponent *AOwner);

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    std::string Text() const;
    void SetText(const std::string &value);

    // What assistive technology calls the entry, which has no caption of its own.
    void SetAccessibleLabel(const std::string &name);

protected:
    void FontChanged() override;

private:
    QLineEdit *LineEdit() const;
};
