// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of what any program on this toolkit costs: a Qt Widgets window of the calculator's
// size and place, holding one label.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Result:"));
    label.setWindowTitle(QStringLiteral("Floor"));
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setGeometry(292, 204, 532, 611);
    label.show();
    return QApplication::exec();
}
