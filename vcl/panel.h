// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/wincontrol.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

template <>
struct TEnumIdents<TPanelBevel>
{
    static constexpr std::array<TIdentMapEntry<TPanelBevel>, 4> map{{{bvNone, "bvNone"}, {bvLowered, "bvLowered"}, {bvRaised, "bvRaised"}, {bvSpace, "bvSpace"}}};
};

// A windowed box filled with its Color, with its caption centred on it and a one-pixel edge
// that BevelOuter makes raised (the default), lowered or none.
class TPanel : public TWinControl
{
public:
    explicit TPanel(TComponent *AOwner);

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }

    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel value);

protected:
    void PaintWindow(QPainter &painter) override;

private:
    TPanelBevel FBevelOuter = bvRaised;
};
