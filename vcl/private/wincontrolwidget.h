// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class TWinControl;

// The Qt widget behind a TWinControl that paints itself: it hands painting and mouse input to
// its control. Private to the layer.
class TWinControlWidget : public QWidget
{
public:
    explicit TWinControlWidget(TWinControl *control);

    TWinControl *Control() const { return FControl; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TWinControl *FControl;
};
