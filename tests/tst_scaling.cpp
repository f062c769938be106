// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at the scale the environment gives (QT_SCALE_FACTOR): a click at any device pixel
// reaches exactly the swatch that is drawn at that pixel, or nothing where none is.

#include "app.h"

#include "calculator/form1.h"

#include <QScrollArea>
#include <QtTest>

#include <map>
#include <string>
#include <vector>

namespace {

// A colour no window part has, one per swatch and per fill or outline.
TColor ProbeColour(int index, bool outline)
{
    return RGBColor(1 + index, outline ? 7 : 3, 5);
}

} // namespace

class TestScaling : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TApplication> app;
    std::unique_ptr<TForm1> form;
    QWindow *window = nullptr;
    qreal scale = 1;
    std::vector<TShape *> swatches;
    std::map<QRgb, std::string> owners;  // probe colour -> swatch name
    std::string hit;
    int time = 0;

    // Sends a press and a release at a device pixel, as the window system reports it.
    void ClickAtDevicePixel(int x, int y)
    {
        const QPointF local(x / scale, y / scale);
        const QPointF global = window->mapToGlobal(local);
        time += 1000;  // never a double click
        qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, time);
        qt_handleMouseEvent(window, local, global, {}, Qt::LeftButton, QEvent::MouseButtonRelease, {}, time + 10);
    }

    // What is drawn at a device pixel: a swatch's name, or "" for none.
    std::string DrawnAt(const QImage &picture, int x, int y) const
    {
        const auto owner = owners.find(picture.pixel(x, y) & 0xFFFFFF);
        return owner == owners.end() ? std::string() : owner->second;
    }

    // Clicks every device pixel of a line and compares each hit with the picture.
    void CheckLine(const QImage &picture, QPoint from, QPoint step, int count)
    {
        for (int i = 0; i < count; ++i) {
            const QPoint p = from + i * step;
            const std::string drawn = DrawnAt(picture, p.x(), p.y());
            hit.clear();
            ClickAtDevicePixel(p.x(), p.y());
            if (hit != drawn)
                QFAIL(qPrintable(QString("device pixel %1,%2 shows '%3' but the click reached '%4'")
                                     .arg(p.x()).arg(p.y()).arg(QString::fromStdString(drawn), QString::fromStdString(hit))));
        }
    }

private slots:
    void initTestCase()
    {
        app = StartApplication();
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        window = form->Window()->windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        scale = window->devicePixelRatio();
        QVERIFY2(scale == qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble(), "the scale asked for is not in force");

        // Every swatch painted in colours of its own, and its clicks recorded by name.
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto *swatch = dynamic_cast<TShape *>(form->Components(i))) {
                const int index = int(swatches.size());
                swatch->Brush()->SetColor(ProbeColour(index, false));
                swatch->Pen()->SetColor(ProbeColour(index, true));
                owners[qRgb(1 + index, 3, 5) & 0xFFFFFF] = swatch->Name();
                owners[qRgb(1 + index, 7, 5) & 0xFFFFFF] = swatch->Name();
                swatch->OnMouseUp = [this](TObject *sender, TMouseButton, TShiftState, int, int) {
                    hit = static_cast<TComponent *>(sender)->Name();
                };
                swatches.push_back(swatch);
            }
        QCOMPARE(int(swatches.size()), 44);
    }
    void cleanupTestCase()
    {
        form.reset();
        app.reset();
    }

    void everyDevicePixelReachesWhatIsDrawnThere_data();
    void everyDevicePixelReachesWhatIsDrawnThere();
};

void TestScaling::everyDevicePixelReachesWhatIsDrawnThere_data()
{
    QTest::addColumn<int>("left");    // logical column of the swatches' left edge
    QTest::addColumn<int>("top");     // logical rows the column spans
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("width");

    QTest::newRow("first digit column") << 64 << 224 << 547 << 65;
    QTest::newRow("multiplier column") << 320 << 160 << 483 << 65;
    QTest::newRow("tolerance column, with its empty row") << 396 << 160 << 321 << 65;
}

void TestScaling::everyDevicePixelReachesWhatIsDrawnThere()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, width);

    const QImage picture = form->Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.width(), qRound(form->Window()->width() * scale));
    auto device = [this](int logical) { return int(std::floor(logical * scale)); };

    // Down the column, clear of the captions: every device row from above it to below it.
    const int firstRow = device(top - 2), lastRow = device(bottom + 3);
    for (int x : {device(left) + 3, device(left + 3)})
        CheckLine(picture, QPoint(x, firstRow), QPoint(0, 1), lastRow - firstRow);
    // Across the column at a few rows: every device column from left of it to right of it.
    const int firstColumn = device(left - 2), lastColumn = device(left + width + 2);
    for (int y : {device(top), device(top + 1), device(top + 17), device(top + 33), device(top + 34)})
        CheckLine(picture, QPoint(firstColumn, y), QPoint(1, 0), lastColumn - firstColumn);
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
