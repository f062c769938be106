// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/color.h"
#include "vcl/object.h"
#include "vcl/types.h"

#include <functional>

// What fonts, pens and brushes share: a colour, a change notification, one way to set a setting,
// and one rule for copying another of their kind. Each notifies only when something really
// changed, so that an unchanged setting repaints nothing.
class TGraphicsObject : public TPersistent
{
public:
    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { SetSetting(FColor, value); }

    // Called after any setting changed.
    std::function<void()> OnChange;

protected:
    explicit TGraphicsObject(TColor color) : FColor(color) {}

    void Changed();

    template <typename T>
    void SetSetting(T &setting, const T &value)
    {
        if (StoreChanged(setting, value))
            Changed();
    }

    // Copies the colour and the given settings from Source, which must be a Self, and notifies
    // once when any of them differed.
    template <typename Self, typename... Settings>
    void AssignSettings(const TPersistent &Source, Settings Self::*...settings)
    {
        const auto *other = dynamic_cast<const Self *>(&Source);
        if (!other)
            return TPersistent::Assign(Source);
        auto &self = static_cast<Self &>(*this);
        const TColor color = other->Color();
        if (FColor == color && ((self.*settings == other->*settings) && ...))
            return;
        FColor = color;
        ((self.*settings = other->*settings), ...);
        Changed();
    }

private:
    TColor FColor;
};
