// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window as its users meet it: loaded from its stored layout, driven through
// the window with real mouse and key events, checked by what it shows.

#include "app.h"
#include "bandcolours.h"
#include "render.h"

#include "calculator/form1.h"
#include "vcl/classinfo.h"
#include "vcl/formatsettings.h"
#include "vcl/layoutreader.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Where band n's fill shows in the window: the middle of its box.
QPoint BandPoint(const TForm1 &form, int n)
{
    // With the resistor laid out at 68, 28, band 1 is read at (176, 64) and band 5, four steps of
    // 16 further, at (240, 64).
    return QPoint(form.Risistor1->Left() + 108 + 16 * (n - 1), form.Risistor1->Top() + 36);
}

// The result is in window coordinates, because the controls' parent is the form itself and the
// form stands unscrolled when this is used.
QPoint Centre(const TControl *c)
{
    return QPoint(c->Left() + c->Width() / 2, c->Top() + c->Height() / 2);
}

// What the user can see of the bands: the four codes that can be read back, and band 5's colour.
struct Bands
{
    // Index 0 holds ring 1, so band n is ring[n - 1].
    int ring[4];
    QRgb band5;
    // Comparing whole structs lets one QCOMPARE prove both that the wanted band changed and that
    // the others did not.
    bool operator==(const Bands &) const = default;
};

// Qt Test runs init and cleanup around each data row, so every row gets a fresh form in its
// starting state. The _data functions run before init, when no form exists; their rows therefore
// carry names and numbers, and the test body looks the controls up.
class TestWindow : public QObject
{
    Q_OBJECT

private:
    // Declared before form, so that even without the explicit resets the form would be destroyed
    // first.
    std::unique_ptr<TApplication> app;
    std::unique_ptr<TForm1> form;
    // Not owned: it belongs to the current form's window, so init must fetch it again for each
    // form.
    QWindow *window = nullptr;

    // RGB32 makes pixel() return opaque values that compare equal to qRgb(). Image coordinates are
    // taken as window coordinates, which holds while the grab has the window's own size.
    QImage Screen() const { return form->Window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Each call renders the whole window again, so the colour is the one shown at that moment, not
    // an earlier one.
    QRgb BandColour(int n) const { return Screen().pixel(BandPoint(*form, n)); }
    // Codes come from the control and band 5 from the picture, so a band 5 check depends on the
    // resistor being painted at BandPoint.
    Bands Read() const
    {
        const TRisistor &r = *form->Risistor1;
        return {{r.GetRing1(), r.GetRing2(), r.GetRing3(), r.GetRing4()}, BandColour(5)};
    }
    // Puts every readable ring on a byte no swatch sets, so that any handler shows.
    void Unset()
    {
        // Band 5 is not touched here: it keeps its colour until the next form, so tests take
        // Read() afterwards as their baseline.
        for (auto setter : {&TRisistor::SetRing1, &TRisistor::SetRing2, &TRisistor::SetRing3, &TRisistor::SetRing4})
            (form->Risistor1->*setter)(TCijferBerekening(12));
    }
    // The event goes to the top-level window and not to a widget, so Qt's own hit testing and
    // mouse grabbing decide which control receives it.
    void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(window, button, {}, p); }
    std::string Result() const { return form->Label48->Caption(); }

private slots:
    void initTestCase()
    {
        app = StartApplication();
    }
    void init()
    {
        // These settings are global and outlive the form; without the reset, a decimal separator
        // left by one test would carry over into the next.
        FormatSettings = TFormatSettings();
        // Created without an owner, so the unique_ptr alone deletes the form.
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        // windowHandle() is null until the native window exists, so this has to follow Show().
        window = form->Window()->windowHandle();
        // Key events sent to the window reach its focus widget, which needs the window to be
        // active first.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // The form goes after every row, so the application object outlives each form made under it.
    void cleanup() { form.reset(); }
    void cleanupTestCase() { app.reset(); }

    void startState();
    void layout_data();
    void layout();
    void everySwatchAndCaptionSetsItsBand_data();
    void everySwatchAndCaptionSetsItsBand();
    void hitMap_data();
    void hitMap();
    void leftPressCapturesItsSwatch();
    void rightAndMiddleReleaseSetTheSwatchUnderThePointer();
    void sideButtonsAndWheelSetNothing();
    void doubleClickSetsTwiceAlike();
    void keyboardPressesCalculateAndFocusStays();
    void keysAsTheServerSendsThem_data();
    void keysAsTheServerSendsThem();
    void keysTheButtonIgnoresDoNotScroll();
    void resizingMovesNothingAndScrolls();
    void typicalUse();
    void commaLocale();
    void screenshotAtStart();
    void scaledByOneAndAHalf();
    void errorInAHandlerIsShownWithTheTitle();
};

// Checks a form nobody has touched; the other tests build on these starting values, above all the
// black bands 1 to 4 and the empty result.
void TestWindow::startState()
{
    QCOMPARE(form->Window()->windowTitle(), QString("Risistor calculator"));
    QCOMPARE(form->Window()->frameGeometry(), QRect(292, 204, 532, 611));
    QCOMPARE(app->Title(), std::string("tst_window"));  // named after the test program
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(BandColour(n), qRgb(0, 0, 0));
    QCOMPARE(BandColour(5), qRgb(255, 255, 255));
    // The code agrees with the black just seen on screen; later tests rely on it as the multiplier
    // 1.
    QCOMPARE(form->Risistor1->GetRing4(), cbZwart);
    QCOMPARE(Result(), std::string());
    QCOMPARE(QApplication::focusWidget(), form->Button1->Handle());
    Click(Centre(form->Button1));
    // Digits 0, 0, 0 times 1 give 0. The empty text before and "0" after tell a calculation from
    // none, which the keyboard tests use too.
    QCOMPARE(Result(), std::string("0"));
}

// One row per control, listing where it must stand. The regular columns are computed from their
// grid, the rest are written out.
void TestWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("box");  // width and height 0: sized to its text
    QTest::addColumn<int>("fontHeight");

    // The control's name doubles as the row's tag, so a failure names the control.
    auto row = [](const QString &name, const char *cls, QRect box, int font) {
        QTest::newRow(qPrintable(name)) << name << QString(cls) << box << font;
    };
    row("Risistor1", "TRisistor", {68, 28, 289, 77}, 21);
    row("Label30", "TLabel", {368, 20, 0, 0}, 21);
    row("Label48", "TLabel", {372, 52, 0, 0}, 21);
    row("TntLabel1", "TTntLabel", {476, 52, 0, 0}, 21);
    row("Button1", "TButton", {368, 84, 93, 37}, 21);
    row("Lbl1cijfer", "TLabel", {68, 196, 0, 0}, 16);
    row("lblcijfer2", "TLabel", {152, 196, 0, 0}, 13);
    row("lblcijfer3", "TLabel", {232, 196, 0, 0}, 13);
    row("Label44", "TLabel", {332, 132, 0, 0}, 13);
    row("Label45", "TLabel", {400, 132, 0, 0}, 13);

    // Indexed by column, then digit. The label numbers do not follow the positions throughout:
    // digit 9 of the first column is Label37, and digits 8 and 9 of the third are Label38 and
    // Label39.
    const char *captions[3][10] = {{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label37"},
                                   {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19"},
                                   {"Label20", "Label21", "Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label38", "Label39"}};
    // In each column the caption starts 28 pixels right of its swatch: 64 and 92, 144 and 172, 220
    // and 248.
    const int swatchLeft[3] = {64, 144, 220}, captionLeft[3] = {92, 172, 248};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 10; ++r) {
            // Swatches are numbered down the columns: column 1, digit 3 is blok14 at (144, 320).
            // They are 35 high but 32 apart, so neighbours share three pixel rows, and which one
            // lies on top matters to hitMap.
            row(QString("blok%1").arg(c * 10 + r + 1), "TShape", {swatchLeft[c], 224 + 32 * r, 65, 35}, 21);
            row(captions[c][r], "TLabel", {captionLeft[c], 228 + 32 * r, 0, 0}, 21);
        }
    const char *multiplier[10][2] = {{"Shape40", "lbloms1"}, {"Shape41", "Label29"}, {"Shape42", "Label46"}, {"Shape43", "Label31"},
                                     {"Shape44", "Label32"}, {"Shape45", "Label33"}, {"Shape46", "Label34"}, {"Shape47", "Label35"},
                                     {"Shape48", "Label36"}, {"Shape60", "Label40"}};
    for (int r = 0; r < 10; ++r) {
        // This column starts at 160, two rows above the digits, and keeps the same 32 pixel step,
        // down to 448 for Shape60.
        row(multiplier[r][0], "TShape", {320, 160 + 32 * r, 65, 35}, 21);
        row(multiplier[r][1], "TLabel", {336, 164 + 32 * r, 0, 0}, 21);
    }
    struct Tolerance { const char *shape, *label; int top, captionLeft; };
    // The tops keep the 32 pixel grid but leave out 224, so there is an empty row between Shape63
    // and Shape62. At 33 high, adjoining swatches share one pixel row.
    for (const Tolerance &t : {Tolerance{"Shape61", "Label28", 160, 420}, Tolerance{"Shape63", "Label41", 192, 424},
                               Tolerance{"Shape62", "Label42", 256, 420}, Tolerance{"Shape64", "Label43", 288, 420}}) {
        row(t.shape, "TShape", {396, t.top, 65, 33}, 21);
        row(t.label, "TLabel", {t.captionLeft, t.top + 4, 0, 0}, 21);
    }
}

void TestWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, box);
    QFETCH(int, fontHeight);

    // The cast gives null both for a name that is not found and for a component that is no
    // control, and the check below catches either.
    auto *control = dynamic_cast<TControl *>(form->FindComponent(name.toStdString()));
    QVERIFY(control);
    QCOMPARE(QString::fromStdString(control->ClassType().ClassName()), className);
    // With the form as parent, Left and Top are window positions, which Centre and the click
    // points depend on.
    QCOMPARE(control->Parent(), form.get());
    QCOMPARE(QPoint(control->Left(), control->Top()), box.topLeft());
    QCOMPARE(control->Font()->Height(), fontHeight);
    // A zero width in the row marks a label whose size follows from its font; its expected size is
    // measured here.
    if (box.width() > 0) {
        QCOMPARE(QSize(control->Width(), control->Height()), box.size());
    } else {
        // Sized to its text in the stand-in face: a line high, as wide as the text, one space
        // wide when empty.
        QFont font("Liberation Sans Narrow");
        // The font height is a pixel size, not points, so the expected metrics do not vary with
        // the screen's resolution.
        font.setPixelSize(fontHeight);
        const QFontMetrics metrics(font);
        // For the omega label the expected text is given as the character itself instead of being
        // taken from Caption().
        QString text = name == "TntLabel1" ? QString(QChar(0x3A9)) : QString::fromStdString(control->Caption());
        QCOMPARE(control->Height(), metrics.height());
        QCOMPARE(control->Width(), metrics.horizontalAdvance(text.isEmpty() ? " " : text));
    }
}

// Yields 88 rows: a swatch and its caption for each of 30 digits, 10 multipliers and 4 tolerances.
// Both of a pair carry the same band, code and colour, so a click on the text must act like one on
// the swatch.
void TestWindow::everySwatchAndCaptionSetsItsBand_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("code");
    QTest::addColumn<QRgb>("colour");

    const QRgb *colours = bandColours;
    // The same order as the three columns in layout_data, laid end to end, so that index i also
    // belongs to the swatch numbered i + 1.
    const char *captions[30] = {"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label7",  "Label8",
                                "Label9",  "Label37", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
                                "Label16", "Label17", "Label18", "Label19", "Label20", "Label21", "Label22", "Label23",
                                "Label24", "Label25", "Label26", "Label27", "Label38", "Label39"};
    for (int i = 0; i < 30; ++i) {
        // For i = 13 this gives band 2, digit 3, so blok14 and Label13. The digit serves both as
        // the expected code and as the index of its colour.
        const int band = i / 10 + 1, r = i % 10;
        QTest::newRow(qPrintable(QString("blok%1").arg(i + 1))) << QString("blok%1").arg(i + 1) << band << r << colours[r];
        QTest::newRow(captions[i]) << QString(captions[i]) << band << r << colours[r];
    }
    struct Row { const char *shape, *label; int code; QRgb colour; };
    // From top to bottom the factors run from 0.01 to 10 million. Silver and gold are written out
    // as colours; the others share the digits' table.
    const Row multiplier[] = {{"Shape40", "lbloms1", cbSilver, qRgb(192, 192, 192)}, {"Shape41", "Label29", cbGoud, qRgb(128, 128, 0)},
                              {"Shape42", "Label46", cbZwart, colours[0]},          {"Shape43", "Label31", cbBruin, colours[1]},
                              {"Shape44", "Label32", cbRood, colours[2]},           {"Shape45", "Label33", cbOranje, colours[3]},
                              {"Shape46", "Label34", cbGeel, colours[4]},           {"Shape47", "Label35", cbGroen, colours[5]},
                              {"Shape48", "Label36", cbBlauw, colours[6]},          {"Shape60", "Label40", cbPaars, colours[7]}};
    for (const Row &m : multiplier) {
        QTest::newRow(m.shape) << QString(m.shape) << 4 << m.code << m.colour;
        QTest::newRow(m.label) << QString(m.label) << 4 << m.code << m.colour;
    }
    // Band 5 has no code to read back, so for these rows the colour is what the test compares.
    const Row tolerance[] = {{"Shape61", "Label28", cbSilver, qRgb(192, 192, 192)}, {"Shape63", "Label41", cbGoud, qRgb(128, 128, 0)},
                             {"Shape62", "Label42", cbBruin, colours[1]},          {"Shape64", "Label43", cbRood, colours[2]}};
    for (const Row &t : tolerance) {
        QTest::newRow(t.shape) << QString(t.shape) << 5 << t.code << t.colour;
        QTest::newRow(t.label) << QString(t.label) << 5 << t.code << t.colour;
    }
}

// Clicks one control and expects exactly one band to differ from the state before.
void TestWindow::everySwatchAndCaptionSetsItsBand()
{
    QFETCH(QString, name);
    QFETCH(int, band);
    QFETCH(int, code);
    QFETCH(QRgb, colour);

    auto *control = dynamic_cast<TControl *>(form->FindComponent(name.toStdString()));
    QVERIFY(control);
    Unset();
    // Taken after Unset, so rings 1 to 4 hold 12 and even a click that sets black, code 0, shows
    // as a change.
    const Bands before = Read();
    // A caption's own box; a swatch away from its caption, in rows no neighbour overlaps.
    const QPoint p = dynamic_cast<TLabel *>(control) ? Centre(control) : QPoint(control->Left() + 5, control->Top() + 5);
    Click(p);
    Bands expected = before;
    if (band <= 4)
        expected.ring[band - 1] = code;
    else
        expected.band5 = colour;
    QCOMPARE(Read(), expected);
    // For bands 1 to 4 the comparison above covers the codes; this one proves that the new colour
    // was painted as well.
    QCOMPARE(BandColour(band), colour);
}

// Probes the pixels on either side of the edges, where an error of one in a size, or a wrong
// stacking order, would pick another swatch or none.
void TestWindow::hitMap_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("band");  // 0: nothing is set
    QTest::addColumn<int>("code");

    // Row r of a digit column spans 224 + 32 r to 224 + 32 r + 34; its last 3 rows lie under row r + 1.
    QTest::newRow("digit 3, top row") << QPoint(66, 320) << 1 << int(cbOranje);
    // Digit 3 starts at 224 + 96 = 320, so 351 is the last row that digit 4, starting at 352,
    // leaves to it.
    QTest::newRow("digit 3, 32nd row") << QPoint(66, 351) << 1 << int(cbOranje);
    QTest::newRow("digit 3, 33rd row is digit 4's") << QPoint(66, 352) << 1 << int(cbGeel);
    QTest::newRow("digit 3, last row is digit 4's") << QPoint(66, 354) << 1 << int(cbGeel);
    // No swatch follows digit 9, so it keeps all 35 rows: 512 to 546.
    QTest::newRow("digit 9, last row") << QPoint(146, 546) << 2 << int(cbWit);
    QTest::newRow("below digit 9") << QPoint(146, 547) << 0 << 0;
    // The column starts at 220 and is 65 wide, so 284 is its last pixel.
    QTest::newRow("third column, right edge") << QPoint(284, 240) << 3 << int(cbZwart);
    QTest::newRow("third column, past it") << QPoint(285, 240) << 0 << 0;
    // The first column ends at 128 and the second begins at 144.
    QTest::newRow("between columns") << QPoint(136, 300) << 0 << 0;
    QTest::newRow("caption '1 k'") << QPoint(340, 330) << 4 << int(cbOranje);
    // Shape40 covers rows 160 to 194 and Shape41 starts at 192, so both cover row 193 and the
    // later one wins.
    QTest::newRow("multiplier 0.1 over 0.01") << QPoint(322, 193) << 4 << int(cbGoud);
    QTest::newRow("tolerance 10, last own row") << QPoint(398, 191) << 5 << int(cbSilver);
    // Row 192 is the last of the 33 rows of Shape61 and the first of Shape63.
    QTest::newRow("tolerance 5 over 10") << QPoint(398, 192) << 5 << int(cbGoud);
    // Shape63 ends at row 224 and Shape62 starts at 256, so 225 and 255 are the outermost rows of
    // the gap.
    QTest::newRow("tolerance empty row, top") << QPoint(410, 225) << 0 << 0;
    QTest::newRow("tolerance empty row, bottom") << QPoint(410, 255) << 0 << 0;
    QTest::newRow("tolerance 1, first row") << QPoint(410, 256) << 5 << int(cbBruin);
    QTest::newRow("heading") << QPoint(70, 200) << 0 << 0;
    QTest::newRow("the resistor") << QPoint(150, 60) << 0 << 0;
    QTest::newRow("the result line") << QPoint(380, 60) << 0 << 0;
}

void TestWindow::hitMap()
{
    QFETCH(QPoint, point);
    QFETCH(int, band);
    QFETCH(int, code);

    const QRgb *colours = bandColours;
    // The two buttons find their swatch in different ways, by the press for the left and by the
    // release for the right. With both at one point they must agree.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // Repeated for the second button, since the first pass has already set a ring.
        Unset();
        Bands expected = Read();
        Click(point, button);
        if (band >= 1 && band <= 4)
            expected.ring[band - 1] = code;
        else if (band == 5)
            expected.band5 = colours[code];
        // For band 0 expected is still the state before the click, so this also proves that
        // nothing was set.
        QCOMPARE(Read(), expected);
    }
}

// With the left button the control under the press gets the release too, wherever the pointer has
// gone by then.
void TestWindow::leftPressCapturesItsSwatch()
{
    const QPoint three = Centre(form->blok4), five = Centre(form->blok6);
    QTest::mousePress(window, Qt::LeftButton, {}, three);
    QTest::mouseMove(window, five);
    QTest::mouseRelease(window, Qt::LeftButton, {}, five);
    // blok4 is digit 3, the pressed one; blok6 under the release would have given digit 5.
    QCOMPARE(form->Risistor1->GetRing1(), cbOranje);

    // Released over the button, and outside the window: still the pressed swatch.
    QTest::mousePress(window, Qt::LeftButton, {}, Centre(form->blok18));
    QTest::mouseRelease(window, Qt::LeftButton, {}, Centre(form->Button1));
    QCOMPARE(form->Risistor1->GetRing2(), cbPaars);
    // The release over the button did not press it, or the result would read "0".
    QCOMPARE(Result(), std::string());
    QTest::mousePress(window, Qt::LeftButton, {}, Centre(form->Label33));
    // The window is 532 by 611, so this point lies outside it.
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(700, 700));
    QCOMPARE(form->Risistor1->GetRing4(), cbOranje);

    // A left press on the background or the button sets nothing where it is released.
    Unset();
    const Bands before = Read();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(20, 400));
    QTest::mouseRelease(window, Qt::LeftButton, {}, three);
    QTest::mousePress(window, Qt::LeftButton, {}, Centre(form->Button1));
    QTest::mouseRelease(window, Qt::LeftButton, {}, five);
    // The button kept its own press, so the swatch got no release; and because that release came
    // outside the button, nothing was calculated either.
    QCOMPARE(Read(), before);
    QCOMPARE(Result(), std::string());
}

// The opposite of the left button: the place of the release decides, and the pressed control plays
// no part, be it the button, a swatch or the resistor.
void TestWindow::rightAndMiddleReleaseSetTheSwatchUnderThePointer()
{
    QTest::mousePress(window, Qt::RightButton, {}, Centre(form->Button1));
    QTest::mouseRelease(window, Qt::RightButton, {}, Centre(form->blok25));
    QCOMPARE(form->Risistor1->GetRing3(), cbGeel);

    QTest::mousePress(window, Qt::MiddleButton, {}, Centre(form->blok2));
    QTest::mouseRelease(window, Qt::MiddleButton, {}, Centre(form->Shape47));
    // The ring still has its starting black; blok2 would have made it brown.
    QCOMPARE(form->Risistor1->GetRing1(), cbZwart);  // the press's swatch is not set
    QCOMPARE(form->Risistor1->GetRing4(), cbGroen);

    QTest::mousePress(window, Qt::RightButton, {}, Centre(form->Risistor1));
    QTest::mouseRelease(window, Qt::RightButton, {}, Centre(form->Shape62));
    // Shape62 sets band 5, so the result is read as a colour, the brown of digit 1.
    QCOMPARE(BandColour(5), qRgb(193, 162, 96));

    // Pressed on a swatch and released over the button: the button is no swatch.
    Unset();
    const Bands before = Read();
    QTest::mousePress(window, Qt::RightButton, {}, Centre(form->blok3));
    QTest::mouseRelease(window, Qt::RightButton, {}, Centre(form->Button1));
    QCOMPARE(Read(), before);
    QCOMPARE(Result(), std::string());
}

void TestWindow::sideButtonsAndWheelSetNothing()
{
    Unset();
    const Bands before = Read();
    for (Qt::MouseButton button : {Qt::BackButton, Qt::ForwardButton})
        Click(Centre(form->blok5), button);
    const QPoint p = Centre(form->blok5);
    // Built by hand and sent straight to the form's widget; 120 is the angle of one ordinary wheel
    // notch.
    QWheelEvent wheel(p, form->Window()->mapToGlobal(p), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->Handle(), &wheel);
    QCOMPARE(Read(), before);
}

void TestWindow::doubleClickSetsTwiceAlike()
{
    int calls = 0;
    // Copied before the replacement, since the wrapper must call the original handler and not
    // itself.
    const TMouseEvent handler = form->blok9->OnMouseUp;
    // The wrapper refers to this function's locals, so it must not be called once the function has
    // returned.
    form->blok9->OnMouseUp = [&](TObject *s, TMouseButton b, TShiftState sh, int x, int y) {
        ++calls;
        handler(s, b, sh, x, y);
    };
    QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(form->blok9->Left() + 5, form->blok9->Top() + 5));
    // A double click contains two releases, and each of them has to reach the handler.
    QCOMPARE(calls, 2);
    QCOMPARE(form->Risistor1->GetRing1(), cbGrijs);
}

// Uses Return, Space and Enter in turn, changing a band before each, so that every press must
// produce a new result. The focus must survive clicks with either mouse button as well as Tab.
void TestWindow::keyboardPressesCalculateAndFocusStays()
{
    QWidget *button = form->Button1->Handle();
    Click(Centre(form->blok2));
    Click(Centre(form->Shape45), Qt::RightButton);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(window, Qt::Key_Return);
    // Digits 1, 0, 0 times 1000.
    QCOMPARE(Result(), std::string("100000"));
    Click(Centre(form->blok13));
    QTest::keyClick(window, Qt::Key_Space);
    // blok13 makes the second digit 2: 120 times 1000.
    QCOMPARE(Result(), std::string("120000"));
    Click(Centre(form->Shape41));
    QTest::keyClick(window, Qt::Key_Enter);
    // Shape41 is the factor 0.1: 120 times 0.1 is 12, shown without decimals.
    QCOMPARE(Result(), std::string("12"));
    QTest::keyClick(window, Qt::Key_Tab);
    // The button keeps the focus, so Return and Space go on working after Tab in either direction.
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(window, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(window, Qt::Key_3);  // no other key does anything
    QCOMPARE(form->Risistor1->GetRing1(), cbBruin);
}

void TestWindow::keysAsTheServerSendsThem_data()
{
    // Keys and modifiers travel as plain ints and are cast back in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("presses");

    // X11 sends the keypad's Enter with Qt's keypad modifier; that is no modifier to the user.
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::NoModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    // Shift does not stop Space, whereas the rows below show that it does stop Enter.
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    // Setting the keypad modifier aside leaves Shift, and that keeps the key from pressing.
    QTest::newRow("Shift+keypad Enter") << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << false;
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << false;
}

void TestWindow::keysAsTheServerSendsThem()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, presses);

    QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Each row starts with an empty result and black bands, so "0" means pressed and empty means
    // not.
    QCOMPARE(Result(), std::string(presses ? "0" : ""));
    QCOMPARE(QApplication::focusWidget(), form->Button1->Handle());
}

void TestWindow::keysTheButtonIgnoresDoNotScroll()
{
    QScrollArea *area = form->Window();
    // Much smaller than the form's 532 by 611, so both bars have somewhere to scroll to.
    area->resize(300, 250);
    // Showing the bars takes a round of events, so this polls instead of checking once.
    QTRY_VERIFY(area->verticalScrollBar()->isVisible() && area->horizontalScrollBar()->isVisible());
    // A key the focused widget ignores passes on to its parents, and a scroll area acts on arrow
    // and page keys; the bars staying at 0 shows that none got through.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_Down, Qt::Key_Right}) {
        QTest::keyClick(window, key);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        QCOMPARE(area->horizontalScrollBar()->value(), 0);
    }
    // The bars themselves still scroll.
    area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Proves that the zeros above did not come from bars without a range.
    QVERIFY(area->verticalScrollBar()->value() > 0);
}

// The controls keep their places at any window size: a larger window needs no bars, a smaller one
// gets them.
void TestWindow::resizingMovesNothingAndScrolls()
{
    const QRect risistor = form->Risistor1->Handle()->geometry();
    const QRect button = form->Button1->Handle()->geometry();
    QScrollArea *area = form->Window();
    area->resize(800, 700);
    QTRY_COMPARE(area->size(), QSize(800, 700));
    QCOMPARE(form->Risistor1->Handle()->geometry(), risistor);
    QCOMPARE(form->Button1->Handle()->geometry(), button);
    QVERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());

    area->resize(300, 250);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible());
    QCOMPARE(form->Risistor1->Handle()->geometry(), risistor);
    QCOMPARE(form->blok1->Left(), 64);
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
}

void TestWindow::typicalUse()
{
    Click(Centre(form->blok5));
    Click(Centre(form->Shape60));
    Click(Centre(form->Button1));
    // 400 times 10 million, more than a signed 32-bit integer holds.
    QCOMPARE(Result(), std::string("4000000000"));
    QCOMPARE(BandColour(1), qRgb(255, 255, 0));
    QCOMPARE(BandColour(4), qRgb(128, 0, 128));

    Click(Centre(form->blok2));
    Click(Centre(form->blok19));
    Click(Centre(form->Shape42));
    QCOMPARE(BandColour(2), qRgb(192, 192, 192));
    Click(Centre(form->Button1));
    // Digits 1, 8, 0 times 1. The third digit was not clicked and is still the black one from the
    // start.
    QCOMPARE(Result(), std::string("180"));

    // The widest result still ends left of the omega sign.
    for (TControl *c : {(TControl *)form->blok10, (TControl *)form->blok20, (TControl *)form->blok30, (TControl *)form->Shape60})
        Click(Centre(c));
    Click(Centre(form->Button1));
    // 999 times 10 million, the largest value the swatches can give.
    QCOMPARE(Result(), std::string("9990000000"));
    // The label grows with its text, from 372 towards the omega at 476, which leaves it 104
    // pixels.
    QVERIFY(form->Label48->Left() + form->Label48->Width() <= form->TntLabel1->Left());
}

void TestWindow::commaLocale()
{
    // The variable is set just for the event. sendEvent returns after the handling is done, so it
    // can be removed straight away and does not reach later tests.
    qputenv("LC_ALL", "nl_NL.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    qunsetenv("LC_ALL");
    for (TControl *c : {(TControl *)form->blok5, (TControl *)form->blok18, (TControl *)form->blok26, (TControl *)form->Shape40})
        Click(Centre(c));
    Click(Centre(form->Button1));
    // 475 times 0.01, with the Dutch decimal comma.
    QCOMPARE(Result(), std::string("4,75"));
    Click(Centre(form->Shape41));
    Click(Centre(form->blok21));
    Click(Centre(form->Button1));
    // blok21 turns the last digit into 0: 470 times 0.1 is 47, so no comma appears.
    QCOMPARE(Result(), std::string("47"));
}

void TestWindow::screenshotAtStart()
{
    const QImage screen = Screen();
    // Leaves the picture in the working directory for a person to look at; the checks below use
    // the image in memory.
    screen.save(QDir::current().filePath("window-at-start.png"));
    // Equal sizes mean that one image pixel is one window pixel, on which every coordinate below
    // rests.
    QCOMPARE(screen.size(), form->Window()->size());

    // Swatch colours, clear of their captions.
    const QRgb *digits = bandColours;
    for (int r = 0; r < 10; ++r)
        for (int left : {64, 144, 220}) {
            // Five pixels in from the corner clears the outline, the three rows shared with the
            // swatch above and the caption that starts at 28.
            QCOMPARE(screen.pixel(left + 5, 224 + 32 * r + 5), digits[r]);
            QCOMPARE(screen.pixel(left, 224 + 32 * r + 5), qRgb(0, 0, 0));  // the outline
        }
    QCOMPARE(screen.pixel(325, 165), qRgb(192, 192, 192));
    QCOMPARE(screen.pixel(325, 197), qRgb(128, 128, 0));
    QCOMPARE(screen.pixel(325, 453), qRgb(128, 0, 128));
    QCOMPARE(screen.pixel(401, 197), qRgb(128, 128, 0));
    QCOMPARE(screen.pixel(401, 240), FaceRgb());  // the tolerance column's empty row
    QCOMPARE(screen.pixel(401, 261), qRgb(193, 162, 96));

    // The resistor: bands 1 to 4 black, band 5 white, body and leads.
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(screen.pixel(BandPoint(*form, n)), qRgb(0, 0, 0));
    QCOMPARE(screen.pixel(BandPoint(*form, 5)), qRgb(255, 255, 255));
    QCOMPARE(screen.pixel(68 + 20, 28 + 36), qRgb(128, 128, 128));
    QCOMPARE(screen.pixel(68 + 150, 28 + 20), qRgb(224, 201, 71));

    // Text shows where the captions, the button and the omega sign are.
    auto inked = [&](QRect box, QRgb background) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (screen.pixel(x, y) != background)
                    return true;
        return false;
    };
    QVERIFY(inked({368, 20, 50, 20}, FaceRgb()));   // "Result:"
    QVERIFY(inked({476, 52, 14, 22}, FaceRgb()));   // "Ω"
    // The box ends at 471, short of the omega at 476, so that sign cannot count as a result.
    QVERIFY(!inked({372, 52, 100, 22}, FaceRgb())); // the empty result
    QVERIFY(inked({92, 228, 10, 22}, qRgb(0, 0, 0)));        // "0" in white on black
    QVERIFY(inked({336, 324, 30, 22}, qRgb(255, 128, 0)));   // "1 k"
    // The button's face colour depends on the style, so it is sampled at a spot beside the text.
    QVERIFY(inked({380, 90, 70, 25}, screen.pixel(372, 102))); // "Calculate" on the button
    QVERIFY(form->TntLabel1->Width() > 5);
    // Without the glyph in this face, Qt would draw the omega from a fallback font and the ink
    // check above would pass all the same.
    QVERIFY(QFontMetrics(QFont("Liberation Sans Narrow")).inFont(QChar(0x3A9)));
}

// Scaling by 3/2 has to carry positions, sizes, fonts, hit testing and painting along together.
void TestWindow::scaledByOneAndAHalf()
{
    form->ScaleBy(3, 2);
    QTRY_COMPARE(form->Window()->frameGeometry().size(), QSize(form->Width(), form->Height()));
    // Halves go up: 289 becomes 433.5 and then 434, 77 becomes 115.5 and then 116.
    QCOMPARE(QRect(form->Risistor1->Left(), form->Risistor1->Top(), form->Risistor1->Width(), form->Risistor1->Height()),
             QRect(102, 42, 434, 116));
    // The height shows the rounding best: 35 becomes 52.5 and then 53, where rounding to even
    // would give 52.
    QCOMPARE(QRect(form->blok1->Left(), form->blok1->Top(), form->blok1->Width(), form->blok1->Height()), QRect(96, 336, 98, 53));
    QCOMPARE(form->Label1->Font()->Height(), 32);
    QCOMPARE(form->Lbl1cijfer->Font()->Height(), 24);
    QCOMPARE(form->Font()->Height(), 32);
    QCOMPARE(form->Button1->Handle()->geometry(), QRect(552, 126, 140, 56));

    // The hit map scales alike: digit 3's last own row, then digit 4's first.
    Click(QPoint(100, 336 + 48 * 3 + 47));
    QCOMPARE(form->Risistor1->GetRing1(), cbOranje);
    Click(QPoint(100, 336 + 48 * 4));
    QCOMPARE(form->Risistor1->GetRing1(), cbGeel);
    // And so does the picture: band 1 is now 14 pixels wide at 102 + 156.
    form->Window()->resize(900, 900);
    QTRY_COMPARE(form->Window()->size(), QSize(900, 900));
    // Yellow from the last click, sampled in the middle of the 14 pixel box; the height 54 is 36
    // scaled.
    QCOMPARE(Screen().pixel(102 + 156 + 7, 42 + 54), qRgb(255, 255, 0));
    // The box's first column is its black outline, which pins down where the band starts.
    QCOMPARE(Screen().pixel(102 + 156, 42 + 54), qRgb(0, 0, 0));
}

// An exception from a handler must end in a message box and not in the end of the program.
void TestWindow::errorInAHandlerIsShownWithTheTitle()
{
    form->blok3->OnMouseUp = [](TObject *, TMouseButton, TShiftState, int, int) { throw std::runtime_error("a broken swatch"); };
    QString title, text;
    // Set up before the click, because Click cannot return while the modal box is open. The
    // callback runs while the box waits, notes its texts and closes it. With no box the strings
    // stay empty and the comparisons fail.
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    Click(QPoint(form->blok3->Left() + 3, form->blok3->Top() + 3));
    QCOMPARE(title, QString("tst_window"));
    QCOMPARE(text, QString("a broken swatch"));
    Click(Centre(form->Button1));  // and the window goes on
    // The replaced handler set no ring, so the bands are still black and the result is 0.
    QCOMPARE(Result(), std::string("0"));
}

} // namespace

// Creates the QApplication before the test object. The .moc file comes last, since the class with
// Q_OBJECT is defined in this source file and must be known by then.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
