// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long seeded random run of everything a person can do to the window: presses, moves and
// releases of every mouse button anywhere, double clicks, wheel turns, keys and resizes. After
// every event the bands show the colours of their codes, every Calculate shows the resistance
// of the current bands, and nothing prints a Qt warning. The seed is printed; set
// RISISTOR_SOAK_SEED to replay a run and RISISTOR_SOAK_EVENTS to change its length.

#include "app.h"
#include "bandcolours.h"
#include "exact.h"

#include "calculator/form1.h"

#include <QRandomGenerator>
#include <QScrollArea>
#include <QtTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void RecordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The test's own mouse driver warns of each event it sends outside the window; those are meant.
    if (message.contains("occurs outside target window"))
        return;
    // The headless platform cannot raise a popup or grab the keyboard for it (a scroll bar's menu);
    // a real display can.
    if (message.startsWith("This plugin does not support"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
    previousHandler(type, context, message);
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void randomInput();
};

void TestSoak::randomInput()
{
    const quint64 seed = qEnvironmentVariableIsSet("RISISTOR_SOAK_SEED") ? qgetenv("RISISTOR_SOAK_SEED").toULongLong() : 20261222;
    const int events = qEnvironmentVariableIsSet("RISISTOR_SOAK_EVENTS") ? qEnvironmentVariableIntValue("RISISTOR_SOAK_EVENTS") : 20000;
    qInfo("soak seed %llu, %d events (replay with RISISTOR_SOAK_SEED=%llu)", seed, events, seed);
    QRandomGenerator random(seed);

    const auto app = StartApplication();
    TForm1 *form = nullptr;
    app->CreateForm(form);
    form->Show();
    QWindow *window = form->Window()->windowHandle();
    QVERIFY(QTest::qWaitForWindowActive(window));
    previousHandler = qInstallMessageHandler(RecordWarnings);

    // A right click on a scroll bar opens its menu, which waits for the user: dismiss it as one would.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    dismiss.start(1);

    bool calculated = false;
    int calculations = 0;
    const TNotifyEvent calculate = form->Button1->OnClick;
    form->Button1->OnClick = [&](TObject *sender) {
        calculate(sender);
        calculated = true;
        ++calculations;
    };

    // Half the pointer's places are where the controls are, the rest anywhere near the window.
    std::vector<QPoint> targets;
    for (int i = 0; i < form->ControlCount(); ++i) {
        const TControl *c = form->Controls(i);
        targets.push_back({c->Left() + c->Width() / 2, c->Top() + c->Height() / 2});
        targets.push_back({c->Left(), c->Top()});
        targets.push_back({c->Left() + c->Width() - 1, c->Top() + c->Height() - 1});
        targets.push_back({c->Left() + c->Width(), c->Top() + c->Height()});
    }
    auto point = [&] {
        if (random.bounded(2))
            return form->Handle()->mapTo(form->Window(), targets[random.bounded(int(targets.size()))]);
        return QPoint(random.bounded(-60, 700), random.bounded(-60, 760));
    };
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
    const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape,
                            Qt::Key_A,   Qt::Key_3,       Qt::Key_Left,   Qt::Key_F4,    Qt::Key_Delete};
    std::set<Qt::MouseButton> held;
    QPoint pointer(10, 10);

    TRisistor &r = *form->Risistor1;
    std::set<int> codesSeen;
    for (int step = 0; step < events; ++step) {
        const int what = random.bounded(100);
        const QString replay = QString("seed %1, event %2").arg(seed).arg(step);
        if (what < 30) {
            pointer = point();
            QTest::mouseMove(window, pointer);
        } else if (what < 45) {
            const Qt::MouseButton button = buttons[random.bounded(5)];
            if (!held.count(button)) {
                QTest::mousePress(window, button, {}, pointer);
                held.insert(button);
            }
        } else if (what < 62) {
            if (!held.empty()) {
                auto it = held.begin();
                std::advance(it, random.bounded(int(held.size())));
                pointer = point();
                QTest::mouseRelease(window, *it, {}, pointer);
                held.erase(it);
            }
        } else if (what < 72) {
            if (held.empty()) {
                pointer = point();
                QTest::mouseClick(window, buttons[random.bounded(5)], {}, pointer);
            }
        } else if (what < 76) {
            if (held.empty()) {
                pointer = point();
                QTest::mouseDClick(window, buttons[random.bounded(3)], {}, pointer);
            }
        } else if (what < 81) {
            // Sent to the window, which routes it to the widget under the pointer.
            const QPoint angle(0, random.bounded(2) ? 120 : -120);
            QWheelEvent wheel(pointer, window->mapToGlobal(pointer), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &wheel);
        } else if (what < 97) {
            QTest::keyClick(window, keys[random.bounded(int(std::size(keys)))]);
        } else {
            form->Window()->resize(random.bounded(120, 900), random.bounded(120, 900));
            QCoreApplication::processEvents();
        }

        const QImage picture = r.Handle()->grab().toImage();
        const int rings[4] = {r.GetRing1(), r.GetRing2(), r.GetRing3(), r.GetRing4()};
        for (int n = 0; n < 4; ++n) {
            codesSeen.insert(rings[n] + 16 * n);
            if (picture.pixel(108 + 16 * n, 36) != bandColours[rings[n]])
                QFAIL(qPrintable(QString("band %1 does not show code %2 (%3)").arg(n + 1).arg(rings[n]).arg(replay)));
        }
        const QRgb band5 = picture.pixel(172, 36);
        if (band5 != qRgb(255, 255, 255) && band5 != bandColours[cbSilver] && band5 != bandColours[cbGoud] &&
            band5 != bandColours[cbBruin] && band5 != bandColours[cbRood])
            QFAIL(qPrintable("band 5 shows a colour no tolerance swatch has (" + replay + ")"));
        if (calculated) {
            const int n = 100 * exact::Digit(rings[0]) + 10 * exact::Digit(rings[1]) + exact::Digit(rings[2]);
            const std::string expected = exact::Product(n, rings[3]);
            if (form->Label48->Caption() != expected)
                QFAIL(qPrintable(QString("Calculate showed %1, not %2 (%3)")
                                     .arg(QString::fromStdString(form->Label48->Caption()), QString::fromStdString(expected), replay)));
            calculated = false;
        }
        if (!warnings.isEmpty())
            QFAIL(qPrintable("Qt warned: " + warnings.join("; ") + " (" + replay + ")"));
    }
    qInstallMessageHandler(previousHandler);
    for (Qt::MouseButton button : held)
        QTest::mouseRelease(window, button, {}, pointer);

    // The run reached what it is meant to: many results, and most codes on every band.
    qInfo("%d calculations, %zu band codes seen", calculations, codesSeen.size());
    QVERIFY(calculations > events / 200);
    QVERIFY(codesSeen.size() > 30);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
