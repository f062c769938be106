// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/graphicsobject.h"

#include "vcl/classinfo.h"

// Publishes the shared colour as a property and hands a reported change on to OnChange, when one
// is set.
const TClass &TGraphicsObject::StaticClass()
{
    static const TClass cls =
        TClass("TGraphicsObject", &TPersistent::StaticClass()).Property("Color", &TGraphicsObject::Color, &TGraphicsObject::SetColor);
    return cls;
}

void TGraphicsObject::Changed()
{
    if (OnChange)
        OnChange();
}
