// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/pen.h"

#include "vcl/classinfo.h"

#include <algorithm>

// Publishes a pen's style and width, and sets both through the base class, which notifies only on
// a real difference.
const TClass &TPen::StaticClass()
{
    static const TClass cls = TClass("TPen", &TGraphicsObject::StaticClass())
                                  .Property("Style", &TPen::Style, &TPen::SetStyle)
                                  .Property("Width", &TPen::Width, &TPen::SetWidth);
    return cls;
}

void TPen::Assign(const TPersistent &Source)
{
    AssignSettings(Source, &TPen::FStyle, &TPen::FWidth);
}

void TPen::SetStyle(TPenStyle value)
{
    SetSetting(FStyle, value);
}

void TPen::SetWidth(int value)
{
    // Clamped before the comparison, so -3 on a width of 0 notifies nobody.
    SetSetting(FWidth, std::max(value, 0));
}
