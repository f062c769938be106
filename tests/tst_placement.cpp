// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window opens on the screen the environment gives: where its stored outer geometry
// fits the available area, exactly there; where it does not, moved the least distance onto the
// area, cut to it where larger, with scroll bars to reach the rest.

#include "app.h"

#include "calculator/form1.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void framedWithinTheScreen();
};

void TestPlacement::framedWithinTheScreen()
{
    const auto app = StartApplication();
    TForm1 form(nullptr);
    form.Show();
    QScrollArea *window = form.Window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect area = window->screen()->availableGeometry();
    const QRect stored(292, 204, 532, 611);
    QTRY_VERIFY2(area.contains(window->frameGeometry()),
                 qPrintable(QString("frame %1,%2 %3x%4 on an area of %5x%6")
                                .arg(window->frameGeometry().x()).arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width()).arg(window->frameGeometry().height())
                                .arg(area.width()).arg(area.height())));
    if (area.contains(stored)) {
        QCOMPARE(window->frameGeometry(), stored);
        return;
    }
    // Moved no further than it must, and cut only where the area is smaller.
    const QRect frame = window->frameGeometry();
    QCOMPARE(frame.width(), std::min(stored.width(), area.width()));
    QCOMPARE(frame.height(), std::min(stored.height(), area.height()));
    if (stored.width() <= area.width())
        QCOMPARE(frame.x(), std::clamp(stored.x(), area.left(), area.right() + 1 - stored.width()));
    else
        QCOMPARE(frame.x(), area.left());
    if (stored.height() <= area.height())
        QCOMPARE(frame.y(), std::clamp(stored.y(), area.top(), area.bottom() + 1 - stored.height()));
    else
        QCOMPARE(frame.y(), area.top());
    // What is cut off is reached by scrolling.
    if (stored.height() > area.height())
        QTRY_VERIFY(window->verticalScrollBar()->isVisible() && window->verticalScrollBar()->maximum() > 0);
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
