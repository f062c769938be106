// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The band codes and the resistor component: its lookups, its picture and its rings.

#include "render.h"

#include "resistor/uRisistor.h"
#include "vcl/layoutreader.h"
#include "vcl/published.h"

#include <QPaintEvent>
#include <QtTest>

#include <cmath>

namespace {

// qRgb sets alpha to 255, so comparing these with image.pixel() also demands that the pixel is
// opaque.
constexpr QRgb lead = qRgb(128, 128, 128);
constexpr QRgb body = qRgb(224, 201, 71);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);

// Turns a number from 0 to 255 into a code, including bytes that name no colour, such as 12 or
// 200, which the tests hand to the lookups and setters.
TCijferBerekening Code(int byte)
{
    return static_cast<TCijferBerekening>(byte);
}

// Band n's box (1 to 5) in the component's coordinates.
QRect BandBox(int n)
{
    // Bands are 9 wide and start 16 apart, which leaves 7 columns of body between them: band 1
    // covers x 104 to 112, band 2 starts at 120, band 5 covers 168 to 176. All cover rows 16 to
    // 56.
    return QRect(104 + 16 * (n - 1), 16, 9, 41);
}

// Checks that band n shows a 1-pixel black outline around a fill of the given colour.
void CheckBand(const QImage &image, int n, QRgb fill)
{
    // QRect's right() and bottom() lie inside the rectangle, so both loops run with <=. By default
    // QFAIL leaves only this helper: the test is marked as failed, but its caller carries on.
    const QRect box = BandBox(n);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const bool edge = x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
            if (image.pixel(x, y) != (edge ? black : fill))
                QFAIL(qPrintable(QString("band %1 at %2,%3 is %4").arg(n).arg(x).arg(y).arg(image.pixel(x, y), 0, 16)));
        }
}

// Looks at the column only, so it fits rows that cross the bands, such as row 20 in
// freshPictureGeometry(), where band columns must be skipped.
bool InAnyBand(int x)
{
    for (int n = 1; n <= 5; ++n)
        if (x >= BandBox(n).left() && x <= BandBox(n).right())
            return true;
    return false;
}

// Collects the rectangles of the paint events a widget receives.
class PaintRecorder : public QObject
{
public:
    // The union of all regions painted since the filter was installed, in the widget's own
    // coordinates.
    QRegion painted;
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++count;
        }
        // Returning false lets the event go on to the widget, so that recording does not suppress
        // the painting.
        return false;
    }
};

} // namespace

// Tests that need a component build their own on the stack, without an owner, so no ring or
// property carries over from one test to the next.
class TestResistor : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();

    void freshComponentReadsBlackButShowsWhiteBands();
    void freshPictureGeometry();
    void captionLiesUnderTheBody();
    void ringsPaintBandsInTheirCodesColours();
    void ring5PaintsButChangesNoValue();
    void byteAbove11LeavesTheBandAsItWas();
    void sameCodeAgainRepaintsNothing();
    void bandChangeRepaintsOnlyThatBand();
    void ringsAreSettableByName();
    void aLayoutCannotStoreRing5();
    void componentOwnsAndParentsItsTenShapes();
};

void TestResistor::lookups_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("digit");
    QTest::addColumn<double>("multiplier");
    // BandColour returns an empty optional for a byte without a colour; the table writes that as
    // -1.
    QTest::addColumn<int>("colour");  // -1: none

    QTest::newRow("cbZwart") << int(cbZwart) << 0.0 << 1.0 << int(clBlack);
    // Colours keep red in the lowest byte. cbBruin's 6333121 is 96 * 65536 + 162 * 256 + 193,
    // which ringsPaintBandsInTheirCodesColours() sees on the picture as qRgb(193, 162, 96).
    QTest::newRow("cbBruin") << int(cbBruin) << 1.0 << 10.0 << 6333121;
    QTest::newRow("cbRood") << int(cbRood) << 2.0 << 100.0 << int(clRed);
    QTest::newRow("cbOranje") << int(cbOranje) << 3.0 << 1000.0 << 33023;
    QTest::newRow("cbGeel") << int(cbGeel) << 4.0 << 10000.0 << int(clYellow);
    QTest::newRow("cbGroen") << int(cbGroen) << 5.0 << 100000.0 << int(clGreen);
    QTest::newRow("cbBlauw") << int(cbBlauw) << 6.0 << 1000000.0 << int(clBlue);
    QTest::newRow("cbPaars") << int(cbPaars) << 7.0 << 10000000.0 << int(clPurple);
    // Grey and white have a digit but no multiplier, which reads as 0; silver and gold are the
    // reverse, a multiplier with digit 0.
    QTest::newRow("cbGrijs") << int(cbGrijs) << 8.0 << 0.0 << int(clSilver);
    QTest::newRow("cbWit") << int(cbWit) << 9.0 << 0.0 << int(clWhite);
    QTest::newRow("cbSilver") << int(cbSilver) << 0.0 << 0.01 << int(clSilver);
    QTest::newRow("cbGoud") << int(cbGoud) << 0.0 << 0.1 << int(clOlive);
    // Bytes without a band colour read 0 both as digit and as multiplier.
    QTest::newRow("12") << 12 << 0.0 << 0.0 << -1;
    QTest::newRow("100") << 100 << 0.0 << 0.0 << -1;
    QTest::newRow("255") << 255 << 0.0 << 0.0 << -1;
}

void TestResistor::lookups()
{
    QFETCH(int, code);
    QFETCH(double, digit);
    QFETCH(double, multiplier);
    QFETCH(int, colour);

    static_assert(sizeof(TCijferBerekening) == 1);
    // Exact comparisons: 0.01 and 0.1 must be the doubles nearest those decimals.
    QVERIFY(TRisistor::DigitValue(Code(code)) == digit);
    // QCOMPARE compares doubles with a tolerance and would accept a neighbouring value, hence
    // QVERIFY with ==.
    QVERIFY(TRisistor::MultiplierValue(Code(code)) == multiplier);
    const auto painted = BandColour(Code(code));
    QCOMPARE(painted.has_value(), colour != -1);
    if (painted)
        QCOMPARE(int(*painted), colour);
}

void TestResistor::freshComponentReadsBlackButShowsWhiteBands()
{
    // No setter has run yet, so the stored codes and the picture differ: every ring reads cbZwart,
    // while the bands are still painted white.
    TRisistor r(nullptr);
    QCOMPARE(r.GetRing1(), cbZwart);
    QCOMPARE(r.GetRing2(), cbZwart);
    QCOMPARE(r.GetRing3(), cbZwart);
    QCOMPARE(r.GetRing4(), cbZwart);
    QCOMPARE(r.Width(), 289);
    QCOMPARE(r.Height(), 77);
    QCOMPARE(r.BevelOuter(), bvNone);
    QCOMPARE(r.Caption(), std::string());
    const QImage image = Render(r);
    QCOMPARE(image.size(), QSize(289, 77));
    for (int n = 1; n <= 5; ++n)
        CheckBand(image, n, white);
}

void TestResistor::freshPictureGeometry()
{
    TRisistor r(nullptr);
    const QImage image = Render(r);
    const QRgb face = FaceRgb();

    // Left lead: visible from x 4 up to the left cap's rim (the disc starts at x 42).
    for (int y = 32; y <= 40; ++y) {
        // The lead's own box runs from x 4 to 52, but the left cap is painted later and hides it
        // from x 42 on.
        QCOMPARE(image.pixel(3, y), face);
        for (int x = 4; x <= 41; ++x)
            QCOMPARE(image.pixel(x, y), lead);
        QCOMPARE(image.pixel(42, y), body);
    }
    QCOMPARE(image.pixel(20, 31), face);
    QCOMPARE(image.pixel(20, 41), face);

    // Right lead: drawn over the right cap, from x 232 to 276.
    for (int y = 32; y <= 40; ++y) {
        // The right cap reaches x 238, so columns 232 to 238 show the lead only because it is
        // painted after the cap.
        QCOMPARE(image.pixel(231, y), body);
        for (int x = 232; x <= 276; ++x)
            QCOMPARE(image.pixel(x, y), lead);
        QCOMPARE(image.pixel(277, y), face);
    }

    // Caps: discs of diameter 57, left edges at 42 and 182, tops at 8.
    for (int left : {42, 182}) {
        // The centre column of a 57-pixel disc: for the left cap 42 + 28 = 70, where the disc
        // spans its full height, rows 8 to 64.
        const int cx = left + 28;
        QCOMPARE(image.pixel(cx, 8), body);
        QCOMPARE(image.pixel(cx, 7), face);
        QCOMPARE(image.pixel(cx, 64), body);
        QCOMPARE(image.pixel(cx, 65), face);
        QCOMPARE(image.pixel(left, 8), face);       // the square's corner is outside the disc
        QCOMPARE(image.pixel(left + 56, 64), face);
    }
    // Row 20 misses both leads, which fill rows 32 to 40, so just outside the discs' outermost
    // columns, 42 and 238, only the panel may show.
    QCOMPARE(image.pixel(41, 20), face);
    QCOMPARE(image.pixel(239, 20), face);

    // Caps and body are one colour with no seam: row 20 runs unbroken from cap to cap.
    for (int x = 47; x <= 233; ++x)
        if (!InAnyBand(x))
            QCOMPARE(image.pixel(x, 20), body);
    // The bands lie on the body and touch neither cap.
    QCOMPARE(image.pixel(103, 36), body);
    QCOMPARE(image.pixel(177, 36), body);

    // The panel's background shows around the picture.
    for (QPoint p : {QPoint(0, 0), QPoint(288, 0), QPoint(0, 76), QPoint(288, 76), QPoint(140, 70), QPoint(140, 5)})
        QCOMPARE(image.pixel(p), face);
}

void TestResistor::captionLiesUnderTheBody()
{
    TRisistor r(nullptr);
    const QImage bare = Render(r);
    // The whole picture must equal the one without a caption, so a single glyph pixel reaching out
    // from under the shapes fails the test.
    r.Font()->SetHeight(21);
    r.SetCaption("Risistor1");
    QCOMPARE(Render(r), bare);
}

void TestResistor::ringsPaintBandsInTheirCodesColours()
{
    TRisistor r(nullptr);
    // Five different colours, so that a setter painting the wrong band would show.
    r.SetRing1(cbGeel);
    r.SetRing2(cbPaars);
    r.SetRing3(cbRood);
    r.SetRing4(cbGoud);
    r.SetRing5(cbBruin);
    QImage image = Render(r);
    CheckBand(image, 1, qRgb(255, 255, 0));
    CheckBand(image, 2, qRgb(128, 0, 128));
    CheckBand(image, 3, qRgb(255, 0, 0));
    CheckBand(image, 4, qRgb(128, 128, 0));  // gold is painted olive
    CheckBand(image, 5, qRgb(193, 162, 96));
    QCOMPARE(r.Digit1(), 4.0);
    QCOMPARE(r.Digit2(), 7.0);
    QCOMPARE(r.Digit3(), 2.0);
    QVERIFY(r.Multiplier() == 0.1);

    // Grey and silver share one colour but not one digit.
    r.SetRing1(cbGrijs);
    // Silver on a digit ring counts 0 although it looks just like the grey beside it, which counts
    // 8: the digit comes from the stored code, not from the colour.
    r.SetRing2(cbSilver);
    r.SetRing4(cbSilver);
    image = Render(r);
    CheckBand(image, 1, qRgb(192, 192, 192));
    CheckBand(image, 2, qRgb(192, 192, 192));
    CheckBand(image, 4, qRgb(192, 192, 192));
    QCOMPARE(r.Digit1(), 8.0);
    QCOMPARE(r.Digit2(), 0.0);
    QVERIFY(r.Multiplier() == 0.01);
    QVERIFY(r.Multiplier() > 0.01L);  // the nearest double lies just above 0.01
}

void TestResistor::ring5PaintsButChangesNoValue()
{
    TRisistor r(nullptr);
    r.SetRing1(cbRood);
    r.SetRing4(cbBruin);
    // White has digit 9 and gold multiplier 0.1, so if ring 5 fed any of these four values, the
    // second snapshot would differ from the first.
    const double before[] = {r.Digit1(), r.Digit2(), r.Digit3(), r.Multiplier()};
    r.SetRing5(cbWit);
    r.SetRing5(cbGoud);
    const double after[] = {r.Digit1(), r.Digit2(), r.Digit3(), r.Multiplier()};
    QVERIFY(std::equal(std::begin(before), std::end(before), std::begin(after)));
    QCOMPARE(r.GetRing1(), cbRood);
    QCOMPARE(r.GetRing4(), cbBruin);
    CheckBand(Render(r), 5, qRgb(128, 128, 0));
}

void TestResistor::byteAbove11LeavesTheBandAsItWas()
{
    TRisistor r(nullptr);
    r.SetRing3(cbBlauw);
    const QImage before = Render(r);
    // Code 12 has no colour, so band 3 stays blue, while its digit follows the stored code and
    // drops from 6 to 0.
    r.SetRing3(Code(12));
    QCOMPARE(Render(r), before);
    QCOMPARE(int(r.GetRing3()), 12);  // the code is stored all the same
    QCOMPARE(r.Digit3(), 0.0);
    r.SetRing4(Code(200));
    QCOMPARE(r.Multiplier(), 0.0);
}

void TestResistor::sameCodeAgainRepaintsNothing()
{
    TRisistor r(nullptr);
    r.Handle()->show();
    // A window not yet exposed receives no paint events, and a count of 0 would then prove
    // nothing.
    QVERIFY(QTest::qWaitForWindowExposed(r.Handle()));
    r.SetRing2(cbGroen);
    // Lets the repaint of the first change happen before the recorder is installed, so that it is
    // not counted.
    QCoreApplication::processEvents();
    const QImage before = Render(r);

    PaintRecorder recorder;
    r.Handle()->installEventFilter(&recorder);
    r.SetRing2(cbGroen);
    // Qt posts repaints rather than painting at once, so a needless one gets 20 ms to arrive. The
    // count is read before the picture is rendered again.
    QTest::qWait(20);
    QCOMPARE(recorder.count, 0);
    QCOMPARE(Render(r), before);
}

void TestResistor::bandChangeRepaintsOnlyThatBand()
{
    TRisistor r(nullptr);
    r.Handle()->show();
    QVERIFY(QTest::qWaitForWindowExposed(r.Handle()));
    QCoreApplication::processEvents();

    PaintRecorder recorder;
    r.Handle()->installEventFilter(&recorder);
    r.SetRing4(cbOranje);
    QTRY_VERIFY(recorder.count > 0);
    // Exactly the band's box with its outline, x 152 to 160 and rows 16 to 56: a repaint of the
    // whole component would give a larger region.
    QCOMPARE(recorder.painted, QRegion(BandBox(4)));
}

void TestResistor::ringsAreSettableByName()
{
    TRisistor r(nullptr);
    SetPropValue(r, "Ring1", TValue::Ident("cbGeel"));
    SetPropValue(r, "Ring5", TValue::Ident("cbGoud"));
    QCOMPARE(r.GetRing1(), cbGeel);
    QCOMPARE(GetPropValue(r, "Ring1"), TValue::Ident("cbGeel"));
    CheckBand(Render(r), 5, qRgb(128, 128, 0));
    QVERIFY_THROWS_EXCEPTION(EPropertyError, GetPropValue(r, "Ring5"));  // write-only
    // An unknown identifier and an unknown property both throw, and the failed assignment leaves
    // ring 2 at its starting code.
    QVERIFY_THROWS_EXCEPTION(EPropertyError, SetPropValue(r, "Ring2", TValue::Ident("cbRose")));
    QVERIFY_THROWS_EXCEPTION(EPropertyError, SetPropValue(r, "Ring6", TValue::Ident("cbRood")));
    QCOMPARE(r.GetRing2(), cbZwart);
    // Inherited properties stay published.
    SetPropValue(r, "BevelOuter", TValue::Ident("bvRaised"));
    QCOMPARE(r.BevelOuter(), bvRaised);
}

void TestResistor::aLayoutCannotStoreRing5()
{
    TRisistor r(nullptr);
    TLayoutReader("object R: TRisistor\n  Ring1 = cbGeel\nend\n").ReadRoot(r);
    QCOMPARE(r.GetRing1(), cbGeel);
    try {
        // Ring5 stands on the third line of this text, which is the line the message must name.
        TLayoutReader("object R: TRisistor\n  Ring1 = cbRood\n  Ring5 = cbWit\nend\n").ReadRoot(r);
        QFAIL("Ring5 was read from a layout");
    } catch (const ELayoutError &e) {
        QCOMPARE(QString(e.what()), QString("line 3: property Ring5 of TRisistor is write-only: a layout cannot store it"));
    }
}

void TestResistor::componentOwnsAndParentsItsTenShapes()
{
    TRisistor r(nullptr);
    QCOMPARE(r.ComponentCount(), 10);
    QCOMPARE(r.ControlCount(), 10);
    // In order: left lead, left cap, body, right cap, right lead, then the bands. A cap's box is
    // 61 by 57 and its circle is centred in it, so the disc starts 2 pixels in: at x 42 for the
    // box at 40, and at 182 for the box at 180.
    const QRect expected[] = {{4, 32, 49, 9},    {40, 8, 61, 57},   {88, 16, 105, 41}, {180, 8, 61, 57},
                              {232, 32, 45, 9},  BandBox(1),        BandBox(2),        BandBox(3),
                              BandBox(4),        BandBox(5)};
    for (int i = 0; i < 10; ++i) {
        auto *shape = dynamic_cast<TShape *>(r.Components(i));
        QVERIFY(shape);
        QCOMPARE(r.Controls(i), shape);  // painted in creation order
        QCOMPARE(QRect(shape->Left(), shape->Top(), shape->Width(), shape->Height()), expected[i]);
        QCOMPARE(shape->Shape(), i == 1 || i == 3 ? stCircle : stRectangle);
        // Leads, caps and body have no outline, which is why caps and body join without a seam;
        // only the bands draw one.
        QCOMPARE(shape->Pen()->Style(), i < 5 ? psClear : psSolid);
        QCOMPARE(shape->Pen()->Width(), 1);
    }
}

QTEST_MAIN(TestResistor)
#include "tst_resistor.moc"
