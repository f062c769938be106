// Typing a value to set the bands: what each typed text sets, or why it sets nothing, and the
// window driven by real key events, checked by what it shows. What a screen reader speaks of it is
// the screen-reader test's.

#include "app.h"
#include "bandcolours.h"

#include "calculator/form1.h"
#include "calculator/typedvalue.h"
#include "vcl/formatsettings.h"

#include <QScrollArea>
#include <QtTest>

#include <array>
#include <memory>
#include <string>

namespace {

// The tolerance palette's codes: 10, 5, 1 and 2 percent, top to bottom.
constexpr std::array<TCijferBerekening, 4> palette{cbSilver, cbGoud, cbBruin, cbRood};

// What a typed value comes to, as a test states it: the colours of the bands it sets, or the
// reason it gives.
QString Outcome(const TTypedValue &value)
{
    if (const auto *bands = std::get_if<TResistanceBands>(&value)) {
        QStringList names;
        for (const TCijferBerekening code : bands->Codes)
            names << QString::fromUtf8(BandCodes[code].ColourName);
        return names.join(' ');
    }
    if (const auto *tolerance = std::get_if<TToleranceBand>(&value))
        return "band 5 " + QString::fromUtf8(BandCodes[tolerance->Code].ColourName);
    return "refused: " + QString::fromStdString(std::get<TRefusal>(value).Reason);
}

} // namespace

class TestValueEntry : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatIsTyped_data();
    void readsWhatIsTyped();
    void beginsAValue_data();
    void beginsAValue();

    void initTestCase();
    void init();
    void cleanup();
    void typedResistanceSetsTheBandsAndCalculates();
    void typedToleranceSetsBandFive();
    void refusedValueChangesNothingAndSaysWhy();
    void backspaceEditsAndEscapeCloses();
    void closedEntryLeavesTheKeysAsTheyWere();
    void leavingTheWindowCloses();
    void theUsersDecimalSeparator();

private:
    QImage Screen() const { return form->Window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb BandColour(int n) const
    {
        return Screen().pixel(form->Risistor1->Left() + 108 + 16 * (n - 1), form->Risistor1->Top() + 36);
    }
    // Types text as a keyboard does: each character a key press and release at the focus.
    void Type(const QString &text)
    {
        for (const QChar c : text) {
            const Qt::KeyboardModifiers shift = c.isUpper() || c == '%' ? Qt::ShiftModifier : Qt::NoModifier;
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, c.toUpper().unicode(), shift, QString(c));
                QApplication::sendEvent(QApplication::focusWidget(), &key);
            }
        }
    }
    QWidget *Focus() const { return QApplication::focusWidget(); }

    std::unique_ptr<TApplication> app;
    std::unique_ptr<TForm1> form;
    QWindow *window = nullptr;
};

void TestValueEntry::readsWhatIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("outcome");

    const auto row = [](const char *name, const char *typed, const char *separator, const char *outcome) {
        QTest::newRow(name) << QString::fromUtf8(typed) << QString::fromUtf8(separator) << QString::fromUtf8(outcome);
    };
    // Every accepted form of a resistance, at the smallest multiplier that holds it in three digits.
    row("plain", "4700", ".", "yellow violet black brown");
    row("k in place of the mark", "4k7", ".", "yellow violet black brown");
    row("K in place of the mark", "4K7", ".", "yellow violet black brown");
    row("k after a decimal", "4.7k", ".", "yellow violet black brown");
    row("k after a space", "4.7 k", ".", "yellow violet black brown");
    row("omega sign", "4k7\u03A9", ".", "yellow violet black brown");
    row("ohm sign", "4.7 k\u2126", ".", "yellow violet black brown");
    row("ohms", "4700 ohms", ".", "yellow violet black brown");
    row("Ohm", "4k7Ohm", ".", "yellow violet black brown");
    row("surrounding spaces", "  4k7  ", ".", "yellow violet black brown");
    row("R in place of the mark", "2R2", ".", "red red black silver");
    row("R at the end", "100R", ".", "brown black black black");
    row("M in place of the mark", "1M5", ".", "brown green black yellow");
    row("M after", "1M", ".", "brown black black yellow");
    row("G", "9.99G", ".", "white white white violet");
    row("largest", "9990000000", ".", "white white white violet");
    row("one", "1", ".", "brown black black silver");
    row("below one", "0.47", ".", "black yellow violet silver");
    row("mark first", ".47", ".", "black yellow violet silver");
    row("smallest", "0.01", ".", "black black brown silver");
    row("a tenth", "0.1", ".", "black brown black silver");
    row("trailing mark", "47.", ".", "yellow violet black gold");
    row("zero", "0", ".", "black black black black");
    row("zero with a fraction", "0.00", ".", "black black black black");
    row("leading zeros", "0047", ".", "yellow violet black gold");
    row("trailing zeros of a fraction", "4.700", ".", "yellow violet black silver");
    row("three digits", "999", ".", "white white white black");
    row("three digits times ten", "1230", ".", "brown red orange brown");
    row("a comma as the user's mark", "4,7k", ",", "yellow violet black brown");
    row("the point beside a comma", "4.7k", ",", "yellow violet black brown");
    row("a mark of two bytes", "4\u00B77", "\u00B7", "yellow violet black silver");
    // Tolerances the palette has.
    row("ten percent", "10%", ".", "band 5 silver");
    row("five percent", "5%", ".", "band 5 gold");
    row("two percent", "2 %", ".", "band 5 red");
    row("one percent", "\u00B11%", ".", "band 5 brown");
    row("plus-minus and a space", "\u00B1 5 %", ".", "band 5 gold");
    row("a percent with a fraction", "5.0%", ".", "band 5 gold");
    // What the bands cannot show, each with its reason.
    row("four digits", "4701", ".", "refused: 4701: at most three significant digits");
    row("four digits with a prefix", "4.701k", ".", "refused: 4.701k: at most three significant digits");
    row("below the smallest", "0.001", ".", "refused: 0.001: below 0.01, the smallest value the bands show");
    row("below, in the user's mark", "0,005", ",", "refused: 0,005: below 0,01, the smallest value the bands show");
    row("not a multiple", "0.015", ".", "refused: 0.015: not a multiple of 0.01");
    row("above the largest", "10G", ".", "refused: 10G: above 9.99 G, the largest value the bands show");
    row("a tolerance the palette lacks", "0.5%", ".",
        "refused: 0.5%: no tolerance band of that value; the bands have 1, 2, 5 and 10 percent");
    row("no tolerance", "0%", ".", "refused: 0%: no tolerance band of that value; the bands have 1, 2, 5 and 10 percent");
    row("two marks", "4.7.1", ".", "refused: 4.7.1: not a resistance or a tolerance");
    row("a letter and a mark", "4k7.1", ".", "refused: 4k7.1: not a resistance or a tolerance");
    row("two letters", "4k7k", ".", "refused: 4k7k: not a resistance or a tolerance");
    row("milli is no prefix", "4m7", ".", "refused: 4m7: not a resistance or a tolerance");
    row("R after a decimal", "4.7R", ".", "refused: 4.7R: not a resistance or a tolerance");
    row("a mark alone", ".", ".", "refused: .: not a resistance or a tolerance");
    row("a unit alone", "ohm", ".", "refused: ohm: not a resistance or a tolerance");
    row("a sign", "-47", ".", "refused: -47: not a resistance or a tolerance");
    row("percent alone", "%", ".", "refused: %: not a resistance or a tolerance");
    row("a unit on a tolerance", "5 ohm%", ".", "refused: 5 ohm%: not a resistance or a tolerance");
    row("nothing", "", ".", "refused: : not a resistance or a tolerance");
}

void TestValueEntry::readsWhatIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, separator);
    QFETCH(QString, outcome);
    QCOMPARE(Outcome(ReadTypedValue(typed.toStdString(), separator.toStdString(), palette)), outcome);
}

void TestValueEntry::beginsAValue_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("begins");
    QTest::newRow("digit") << "7" << "." << true;
    QTest::newRow("point") << "." << "," << true;
    QTest::newRow("the user's mark") << "," << "," << true;
    QTest::newRow("a comma elsewhere") << "," << "." << false;
    QTest::newRow("plus-minus") << QString::fromUtf8("\u00B1") << "." << true;
    QTest::newRow("letter") << "k" << "." << false;
    QTest::newRow("space") << " " << "." << false;
    QTest::newRow("percent") << "%" << "." << false;
}

void TestValueEntry::beginsAValue()
{
    QFETCH(QString, character);
    QFETCH(QString, separator);
    QFETCH(bool, begins);
    QCOMPARE(CanBeginValue(character.toStdString(), separator.toStdString()), begins);
}

void TestValueEntry::initTestCase()
{
    app = StartApplication();
}

void TestValueEntry::init()
{
    FormatSettings = TFormatSettings();
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
    window = form->Window()->windowHandle();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestValueEntry::cleanup()
{
    form.reset();
}

void TestValueEntry::typedResistanceSetsTheBandsAndCalculates()
{
    const QImage before = Screen();
    Type("4k7");
    QVERIFY(Screen() != before);  // the entry shows what is typed
    QCOMPARE(Focus(), form->Button1->Handle());
    QCOMPARE(form->Label48->Caption(), std::string());  // nothing set yet
    QTest::keyClick(window, Qt::Key_Return);
    const int expected[4] = {cbGeel, cbPaars, cbZwart, cbBruin};
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(BandColour(n), bandColours[expected[n - 1]]);
    QCOMPARE(form->Label48->Caption(), std::string("4700"));
    QCOMPARE(Focus(), form->Button1->Handle());

    // Closed, the window is what a click on the same swatches and Calculate would leave.
    const QImage typed = Screen();
    form->Risistor1->SetRing1(cbZwart);
    form->Risistor1->SetRing2(cbZwart);
    form->Risistor1->SetRing4(cbZwart);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(form->blok5->Left() + 5, form->blok5->Top() + 5));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(form->blok18->Left() + 5, form->blok18->Top() + 5));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(form->Shape43->Left() + 5, form->Shape43->Top() + 5));
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(Screen(), typed);
}

void TestValueEntry::typedToleranceSetsBandFive()
{
    Type("5%");
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(BandColour(5), bandColours[cbGoud]);
    QCOMPARE(form->Label48->Caption(), std::string());  // a tolerance calculates nothing
}

void TestValueEntry::refusedValueChangesNothingAndSaysWhy()
{
    form->Risistor1->SetRing1(cbRood);
    const QImage before = Screen();
    Type("4701");
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(form->Risistor1->GetRing1(), cbRood);
    QCOMPARE(form->Label48->Caption(), std::string());
    QVERIFY(Screen() != before);  // the entry, with its reason
    // Still open: a corrected value is taken from there.
    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(form->Label48->Caption(), std::string("470"));
    QCOMPARE(form->Risistor1->GetRing1(), cbGeel);
    QVERIFY(Screen() != before);
}

void TestValueEntry::backspaceEditsAndEscapeCloses()
{
    const QImage before = Screen();
    Type(QString::fromUtf8("\u00B147"));
    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::keyClick(window, Qt::Key_Backspace);  // the two bytes of "±" at once
    QTest::keyClick(window, Qt::Key_Backspace);  // nothing left to take
    Type("2%");
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(BandColour(5), bandColours[cbRood]);

    Type("33");
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(form->Risistor1->GetRing1(), cbZwart);
    form->Risistor1->SetRing5(cbWit);  // white, as at start
    QCOMPARE(Screen(), before);         // closed, and nothing else changed
}

void TestValueEntry::closedEntryLeavesTheKeysAsTheyWere()
{
    // Keys that cannot begin a value open nothing; Enter and Space press Calculate.
    const QImage before = Screen();
    for (const char *text : {"k", "%", "R", " "})
        Type(text);
    QCOMPARE(form->Label48->Caption(), std::string("0"));  // Space pressed it
    form->Label48->SetCaption("");
    QCOMPARE(Screen(), before);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(form->Label48->Caption(), std::string("0"));
}

void TestValueEntry::leavingTheWindowCloses()
{
    const QImage before = Screen();
    Type("47");
    QVERIFY(Screen() != before);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(Screen(), before);
    form->Window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Return);  // presses Calculate: the entry is gone
    QCOMPARE(form->Label48->Caption(), std::string("0"));
}

void TestValueEntry::theUsersDecimalSeparator()
{
    // A German user's separator, read from the locale as the program reads it.
    qputenv("LC_ALL", "de_DE.UTF-8");
    GetLocaleFormatSettings();
    qunsetenv("LC_ALL");
    QCOMPARE(FormatSettings.DecimalSeparator, std::string(","));
    Type("2,2");
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(form->Label48->Caption(), std::string("2,2"));
}

QTEST_MAIN(TestValueEntry)
#include "tst_valueentry.moc"
