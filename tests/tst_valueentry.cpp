// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing a value to set the bands: what each typed text sets, or why it sets nothing, and the
// window driven by real key events, checked by what it shows. What a screen reader speaks of it is
// the screen-reader test's.

#include "app.h"
#include "bandcolours.h"
#include "message.h"
#include "typedcheck.h"

#include "calculator/form1.h"
#include "calculator/typedvalue.h"
#include "calculator/valueentry.h"
#include "vcl/formatsettings.h"

#include <QRandomGenerator>
#include <QScrollArea>
#include <QtTest>

#include <array>
#include <memory>
#include <string>

namespace {

// What a typed value comes to, as a test states it: the colours of the bands it sets, or the
// reason it gives. Typed colours show band 5 too ("-" where it is left as it was) and "reversed"
// where they were read from the other end.
QString Outcome(const TTypedValue &value)
{
    // The code is used as an index into BandCodes, so it must be one that the table holds.
    const auto name = [](TCijferBerekening code) { return QString::fromUtf8(BandCodes[code].ColourName); };
    const auto names = [&](const std::array<TCijferBerekening, 4> &codes) {
        QStringList list;
        for (const TCijferBerekening code : codes)
            list << name(code);
        return list.join(' ');
    };
    // A resistance gives just its four band colours: 4700 becomes "yellow violet black brown".
    if (const auto *bands = std::get_if<TResistanceBands>(&value))
        return names(bands->Codes);
    // Example: "brown black red" names no tolerance and becomes "colours black brown black red -".
    if (const auto *colours = std::get_if<TColourBands>(&value))
        return "colours " + names(colours->Codes) + " " + (colours->Tolerance ? name(*colours->Tolerance) : "-") +
               (colours->Reversed ? " reversed" : "");
    if (const auto *tolerance = std::get_if<TToleranceBand>(&value))
        return "band 5 " + name(tolerance->Code);
    // The last alternative is taken without a test: std::get throws if the variant ever holds a
    // kind not handled above.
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
    void aToleranceAmongCodesWithoutOne();
    void anyTextIsReadSoundly_data();
    void anyTextIsReadSoundly();

    void initTestCase();
    void init();
    void cleanup();
    void typedResistanceSetsTheBandsAndCalculates();
    void typedToleranceSetsBandFive();
    void refusedValueChangesNothingAndSaysWhy();
    void backspaceEditsAndEscapeCloses();
    void closedEntryLeavesTheKeysAsTheyWere();
    void everyPrintableKeyOpensTheEntry();
    void aSignOrAnAmbiguousPrefixChangesNothingAndSaysWhy();
    void typedColoursSetTheBandsAndCalculate();
    void aRefusalLiesWholeInsideTheWindow();
    void aMessageCutOffOrCoveredIsFound_data();
    void aMessageCutOffOrCoveredIsFound();
    void leavingTheWindowCloses();
    void theUsersDecimalSeparator();

private:
    // Converted to RGB32 so that pixels come back opaque and compare equal to qRgb values.
    QImage Screen() const { return form->Window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb BandColour(int n) const
    {
        // The middle of band n's fill: band 1 spans x 104 to 112 and rows 16 to 56 of the
        // component, so its centre is 108, 36, and each further band lies 16 to the right.
        return Screen().pixel(form->Risistor1->Left() + 108 + 16 * (n - 1), form->Risistor1->Top() + 36);
    }
    // Types text as a keyboard does: each character a key press and release at the focus.
    void Type(const QString &text)
    {
        // The focus widget is asked for anew for each event, since a key may move the focus. There
        // must be one, which is why init() waits for the window to be active. sendEvent delivers
        // at once, so the effect of a key is in place when Type returns.
        for (const QChar c : text) {
            // Qt's key codes for letters are those of the capitals, so the code is raised to upper
            // case and the event's text carries the character as typed.
            const Qt::KeyboardModifiers shift = c.isUpper() || c == '%' ? Qt::ShiftModifier : Qt::NoModifier;
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, c.toUpper().unicode(), shift, QString(c));
                QApplication::sendEvent(QApplication::focusWidget(), &key);
            }
        }
    }
    QWidget *Focus() const { return QApplication::focusWidget(); }
    std::vector<QRgb> BandColours(int count = 4) const
    {
        std::vector<QRgb> colours;
        for (int n = 1; n <= count; ++n)
            colours.push_back(BandColour(n));
        return colours;
    }
    // Null while no message is shown, which the tests use to check that one has gone.
    TLabel *Message() const { return ShownMessage(*form); }

    // Declared before the form so that it is destroyed after it.
    std::unique_ptr<TApplication> app;
    std::unique_ptr<TForm1> form;
    // Belongs to the form's window; init() fetches it again for each new form.
    QWindow *window = nullptr;
};

void TestValueEntry::readsWhatIsTyped_data()
{
    // Names and types must match the QFETCH lines in readsWhatIsTyped().
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<QString>("outcome");

    // The decimal and thousand separators of a locale: C's, English's, German's (Dutch's alike),
    // French's, and one with a mark of two bytes.
    struct TLocale { const char *decimal, *thousands; };
    // Each pair is the decimal mark, then the thousand separator; an empty second string means
    // that the locale groups nothing.
    const TLocale c{".", ""}, en{".", ","}, de{",", "."}, fr{",", "\u202F"}, dot{"\u00B7", ""};
    const auto row = [](const char *name, const char *typed, TLocale locale, const char *outcome) {
        QTest::newRow(name) << QString::fromUtf8(typed) << QString::fromUtf8(locale.decimal)
                            << QString::fromUtf8(locale.thousands) << QString::fromUtf8(outcome);
    };
    // Every accepted form of a resistance, at the smallest multiplier that holds it in three digits.
    row("plain", "4700", c, "yellow violet black brown");
    // 4700 is 470 times 10: digits 4, 7, 0 and brown as the multiplier.
    row("k in place of the mark", "4k7", c, "yellow violet black brown");
    row("K in place of the mark", "4K7", c, "yellow violet black brown");
    row("k after a decimal", "4.7k", c, "yellow violet black brown");
    row("k after a space", "4.7 k", c, "yellow violet black brown");
    row("omega sign", "4k7\u03A9", c, "yellow violet black brown");
    row("ohm sign", "4.7 k\u2126", c, "yellow violet black brown");
    row("ohms", "4700 ohms", c, "yellow violet black brown");
    row("Ohm", "4k7Ohm", c, "yellow violet black brown");
    row("surrounding spaces", "  4k7  ", c, "yellow violet black brown");
    // 2.2 is 220 times 0.01, so the multiplier is silver. Gold, 0.1, would hold it too, as 022,
    // but the smallest multiplier wins.
    row("R in place of the mark", "2R2", c, "red red black silver");
    row("r in place of the mark", "4r7", c, "yellow violet black silver");
    row("R at the end", "100R", c, "brown black black black");
    // A letter in first place stands for the decimal mark with nothing before it: R47 is 0.47, K47
    // is 470 and M47 is 470000.
    row("R first", "R47", c, "black yellow violet silver");
    row("r first, a zero before", "0r47", c, "black yellow violet silver");
    row("K first", "K47", c, "yellow violet black black");
    row("k first", "k47", c, "yellow violet black black");
    row("M first", "M47", c, "yellow violet black orange");
    row("M in place of the mark", "1M5", c, "brown green black yellow");
    row("M after", "1M", c, "brown black black yellow");
    row("G after", "1G", c, "brown black black violet");
    // The top of the range: three nines times 10000000, the largest multiplier a band code has.
    row("G", "9.99G", c, "white white white violet");
    row("largest", "9990000000", c, "white white white violet");
    row("one", "1", c, "brown black black silver");
    row("below one", "0.47", c, "black yellow violet silver");
    row("mark first", ".47", c, "black yellow violet silver");
    // The bottom of the range: 001 times 0.01.
    row("smallest", "0.01", c, "black black brown silver");
    row("a tenth", "0.1", c, "black brown black silver");
    // A mark with nothing after it is accepted: 47 is 470 times 0.1, hence gold.
    row("trailing mark", "47.", c, "yellow violet black gold");
    // Every multiplier holds zero, so the smallest-multiplier rule would give silver; zero takes
    // black, times one, instead.
    row("zero", "0", c, "black black black black");
    row("zero with a fraction", "0.00", c, "black black black black");
    row("leading zeros", "0047", c, "yellow violet black gold");
    // Trailing zeros are not significant digits: 4.700 is 4.7, or 470 times 0.01.
    row("trailing zeros of a fraction", "4.700", c, "yellow violet black silver");
    row("three digits", "999", c, "white white white black");
    row("three digits times ten", "1230", c, "brown red orange brown");
    row("a comma as the user's mark", "4,7k", de, "yellow violet black brown");
    // Only one digit follows the point, so it cannot be a group of thousands and is read as a
    // decimal mark, although this locale uses the comma.
    row("the point beside a comma", "4.7k", de, "yellow violet black brown");
    row("a mark of two bytes", "4\u00B77", dot, "yellow violet black silver");
    // Thousands grouped as the locale groups them, where that can mean one thing only.
    row("grouped twice by points", "1.000.000", de, "brown black black yellow");
    // The comma settles that the point groups: 2200, or 220 times 10.
    row("grouped, then a decimal comma", "2.200,0", de, "red red black brown");
    row("grouped by a comma", "1,000", en, "brown black black brown");
    // The prefix applies to the grouped number: 4700 k is 4700000, or 470 times 10000.
    row("grouped by a comma, with k", "4,700k", en, "yellow violet black yellow");
    // Four digits cannot be a group, so the point marks decimals: 1, or 100 times 0.01.
    row("a point and four digits", "1.0000", de, "brown black black silver");
    // A grouped number does not start with a lone zero, so this can only be 0.47.
    row("a zero before the point", "0.470", de, "black yellow violet silver");
    row("grouped by a narrow space", "4\u202F700", fr, "yellow violet black brown");
    row("grouped by a plain space", "4 700", fr, "yellow violet black brown");
    row("a comma where none groups", "1,000", c, "refused: 1,000, not a resistance, a tolerance or colours");
    // The comma is not the English decimal mark, and one digit after it makes no group, so neither
    // reading is left.
    row("a comma of no group", "1,5", en, "refused: 1,5, not a resistance, a tolerance or colours");
    // Where "." both groups and marks decimals, a number that either could be says both.
    row("a thousand or one", "1.000", de, "refused: 1.000 could mean 1000 or 1,000, type the one you mean");
    // One point with three digits behind it fits both readings. The reason writes the second one
    // with the user's own decimal mark.
    row("4700 or 4.7", "4.700", de, "refused: 4.700 could mean 4700 or 4,700, type the one you mean");
    row("with k", "4.700k", de, "refused: 4.700k could mean 4700k or 4,700k, type the one you mean");
    // Here the point does not group, so nothing is ambiguous.
    row("the same in English is a decimal", "4.700", en, "yellow violet black silver");
    // Tolerances the palette has.
    row("ten percent", "10%", c, "band 5 silver");
    row("five percent", "5%", c, "band 5 gold");
    row("two percent", "2 %", c, "band 5 red");
    row("one percent", "\u00B11%", c, "band 5 brown");
    row("plus-minus and a space", "\u00B1 5 %", c, "band 5 gold");
    row("a percent with a fraction", "5.0%", c, "band 5 gold");
    row("a percent with a comma", "5,0%", de, "band 5 gold");
    // Colours read off a resistor, in English (the user's language is the test's, C).
    row("five colours", "brown black black red gold", c, "colours brown black black red gold");
    // Four colours hold two digits, a multiplier and a tolerance. The window has three digit
    // bands, so a black is put in front: 047 times 100 is the same 4700.
    row("four colours", "yellow violet red gold", c, "colours black yellow violet red gold");
    // Three colours hold two digits and a multiplier, and leave the tolerance open.
    row("three colours", "brown black red", c, "colours black brown black red -");
    row("hyphens", "brown-black-black-red-gold", c, "colours brown black black red gold");
    row("commas and spaces", "brown, black,black , red,gold", c, "colours brown black black red gold");
    row("any case", "Brown BLACK black Red gOLD", c, "colours brown black black red gold");
    row("purple and gray", "purple gray black black brown", c, "colours violet grey black black brown");
    row("codes", "BN BK BK RD GD", c, "colours brown black black red gold");
    row("codes in lower case", "ye vt bk bn", c, "colours black yellow violet black brown");
    // White, grey and violet pass as digits and blue as multiplier; only green fails, since the
    // palette offers no such tolerance.
    row("every code", "WH GY VT BU GN", c, "refused: WH GY VT BU GN, green cannot be the tolerance");
    row("codes of the rest", "OG YE SR", c, "colours black orange yellow silver -");
    // A shortened name is accepted as soon as one colour is left: "bla" can only be black, while
    // "bl" further down could also be blue.
    row("shortened where one colour", "br bla bla re go", c, "colours brown black black red gold");
    row("one letter where one colour", "y v r g", c, "refused: y v r g, g could be green, grey or gold");
    // Gold cannot be a first digit, so the row is taken from the other end; the bands are then set
    // in the proper order and the result is marked as reversed.
    row("read from the other end", "gold red black black brown", c, "colours brown black black red gold reversed");
    row("four from the other end", "silver red violet yellow", c, "colours black yellow violet red silver reversed");
    row("leading zero", "black brown black gold", c, "colours black black brown black gold");
    // Colours that cannot be bands, each with its reason.
    row("gold on every band", "gold gold gold gold gold", c, "refused: gold gold gold gold gold, gold cannot be the first digit");
    // Turned round, this row would begin with gold, which cannot be a digit either, so the reason
    // speaks of the order as typed.
    row("white as multiplier", "brown black black white gold", c, "refused: brown black black white gold, white cannot be the multiplier");
    row("gold digit of four", "brown gold black gold", c, "refused: brown gold black gold, gold cannot be the second digit");
    // Turned round, this would name the digits 3, 2, 0, the multiplier 1 and a 1 percent
    // tolerance, yet it is refused: a tolerance that does not fit is not enough to turn the
    // reading round.
    row("no such tolerance", "brown black black red orange", c, "refused: brown black black red orange, orange cannot be the tolerance");
    // Six colours have a reason of their own; two or seven get the general one about the count.
    row("a sixth colour", "brown black black red gold brown", c,
        "refused: brown black black red gold brown, the window has no band for a sixth colour, the temperature coefficient");
    row("two colours", "red red", c, "refused: red red, type three, four or five colours");
    row("one colour", "red", c, "refused: red, type three, four or five colours");
    row("seven colours", "red red red red red red red", c, "refused: red red red red red red red, type three, four or five colours");
    row("not a colour", "brown blak red", c, "refused: brown blak red, blak is not a colour");
    row("shortened too far", "bl red red", c, "refused: bl red red, bl could be black or blue");
    row("a digit among colours", "red 4 red", c, "refused: red 4 red, 4 is not a colour");
    // What the bands cannot show, each with its reason.
    row("four digits", "4701", c, "refused: 4701, at most three significant digits");
    // Significant digits are counted, whatever the prefix: 4.701k has four.
    row("four digits with a prefix", "4.701k", c, "refused: 4.701k, at most three significant digits");
    row("four digits grouped", "1.000,5", de, "refused: 1.000,5, at most three significant digits");
    row("below the smallest", "0.001", c, "refused: 0.001, below 0.01 ohms, the smallest value the bands show");
    row("below, in the user's mark", "0,005", de, "refused: 0,005, below 0,01 ohms, the smallest value the bands show");
    // Only two significant digits and above the minimum, but 1.5 times 0.01 cannot be shown by
    // whole digits.
    row("not a multiple", "0.015", c, "refused: 0.015, not a multiple of 0.01 ohms");
    // 100 times 100000000 would be needed, ten times the largest multiplier.
    row("above the largest", "10G", c, "refused: 10G, above 9.99 gigohms, the largest value the bands show");
    // A small m is refused wherever it stands, while a capital M is read as mega in the rows
    // above.
    row("milli or mega", "1m", c, "refused: 1m, m could mean milli or mega, write M for mega");
    row("milli or mega in place of the mark", "4m7", c, "refused: 4m7, m could mean milli or mega, write M for mega");
    row("milli or mega after a space", "470 m", c, "refused: 470 m, m could mean milli or mega, write M for mega");
    row("a minus", "-4k7", c, "refused: -4k7, the bands show no sign");
    row("a plus", "+47", c, "refused: +47, the bands show no sign");
    row("a minus sign", "\u22124k7", c, "refused: \u22124k7, the bands show no sign");
    row("a negative tolerance", "-5%", c, "refused: -5%, the bands show no sign");
    // The reason lists what band 5 offers, so the user sees what can be typed instead.
    row("a tolerance the palette lacks", "0.5%", c,
        "refused: 0.5%, no tolerance band of that value, the tolerance is 1, 2, 5 or 10 percent");
    row("no tolerance", "0%", c, "refused: 0%, no tolerance band of that value, the tolerance is 1, 2, 5 or 10 percent");
    row("two marks", "4.7.1", c, "refused: 4.7.1, not a resistance, a tolerance or colours");
    row("a letter and a mark", "4k7.1", c, "refused: 4k7.1, not a resistance, a tolerance or colours");
    row("two letters", "4k7k", c, "refused: 4k7k, not a resistance, a tolerance or colours");
    row("R after a decimal", "4.7R", c, "refused: 4.7R, not a resistance, a tolerance or colours");
    // R alone is taken for a shortened red, so the reason is about the number of colours; k in the
    // next row begins no colour and gets the general reason.
    row("a letter alone", "R", c, "refused: R, type three, four or five colours");
    row("a code without digits", "k", c, "refused: k, not a resistance, a tolerance or colours");
    row("a mark alone", ".", c, "refused: ., not a resistance, a tolerance or colours");
    row("a unit alone", "ohm", c, "refused: ohm, not a resistance, a tolerance or colours");
    row("percent alone", "%", c, "refused: %, not a resistance, a tolerance or colours");
    row("a unit on a tolerance", "5 ohm%", c, "refused: 5 ohm%, not a resistance, a tolerance or colours");
    // The reason starts with the text as typed, so for empty text it starts with the comma.
    row("nothing", "", c, "refused: , not a resistance, a tolerance or colours");
}

void TestValueEntry::readsWhatIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, separator);
    QFETCH(QString, thousands);
    QFETCH(QString, outcome);
    // Starts from the program's own rules, so the bands on offer are the real ones, and replaces
    // only the two separators.
    TReadingRules rules = ReadingRules();
    rules.DecimalSeparator = separator.toStdString();
    rules.ThousandSeparator = thousands.toStdString();
    QCOMPARE(Outcome(ReadTypedValue(typed.toStdString(), rules)), outcome);
}

void TestValueEntry::beginsAValue_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("begins");
    QTest::newRow("digit") << "7" << true;
    QTest::newRow("point") << "." << true;
    QTest::newRow("comma") << "," << true;
    // Two bytes in UTF-8, so the check must take a whole character and not a single byte.
    QTest::newRow("plus-minus") << QString::fromUtf8("\u00B1") << true;
    QTest::newRow("letter") << "k" << true;
    QTest::newRow("capital") << "R" << true;
    QTest::newRow("percent") << "%" << true;
    // Opens the entry although no value with a sign is accepted: the refusal can then be shown
    // instead of the key being ignored.
    QTest::newRow("minus") << "-" << true;
    // Space must stay free, since it presses Calculate; the empty string stands for keys that
    // produce no text.
    QTest::newRow("space") << " " << false;
    QTest::newRow("none") << "" << false;
}

void TestValueEntry::beginsAValue()
{
    QFETCH(QString, character);
    QFETCH(bool, begins);
    QCOMPARE(CanBeginValue(character.toStdString()), begins);
}

void TestValueEntry::aToleranceAmongCodesWithoutOne()
{
    // Band 5 offered every code there is, and a byte that is none: those without a tolerance are
    // passed over.
    TReadingRules rules = ReadingRules();
    // Offered is indexed from 0, so this is band 5.
    rules.Offered[4].clear();
    for (const TBandCode &code : BandCodes)
        rules.Offered[4].push_back(code.Code);
    // No entry of BandCodes has this byte, so using it as an index without a check would read past
    // the table.
    rules.Offered[4].push_back(static_cast<TCijferBerekening>(200));
    // The palette lacks 0.25 percent; it is accepted here only because blue is now on offer.
    QCOMPARE(Outcome(ReadTypedValue("0.25%", rules)), QString("band 5 blue"));
    // The list in the reason is built from the codes on offer and sorted by value: seven
    // tolerances here against the palette's four.
    QCOMPARE(Outcome(ReadTypedValue("3%", rules)),
             QString("refused: 3%, no tolerance band of that value, the tolerance is 0.1, 0.25, 0.5, 1, 2, 5 or 10 percent"));
}

void TestValueEntry::anyTextIsReadSoundly_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::newRow("C") << "." << "";
    QTest::newRow("German") << "," << ".";
    QTest::newRow("English") << "." << ",";
    QTest::newRow("French") << "," << QString::fromUtf8("\u202F");
}

void TestValueEntry::anyTextIsReadSoundly()
{
    // Random texts of what values and colours are made of, seeded so that a failure replays.
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    TReadingRules rules = ReadingRules();
    rules.DecimalSeparator = decimal.toStdString();
    rules.ThousandSeparator = thousands.toStdString();
    // The global decimal mark is kept equal to the one in the rules, so that text formatted
    // through it agrees with them. init() sets it back before the next row.
    FormatSettings.DecimalSeparator = rules.DecimalSeparator;
    // Besides parts of valid input the list holds "\xFF", which is never valid UTF-8, and a letter
    // that no value or colour uses.
    const std::vector<std::string> pieces{"0", "1", "4", "7", "9", "00", "470", ".", ",", "\u202F", " ", "-", "+", "%",
                                          "\u00B1", "k", "K", "R", "r", "M", "m", "G", "\u03A9", "ohm", "s", "red", "gold",
                                          "silver", "BN", "bl", "br", "white", "gr", "\xFF", "\u00FC"};
    // The seed is fixed, so every row sees the same 20000 texts and differs only in its
    // separators.
    QRandomGenerator random(2312);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // The upper bound is excluded, so a text has 1 to 8 pieces.
        for (int n = int(random.bounded(1, 9)); n > 0; --n)
            text += pieces[random.bounded(int(pieces.size()))];
        // An empty string means that the reading was sound; otherwise it says what was wrong, and
        // the text is printed with it.
        const std::string fault = TypedValueFault(text, rules);
        QVERIFY2(fault.empty(), (text + ": " + fault).c_str());
    }
}

void TestValueEntry::initTestCase()
{
    app = StartApplication();
}

void TestValueEntry::init()
{
    // Must come before the form is built: other tests change these global settings, and each form
    // should start from the defaults.
    FormatSettings = TFormatSettings();
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
    window = form->Window()->windowHandle();
    // Without an active window there is no focus widget for Type() to send its keys to.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestValueEntry::cleanup()
{
    // The form goes before the next init() makes another, so two windows never compete for the
    // focus. The window pointer must not be used from here until init() sets it again.
    form.reset();
}

void TestValueEntry::typedResistanceSetsTheBandsAndCalculates()
{
    const QImage before = Screen();
    Type("4k7");
    QVERIFY(Screen() != before);  // the entry shows what is typed
    // The focus stays on Calculate while the entry is open, so typing does not take it away from
    // the button.
    QCOMPARE(Focus(), form->Button1->Handle());
    QCOMPARE(form->Label48->Caption(), std::string());  // nothing set yet
    QTest::keyClick(window, Qt::Key_Return);
    // 4700 as 470 times 10: digits 4, 7, 0, then brown as the multiplier.
    const int expected[4] = {cbGeel, cbPaars, cbZwart, cbBruin};
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(BandColour(n), bandColours[expected[n - 1]]);
    QCOMPARE(form->Label48->Caption(), std::string("4700"));
    QCOMPARE(Focus(), form->Button1->Handle());

    // Closed, the window is what a click on the same swatches and Calculate would leave.
    const QImage typed = Screen();
    // Rings 1, 2 and 4 are put back to black so that the three clicks have to set them again; ring
    // 3 is black for this value anyway.
    form->Risistor1->SetRing1(cbZwart);
    form->Risistor1->SetRing2(cbZwart);
    form->Risistor1->SetRing4(cbZwart);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(form->blok5->Left() + 5, form->blok5->Top() + 5));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(form->blok18->Left() + 5, form->blok18->Top() + 5));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(form->Shape43->Left() + 5, form->Shape43->Top() + 5));
    // Calculate still has the focus, so Space presses it. After that the whole window must match,
    // not just the bands.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(Screen(), typed);
}

void TestValueEntry::typedToleranceSetsBandFive()
{
    Type("5%");
    // The Enter of the number pad is a key of its own, Key_Enter rather than Key_Return, and must
    // accept the value as well.
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(BandColour(5), bandColours[cbGoud]);
    QCOMPARE(form->Label48->Caption(), std::string());  // a tolerance calculates nothing
}

void TestValueEntry::refusedValueChangesNothingAndSaysWhy()
{
    // Not the starting colour, so a refusal that reset the bands would be noticed.
    form->Risistor1->SetRing1(cbRood);
    const QImage before = Screen();
    Type("4701");
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(form->Risistor1->GetRing1(), cbRood);
    QCOMPARE(form->Label48->Caption(), std::string());
    QVERIFY(Screen() != before);  // the entry, with its reason
    // Still open: a corrected value is taken from there.
    QTest::keyClick(window, Qt::Key_Backspace);
    // Removing the last character leaves 470, which fits as 470 times 1 and turns band 1 from red
    // to yellow.
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(form->Label48->Caption(), std::string("470"));
    QCOMPARE(form->Risistor1->GetRing1(), cbGeel);
    QVERIFY(Screen() != before);
}

void TestValueEntry::backspaceEditsAndEscapeCloses()
{
    const QImage before = Screen();
    // Three characters but four bytes in UTF-8, so removing single bytes would leave half a
    // character behind.
    Type(QString::fromUtf8("\u00B147"));
    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::keyClick(window, Qt::Key_Backspace);  // the two bytes of "±" at once
    QTest::keyClick(window, Qt::Key_Backspace);  // nothing left to take
    Type("2%");
    // Reads as plain 2%, which shows that the extra Backspace on the empty entry did no harm.
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(BandColour(5), bandColours[cbRood]);

    Type("33");
    QTest::keyClick(window, Qt::Key_Escape);
    // The 33 was dropped and not set: ring 1 still has its starting code.
    QCOMPARE(form->Risistor1->GetRing1(), cbZwart);
    // The 2% above turned band 5 red, so it must be white again before the picture can equal the
    // first one.
    form->Risistor1->SetRing5(cbWit);  // white, as at start
    QCOMPARE(Screen(), before);         // closed, and nothing else changed
}

void TestValueEntry::closedEntryLeavesTheKeysAsTheyWere()
{
    // Keys that type nothing open nothing; Enter and Space press Calculate.
    const QImage before = Screen();
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_Shift, Qt::Key_Insert})
        QTest::keyClick(window, key);
    // With Ctrl held, a letter is a shortcut and not text, so it must not open the entry.
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(Screen(), before);
    Type(" ");
    // All rings start at cbZwart, so Calculate shows 000 times 1.
    QCOMPARE(form->Label48->Caption(), std::string("0"));  // Space pressed it
    // Clears the result so that the window can be compared with its first picture.
    form->Label48->SetCaption("");
    QCOMPARE(Screen(), before);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(form->Label48->Caption(), std::string("0"));
}

void TestValueEntry::everyPrintableKeyOpensTheEntry()
{
    // A letter begins a resistance code: none is swallowed.
    Type("R47");
    QTest::keyClick(window, Qt::Key_Return);
    // 0.47 as 047 times 0.01. Band 1 takes part too: a leading zero is shown as black.
    QCOMPARE(BandColours(), (std::vector<QRgb>{bandColours[cbZwart], bandColours[cbGeel], bandColours[cbPaars], bandColours[cbSilver]}));
    QCOMPARE(form->Label48->Caption(), std::string("0.47"));
    Type("K47");
    QTest::keyClick(window, Qt::Key_Return);
    // 470 times 1. The first value was accepted and its entry closed, so this text started afresh
    // and was not added to R47.
    QCOMPARE(BandColours(), (std::vector<QRgb>{bandColours[cbGeel], bandColours[cbPaars], bandColours[cbZwart], bandColours[cbZwart]}));
    QCOMPARE(form->Label48->Caption(), std::string("470"));
    QCOMPARE(Focus(), form->Button1->Handle());
}

void TestValueEntry::aSignOrAnAmbiguousPrefixChangesNothingAndSaysWhy()
{
    for (const char *typed : {"-4k7", "1m"}) {
        // Set again on each round so that the bands differ from their starting state and any reset
        // would show.
        form->Risistor1->SetRing1(cbRood);
        const std::vector<QRgb> bands = BandColours();
        Type(typed);
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(BandColours(), bands);
        QCOMPARE(form->Label48->Caption(), std::string());
        QVERIFY(Message());
        // Only the start is checked here; the full wording of both reasons is covered by
        // readsWhatIsTyped().
        QVERIFY2(Message()->Caption().starts_with(std::string(typed) + ", "), Message()->Caption().c_str());
        // Closes the refused entry, which stays open after Enter, so that the next text starts
        // empty.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!Message());
    }
}

void TestValueEntry::typedColoursSetTheBandsAndCalculate()
{
    struct TCase
    {
        const char *typed;
        std::vector<TCijferBerekening> bands;  // 1 to 5
        const char *result;
        const char *confirmation;
    };
    // Two digits get a black in front: yellow violet red is 047 times 100, so 4700, and orange
    // orange brown is 033 times 10, so 330. The confirmation names all the bands as set, in the
    // proper order even when they were typed from the other end.
    const TCase cases[] = {
        {"brown black black red gold", {cbBruin, cbZwart, cbZwart, cbRood, cbGoud}, "10000",
         "brown, black, black, red, gold, 10000 ohms"},
        {"yellow violet red gold", {cbZwart, cbGeel, cbPaars, cbRood, cbGoud}, "4700",
         "black, yellow, violet, red, gold, 4700 ohms"},
        {"BN BK BK RD GD", {cbBruin, cbZwart, cbZwart, cbRood, cbGoud}, "10000", "brown, black, black, red, gold, 10000 ohms"},
        {"gold red black black brown", {cbBruin, cbZwart, cbZwart, cbRood, cbGoud}, "10000",
         "brown, black, black, red, gold, read from the other end, 10000 ohms"},
        // Three bands: band 5 keeps the silver set before.
        {"orange orange brown", {cbZwart, cbOranje, cbOranje, cbBruin, cbSilver}, "330",
         "black, orange, orange, brown, the tolerance band left as it was, 330 ohms"},
    };
    for (const TCase &c : cases) {
        // Only the case with three colours may still show this silver afterwards; the others must
        // replace it with gold.
        form->Risistor1->SetRing5(cbSilver);
        Type(QString::fromUtf8(c.typed));
        QTest::keyClick(window, Qt::Key_Return);
        std::vector<QRgb> expected;
        for (const TCijferBerekening code : c.bands)
            expected.push_back(bandColours[code]);
        QCOMPARE(BandColours(5), expected);
        QCOMPARE(form->Label48->Caption(), std::string(c.result));
        QVERIFY(Message());
        QCOMPARE(Message()->Caption(), std::string(c.confirmation));
        QCOMPARE(Focus(), form->Button1->Handle());
    }
    // The confirmation goes with the next click.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(form->blok5->Left() + 5, form->blok5->Top() + 5));
    // The click lands on a swatch and so also changes a band, which is why the colours are read
    // again below before the refusal is tried.
    QVERIFY(!Message());

    // Colours no resistor has change nothing, and say which band cannot take which colour.
    const std::vector<QRgb> bands = BandColours(5);
    Type("gold gold gold gold gold");
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(BandColours(5), bands);
    QVERIFY(Message());
    QCOMPARE(Message()->Caption(), std::string("gold gold gold gold gold, gold cannot be the first digit"));
}

void TestValueEntry::aRefusalLiesWholeInsideTheWindow()
{
    // The reason for this refusal lists every tolerance on offer, which makes it one of the longer
    // texts to fit.
    Type("3%");
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(Message());
    CheckUncovered(*form, *Message());
}

// The check of a shown message, on labels placed to fail it, and on one that passes.
namespace {
enum TPlace { atTheMessage, narrowed, overTheDigitsCaptions, pastTheLeftEdge };
}
Q_DECLARE_METATYPE(TPlace)

void TestValueEntry::aMessageCutOffOrCoveredIsFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<TPlace>("place");
    QTest::addColumn<QString>("fault");

    const QString sentence = "a message long enough to take two lines or three in the place it has";
    QTest::newRow("shown whole") << sentence << true << atTheMessage << QString();
    QTest::newRow("narrower than its one line") << sentence << false << narrowed << "drawn over";
    // Marks stacked on a capital rise above the face's ascent, out of the label's box.
    QTest::newRow("ink above its line") << QString::fromUtf8("A\u0302\u0304\u0302\u0304 rises above the line") << true
                                        << atTheMessage << "drawn over";
    QTest::newRow("over the digits' captions") << sentence << true << overTheDigitsCaptions << "meets";
    QTest::newRow("past the window's left edge") << sentence << true << pastTheLeftEdge << "outside the window";
}

void TestValueEntry::aMessageCutOffOrCoveredIsFound()
{
    QFETCH(QString, text);
    QFETCH(bool, wrapped);
    QFETCH(TPlace, place);
    QFETCH(QString, fault);
    Type("3%");
    QTest::keyClick(window, Qt::Key_Return);
    TLabel *message = Message();
    QVERIFY(message);
    message->SetVisible(false);
    auto *label = new TLabel(form.get());
    label->SetParent(form.get());
    label->Font()->SetHeight(message->Font()->Height());
    label->SetBounds(message->Left(), message->Top(), message->Width(), message->Height());
    label->SetWordWrap(wrapped);
    label->SetCaption(text.toStdString());
    TRect box = label->BoundsRect();
    switch (place) {
    case atTheMessage: break;
    case narrowed: box.Right = box.Left + message->Width() / 4; break;
    case overTheDigitsCaptions: box = {box.Left, form->Lbl1cijfer->Top(), box.Right, form->Lbl1cijfer->Top() + box.Height()}; break;
    case pastTheLeftEdge: box = {-box.Width() / 2, box.Top, box.Width() - box.Width() / 2, box.Bottom}; break;
    }
    label->SetBounds(box.Left, box.Top, box.Width(), box.Height());
    const QString found = HowShownBadly(*form, *label);
    QVERIFY2(fault.isEmpty() ? found.isEmpty() : found.contains(fault), qPrintable(found));
}

void TestValueEntry::leavingTheWindowCloses()
{
    const QImage before = Screen();
    Type("47");
    QVERIFY(Screen() != before);
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation arrives as an event from the window system, so the test waits until the other
    // window really has it before looking for the closed entry.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(Screen(), before);
    form->Window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Had the 47 survived, Enter would have set it and shown 47; a result of 0 means that the
    // bands were still black and the text was gone.
    QTest::keyClick(window, Qt::Key_Return);  // presses Calculate: the entry is gone
    QCOMPARE(form->Label48->Caption(), std::string("0"));
}

void TestValueEntry::theUsersDecimalSeparator()
{
    // A German user's separators, read from the locale as the program reads it.
    qputenv("LC_ALL", "de_DE.UTF-8");
    // LC_ALL overrides the other locale variables. It is set for this one call only and removed
    // straight after; the separators stay in FormatSettings until init() resets them.
    GetLocaleFormatSettings();
    qunsetenv("LC_ALL");
    QCOMPARE(FormatSettings.DecimalSeparator, std::string(","));
    QCOMPARE(FormatSettings.ThousandSeparator, std::string("."));
    Type("2,2");
    QTest::keyClick(window, Qt::Key_Return);
    // The result is written with the user's decimal mark as well, not only read with it.
    QCOMPARE(form->Label48->Caption(), std::string("2,2"));
    // "1.000" may be one thousand or one: it sets nothing until the user says which.
    Type("1.000");
    QTest::keyClick(window, Qt::Key_Return);
    // The label keeps the earlier result: a refused value neither calculates nor clears it.
    QCOMPARE(form->Label48->Caption(), std::string("2,2"));
    QVERIFY(Message());
    // Drops the refused text; otherwise the next characters would be added to it.
    QTest::keyClick(window, Qt::Key_Escape);
    Type("4,7k");
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(BandColours(), (std::vector<QRgb>{bandColours[cbGeel], bandColours[cbPaars], bandColours[cbZwart], bandColours[cbBruin]}));
    QCOMPARE(form->Label48->Caption(), std::string("4700"));
    // Two points cannot both mark decimals, so this is one million without any doubt: 100 times
    // 10000.
    Type("1.000.000");
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(form->Label48->Caption(), std::string("1000000"));
}

QTEST_MAIN(TestValueEntry)
#include "tst_valueentry.moc"
