// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/color.h"
#include "vcl/graphicsobject.h"

enum TPenStyle { psSolid, psClear };

template <>
struct TEnumIdents<TPenStyle>
{
    static constexpr std::array<TIdentMapEntry<TPenStyle>, 2> map{{{psSolid, "psSolid"}, {psClear, "psClear"}}};
};

// How a shape outlines its figure: a solid black line one pixel wide until told otherwise.
class TPen : public TGraphicsObject
{
public:
    TPen() : TGraphicsObject(clBlack) {}

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }
    void Assign(const TPersistent &Source) override;

    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value);
    int Width() const { return FWidth; }
    void SetWidth(int value);

private:
    TPenStyle FStyle = psSolid;
    int FWidth = 1;
};
