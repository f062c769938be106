// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/graphicsobject.h"

// How a shape fills its figure: solid white until told otherwise.
class TBrush : public TGraphicsObject
{
public:
    TBrush() : TGraphicsObject(clWhite) {}

    static const TClass &StaticClass();
    const TClass &ClassType() const override { return StaticClass(); }
    void Assign(const TPersistent &Source) override;
};
