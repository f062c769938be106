// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/panel.h"

#include "vcl/classinfo.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

// Paints a panel in layers, each over the last: what TWinControl draws, then the edge, then the
// caption.
TPanel::TPanel(TComponent *AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 185, 41);
}

const TClass &TPanel::StaticClass()
{
    static const TClass cls =
        TClass("TPanel", &TWinControl::StaticClass()).Property("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter);
    return cls;
}

void TPanel::SetBevelOuter(TPanelBevel value)
{
    if (value == FBevelOuter)
        return;
    FBevelOuter = value;
    Invalidate();
}

void TPanel::PaintWindow(QPainter &painter)
{
    TWinControl::PaintWindow(painter);
    // bvNone and bvSpace both go without an edge.
    if (FBevelOuter == bvRaised || FBevelOuter == bvLowered) {
        const QPalette palette = QGuiApplication::palette();
        const QColor lit = palette.color(QPalette::Light);
        const QColor shade = palette.color(QPalette::Dark);
        // Light from the top left makes the box stand out; swapping the two colours sinks it.
        const QColor topLeft = FBevelOuter == bvRaised ? lit : shade;
        const QColor bottomRight = FBevelOuter == bvRaised ? shade : lit;
        const int w = Width();
        const int h = Height();
        painter.fillRect(0, 0, w, 1, topLeft);
        painter.fillRect(0, 0, 1, h, topLeft);
        // Bottom and right come last and so take the shared corners: at 185 by 41, pixels (0, 40)
        // and (184, 0) get the bottomRight colour.
        painter.fillRect(0, h - 1, w, 1, bottomRight);
        painter.fillRect(w - 1, 0, 1, h, bottomRight);
    }
    PaintCaption(painter);
}
