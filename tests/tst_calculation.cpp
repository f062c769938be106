// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The resistance calculation, number to text and back, and the user's decimal separator.

#include "exact.h"

#include "calculator/calculation.h"
#include "calculator/decimaltext.h"
#include "calculator/standardvalues.h"
#include "resistor/uRisistor.h"
#include "vcl/application.h"
#include "vcl/sysutils.h"
#include "vcl/translation.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <clocale>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// Sets the environment's locale and reads the format settings from it.
void UseLocale(const char *name)
{
    // LC_ALL overrides the other locale variables, so the result does not depend on the machine's
    // own settings. It must be set before the call below, which reads the environment at that
    // moment.
    qputenv("LC_ALL", name);
    GetLocaleFormatSettings();
}

// Turns the band codes into the text of the result line. The rings keep their values afterwards,
// so a caller can ask for the text again without setting them anew.
std::string Result(TRisistor &r, int d1, int d2, int d3, TCijferBerekening multiplier)
{
    r.SetRing1(TCijferBerekening(d1));
    r.SetRing2(TCijferBerekening(d2));
    r.SetRing3(TCijferBerekening(d3));
    r.SetRing4(multiplier);
    return ResistanceText(r);
}

// Stands in for the resistor and records the questions asked of it.
struct RecordingResistor
{
    // Mutable because the questions are const, as the calculation asks them. Each one records its
    // name and then, through the comma operator, yields its value: 4, 7, 5 and 0.01, so 475 x 0.01
    // = 4.75.
    mutable std::vector<std::string> asked;
    double Digit1() const { return asked.push_back("Digit1"), 4; }
    double Digit2() const { return asked.push_back("Digit2"), 7; }
    double Digit3() const { return asked.push_back("Digit3"), 5; }
    double Multiplier() const { return asked.push_back("Multiplier"), 0.01; }
};

} // namespace

// QtTest pairs each function ending in _data with the test of the same name and runs that test
// once for each row. Private functions that are not slots would not be run.
class TestCalculation : public QObject
{
    Q_OBJECT

private slots:
    void seriesAreThePublishedOnes();
    void standardValueNote_data();
    void standardValueNote();
    void spokenNote_data();
    void spokenNote();
    // FormatSettings is global and several tests change it, so it returns to its defaults, with
    // "." as the separator, before each test and each row.
    void init() { FormatSettings = TFormatSettings(); }
    // UseLocale and one of the tests leave LC_ALL set in the process environment; it is removed
    // once at the end.
    void cleanupTestCase() { qunsetenv("LC_ALL"); }

    void workedResults_data();
    void workedResults();
    void everyReachableInputIsThePlainDecimalProduct();
    void asksEachValueOnceInOrder();

    void decimalText_data();
    void decimalText();

    void generalFormat_data();
    void generalFormat();
    void generalFormatUsesTheSeparatorEverywhere();
    void strToInt_data();
    void strToInt();

    void separatorRule_data();
    void separatorRule();
    void separatorRuleRejectsWhatIsNotUtf8_data();
    void separatorRuleRejectsWhatIsNotUtf8();
    void separatorFromLocale_data();
    void separatorFromLocale();
    void formattingIgnoresTheCLibraryLocale();
    void announcedChangeShowsAtTheNextCalculation();
};

void TestCalculation::workedResults_data()
{
    // d1 to d3 are the digits, and multiplier is a colour code rather than a factor: cbSilver
    // stands for 0.01 and cbGoud for 0.1.
    QTest::addColumn<int>("d1");
    QTest::addColumn<int>("d2");
    QTest::addColumn<int>("d3");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("text");  // with "." as the separator

    struct Row { int d1, d2, d3, m; const char *text; };
    // Besides plain products, the rows cover fractions that come out whole (010 x 0.1 is "1", with
    // no separator), leading zeros (022 x 100 is "2200") and results beyond 32 bits. cbGrijs and
    // cbWit have no multiplier, and with them the result is "0" whatever the digits.
    const Row rows[] = {
        {1, 2, 3, cbZwart, "123"},   {1, 2, 3, cbSilver, "1.23"}, {1, 2, 3, cbGoud, "12.3"},
        {9, 9, 9, cbSilver, "9.99"}, {9, 9, 9, cbGoud, "99.9"},   {0, 0, 1, cbSilver, "0.01"},
        {0, 0, 7, cbGoud, "0.7"},    {0, 1, 0, cbGoud, "1"},      {1, 0, 0, cbSilver, "1"},
        {0, 0, 0, cbPaars, "0"},     {0, 0, 0, cbSilver, "0"},    {5, 6, 7, cbGrijs, "0"},
        {9, 9, 9, cbWit, "0"},       {0, 2, 2, cbRood, "2200"},   {4, 7, 0, cbGoud, "47"},
        {4, 7, 5, cbSilver, "4.75"}, {9, 9, 9, cbPaars, "9990000000"}, {4, 0, 0, cbPaars, "4000000000"},
    };
    for (const char *separator : {".", ","})
        for (const Row &row : rows) {
            // Each row is used twice. "1.23" becomes "1,23" for the second round, while a whole
            // number stays the same text.
            QString text = QString(row.text).replace('.', separator);
            QTest::addRow("%d%d%d x %d, '%s'", row.d1, row.d2, row.d3, row.m, separator)
                << row.d1 << row.d2 << row.d3 << row.m << text;
        }
}

void TestCalculation::workedResults()
{
    QFETCH(int, d1);
    QFETCH(int, d2);
    QFETCH(int, d3);
    QFETCH(int, multiplier);
    QFETCH(QString, text);

    // The expected text decides the separator, so the row needs no column for it. It must be set
    // before the calculation, which reads the global settings.
    FormatSettings.DecimalSeparator = text.contains(',') ? "," : ".";
    TRisistor r(nullptr);
    QCOMPARE(QString::fromStdString(Result(r, d1, d2, d3, TCijferBerekening(multiplier))), text);
    QCOMPARE(QString::fromStdString(ResistanceText(r)), text);  // a second click writes the same
}

void TestCalculation::everyReachableInputIsThePlainDecimalProduct()
{
    // One resistor serves all 12000 combinations, so a value left over from the previous
    // combination would show up as a wrong product.
    TRisistor r(nullptr);
    int checked = 0;
    for (int n = 0; n < 1000; ++n)
        for (int code = cbZwart; code <= cbGoud; ++code) {
            // n is split into its digits: 475 gives 475 / 100 = 4, 475 / 10 % 10 = 7 and 475 % 10
            // = 5.
            const std::string got = Result(r, n / 100, n / 10 % 10, n % 10, TCijferBerekening(code));
            // Compared as text against a product worked out separately, so a stray digit from
            // binary fractions fails even when the number is almost right. The message names the
            // inputs, which a plain QCOMPARE would not.
            if (got != exact::Product(n, code))
                QFAIL(qPrintable(QString("%1 x code %2 gave %3").arg(n).arg(code).arg(QString::fromStdString(got))));
            ++checked;
        }
    // Guards the loops themselves: 1000 digit combinations times 12 codes, so a changed range of
    // codes cannot quietly shrink the test.
    QCOMPARE(checked, 12000);
}

void TestCalculation::asksEachValueOnceInOrder()
{
    RecordingResistor r;
    QCOMPARE(ResistanceText(r), std::string("4.75"));
    // The whole list is compared, so a question asked twice, left out or asked in another order
    // fails, even if the result stays 4.75.
    QCOMPARE(r.asked, (std::vector<std::string>{"Digit1", "Digit2", "Digit3", "Multiplier"}));
}

void TestCalculation::generalFormat_data()
{
    // The format keeps at most 15 significant digits. It writes values from 0.0001 to below 10^15
    // in plain form and others with an exponent, which has neither a plus sign nor padding zeros.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("below the fixed range") << 0.00001 << "1E-5";
    QTest::newRow("fixed range starts") << 0.0001 << "0.0001";
    // Just below 0.0001, but 15 digits round it to 0.0001. The choice between the two forms must
    // therefore be made after rounding, not on the raw value.
    QTest::newRow("rounds up into the fixed range") << 0.00009999999999999995 << "0.0001";
    QTest::newRow("fixed range ends") << 999999999999999.0 << "999999999999999";
    // The same at the upper end: the half rounds up to 10^15, which has 16 digits and no longer
    // fits the plain form.
    QTest::newRow("rounds up out of it") << 999999999999999.5 << "1E15";
    QTest::newRow("10^15") << 1e15 << "1E15";
    // The digits 123456789012345678 are cut to 15, and the 678 at the end rounds the last kept 5
    // up to 6.
    QTest::newRow("17 digits") << 123456789012345678.0 << "1.23456789012346E17";
    QTest::newRow("exponent with fraction") << 1.5e20 << "1.5E20";
    QTest::newRow("negative exponent form") << -2.5e-7 << "-2.5E-7";
    // Exactly 4580.17581758385495049...: from 17 digits it would round up to ...386.
    QTest::newRow("rounded twice, from 18 digits") << 4580.175817583855 << "4580.17581758385";
    QTest::newRow("half-up at 15 digits") << 0.1234567890123450 << "0.123456789012345";
    // Expected texts worked out with exact decimal arithmetic on each double's binary value.
    // A true tie at the 15th digit rounds up, not to even:
    QTest::newRow("tie at 15 digits rounds up") << 12345678901234.25 << "12345678901234.3";
    // Exactly 2.70617538937794499531...: to 15 digits straight it is ...794, but its 18 digits
    // are ...794500, which round up to ...795.
    QTest::newRow("18 digits, then 15, round up") << 2.706175389377945 << "2.70617538937795";
    // Exactly 7851683.29238685499876...: 18 digits ...68550 round to ...686; straight, ...685.
    QTest::newRow("18 digits, then 15, not straight") << 7851683.292386855 << "7851683.29238686";
    QTest::newRow("nearest double to 0.1") << 0.1 << "0.1";
    QTest::newRow("trailing zeros dropped") << 1.2500 << "1.25";
    QTest::newRow("negative") << -47.5 << "-47.5";
    QTest::newRow("zero") << 0.0 << "0";
    // The sign of a negative zero is dropped, so "-0" is never shown.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("largest double") << DBL_MAX << "1.79769313486232E308";
    // Its 15 digits are 2.22507385850720; the zero at the end is dropped before the exponent just
    // as it is in a plain number.
    QTest::newRow("smallest normal") << -DBL_MIN << "-2.2250738585072E-308";
    QTest::newRow("smallest denormal") << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";
    // Infinities and NaN have fixed names and no digits or separator; only infinity carries a
    // sign.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "INF";
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << "-INF";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "NAN";
}

void TestCalculation::generalFormat()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FloatToStr(value)), text);
}

void TestCalculation::generalFormatUsesTheSeparatorEverywhere()
{
    // Passed as an argument, so the global FormatSettings, which holds "." here, must not be used.
    const TFormatSettings comma{","};
    QCOMPARE(FloatToStr(1.5e20, comma), std::string("1,5E20"));
    QCOMPARE(FloatToStr(0.0001, comma), std::string("0,0001"));
    QCOMPARE(FloatToStr(1234567.25, comma), std::string("1234567,25"));  // never grouped
    // The separator is a string, not a char: this one takes two bytes in UTF-8 and must come out
    // whole.
    QCOMPARE(FloatToStr(2.5, TFormatSettings{"\u066B"}), std::string("2\u066B5"));
}

void TestCalculation::strToInt_data()
{
    // value counts only for valid rows; the rejected ones carry 0 as a filler that is not
    // compared.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("leading zeros") << "047" << true << 47;
    QTest::newRow("three zeros") << "000" << true << 0;
    QTest::newRow("negative") << "-12" << true << -12;
    QTest::newRow("plus sign") << "+5" << true << 5;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would give a
    // wider type.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    // The whole text must be a decimal number that fits 32 bits: spaces, a second sign, a
    // fraction, hexadecimal forms and values one beyond either limit are refused.
    for (const char *bad : {"", "-", "abc", "12a", " 12", "12 ", "2147483648", "-2147483649", "+-1", "--1", "1.0", "0x10", "$10"})
        QTest::addRow("rejects '%s'", bad) << bad << false << 0;
}

void TestCalculation::strToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    try {
        const int got = StrToInt(text.toStdString());
        // Reached only if nothing was thrown, so an invalid text that is accepted fails here
        // before its value is looked at.
        QVERIFY2(valid, "accepted");
        QCOMPARE(got, value);
    } catch (const EConvertError &e) {
        // The reverse case: an exception for a valid text fails with its own message. For an
        // invalid one the message must quote the text unchanged, for instance '12a' is not a valid
        // integer value.
        QVERIFY2(!valid, e.what());
        QCOMPARE(QString(e.what()), "'" + text + "' is not a valid integer value");
    }
}

void TestCalculation::separatorRule_data()
{
    // A separator is accepted only if it is exactly one character, however many bytes that takes.
    // Anything else, empty included, falls back to ".".
    QTest::addColumn<QString>("fromLocale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma") << "," << ",";
    QTest::newRow("point") << "." << ".";
    QTest::newRow("one character in two bytes") << "\u066B" << "\u066B";
    QTest::newRow("two characters") << ",," << ".";
    QTest::newRow("empty") << "" << ".";
}

void TestCalculation::separatorRule()
{
    QFETCH(QString, fromLocale);
    QFETCH(QString, separator);
    QCOMPARE(QString::fromStdString(DecimalSeparatorFrom(fromLocale.toStdString())), separator);
    // These two are bytes that a QString column could not carry, so they stand here as literals.
    // \xD9 announces a second byte that does not follow.
    QCOMPARE(DecimalSeparatorFrom("\xFF"), std::string("."));    // not UTF-8
    QCOMPARE(DecimalSeparatorFrom("\xD9"), std::string("."));    // a sequence cut short
}

void TestCalculation::separatorRuleRejectsWhatIsNotUtf8_data()
{
    // QByteArray keeps the bytes as they are; passing them through a QString would replace the
    // malformed ones and test something else.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a surrogate (ED A0 80)") << QByteArray("\xED\xA0\x80");
    QTest::newRow("above U+10FFFF (F4 90 80 80)") << QByteArray("\xF4\x90\x80\x80");
    // The payload bits of C0 AE give 0x2E, the code of ".", but UTF-8 allows only the shortest
    // form. A decoder that merely collects bits would accept it and hand back two bytes instead of
    // the plain ".".
    QTest::newRow("overlong '.' (C0 AE)") << QByteArray("\xC0\xAE");
    QTest::newRow("overlong '.' (E0 80 AE)") << QByteArray("\xE0\x80\xAE");
    QTest::newRow("overlong U+FFFF (F0 8F BF BF)") << QByteArray("\xF0\x8F\xBF\xBF");
    QTest::newRow("a lone continuation byte") << QByteArray("\x80");
    QTest::newRow("Latin-1 middle dot (B7)") << QByteArray("\xB7");
}

void TestCalculation::separatorRuleRejectsWhatIsNotUtf8()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(DecimalSeparatorFrom(bytes.toStdString()), std::string("."));
    // The largest character and the last before the surrogates are valid.
    QCOMPARE(DecimalSeparatorFrom("\xF4\x8F\xBF\xBF"), std::string("\xF4\x8F\xBF\xBF"));
    // ED 9F BF is U+D7FF, just before the first surrogate U+D800 (ED A0 80), and the line above
    // holds U+10FFFF. Together with the rejected rows they fix both limits from either side.
    QCOMPARE(DecimalSeparatorFrom("\xED\x9F\xBF"), std::string("\xED\x9F\xBF"));
}

void TestCalculation::separatorFromLocale_data()
{
    // The xx_ names are not standard locales, so the environment the tests run in has to provide
    // them, and the Dutch one too. zz_ZZ must be absent: a locale that cannot be loaded gives ".".
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("Dutch") << "nl_NL.UTF-8" << ",";
    QTest::newRow("C") << "C" << ".";
    QTest::newRow("two-byte separator") << "xx_SEP.UTF-8" << "\u066B";
    QTest::newRow("not installed") << "zz_ZZ.UTF-8" << ".";
    // In this locale the separator is the single byte B7, which the rule above refuses as UTF-8.
    // Getting the middle dot therefore needs a conversion from the locale's own character set
    // first.
    QTest::newRow("outside ASCII, not UTF-8") << "xx_DOT.ISO-8859-1" << "\u00B7";
    QTest::newRow("the same in UTF-8") << "xx_DOT.UTF-8" << "\u00B7";
}

void TestCalculation::separatorFromLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    // Sets the global settings, which the result below then picks up without being told, so the
    // row checks the way from the environment to the result line.
    UseLocale(qPrintable(locale));
    QCOMPARE(QString::fromStdString(FormatSettings.DecimalSeparator), separator);
    TRisistor r(nullptr);
    QCOMPARE(QString::fromStdString(Result(r, 4, 7, 5, cbSilver)), "4" + separator + "75");
}

void TestCalculation::formattingIgnoresTheCLibraryLocale()
{
    UseLocale("nl_NL.UTF-8");
    // From here on the C library's own number functions would write and expect a comma. The checks
    // below ask for "." all the same, so they fail if formatting leans on those functions.
    QVERIFY(std::setlocale(LC_ALL, ""));  // what the application object does at start
    QCOMPARE(FloatToStr(4.75, TFormatSettings{"."}), std::string("4.75"));
    QCOMPARE(FloatToStr(1.5e-7, TFormatSettings{"."}), std::string("1.5E-7"));
    QCOMPARE(StrToInt("047"), 47);
    // The C locale belongs to the whole process, so it is set back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

void TestCalculation::announcedChangeShowsAtTheNextCalculation()
{
    // Must come before the application is created and initialised, so that the starting separator
    // is "." whatever the machine's locale.
    qputenv("LC_ALL", "C");
    int argc = 0;
    TApplication app(argc, nullptr);
    app.Initialize();
    TRisistor r(nullptr);
    QCOMPARE(Result(r, 4, 7, 5, cbSilver), std::string("4.75"));

    qputenv("LC_ALL", "nl_NL.UTF-8");
    // Changing the environment alone has no effect, because the separator is kept from the last
    // time it was read.
    QCOMPARE(ResistanceText(r), std::string("4.75"));  // nothing announced yet
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers the event before it returns, so the settings are already read again when
    // the next line calculates. The rings were not touched: only the separator in the text
    // differs.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCOMPARE(ResistanceText(r), std::string("4,75"));
}

void TestCalculation::seriesAreThePublishedOnes()
{
    // Keyed by name, so the checks do not depend on the order of StandardSeries. A missing series
    // would come up as an empty list and fail its comparison or its size check.
    std::map<std::string, std::vector<int>> series;
    for (const TSeries &s : StandardSeries)
        series[std::string(s.Name)] = std::vector<int>(s.Values.begin(), s.Values.end());
    // E24 as published; E12 and E6 take every other value of the next.
    QCOMPARE(series["E24"], (std::vector<int>{100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                              330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910}));
    // Entry i of the coarse series is entry 2i of the fine one: E12's second value is E24's third,
    // 120, and E6's second is E12's third, 150. As E24 is checked above, E12 and E6 follow from
    // it.
    for (const auto &[coarse, fine] : {std::pair{"E12", "E24"}, {"E6", "E12"}, {"E96", "E192"}, {"E48", "E96"}}) {
        // The size is checked first, which keeps the index 2 * i below inside the finer series.
        QCOMPARE(series[coarse].size() * 2, series[fine].size());
        for (std::size_t i = 0; i < series[coarse].size(); ++i)
            QCOMPARE(series[coarse][i], series[fine][2 * i]);
    }
    // E48 to E192: the n-th root of ten's powers, to three digits; 920 stands for E192's 919.
    for (const char *name : {"E48", "E96", "E192"}) {
        const std::vector<int> &values = series[name];
        const double n = double(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // For E48 and i = 1 this is 100 x 10^(1/48) = 104.9, so 105. E24 cannot be checked
            // this way: its eleventh value would come out as 261 where the series has 270.
            const int expected = int(std::lround(100 * std::pow(10.0, double(i) / n)));
            QCOMPARE(values[i], expected == 919 ? 920 : expected);
        }
    }
}

// A number as the window shows it, read and written again: the text written ("" for none read).
void TestCalculation::decimalText_data()
{
    // written is the text expected after reading and writing once, which need not equal the input:
    // zeros that add nothing go, and a missing whole part becomes 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("written");
    // The refused rows have an empty text in the last column. A sign is among them, since a
    // resistance is never negative, and so is an empty separator, even with a plain "47".
    const struct { const char *name, *text, *separator, *written; } rows[] = {
        {"whole", "4700", ",", "4700"},
        {"a fraction", "4,7", ",", "4,7"},
        {"below one", "0,47", ",", "0,47"},
        {"zeros round it", "004,700", ",", "4,7"},
        {"zero", "0", ",", "0"},
        {"zero with a fraction", "0,00", ",", "0"},
        {"no whole part", ",5", ",", "0,5"},
        {"nothing after the separator", "5,", ",", "5"},
        {"a separator of two bytes", "4\u00B77", "\u00B7", "4\u00B77"},
        {"another separator", "4.7", ",", ""},
        {"two separators", "1,2,3", ",", ""},
        {"a sign", "-4", ",", ""},
        {"empty", "", ",", ""},
        {"no separator to read by", "47", "", ""},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromUtf8(row.text) << QString::fromUtf8(row.separator) << QString::fromUtf8(row.written);
}

void TestCalculation::decimalText()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, written);
    const std::string sep = separator.toStdString();
    // Empty if the text could not be read, which is turned into an empty string to match the
    // table. The second comparison uses Normalised() on both sides, so it asks for the same
    // number, not for the same digits as typed: "004,700" and "4,7" count as equal.
    const auto read = ReadDecimal(text.toStdString(), sep);
    QCOMPARE(read ? QString::fromStdString(WriteDecimal(*read, sep)) : QString(), written);
    // Written, it reads back as the same number.
    if (read)
        QCOMPARE(ReadDecimal(WriteDecimal(*read, sep), sep)->Normalised(), read->Normalised());
}

void TestCalculation::standardValueNote_data()
{
    // The note depends on the three leading digits and not on the power of ten: 4700 is looked up
    // as 470, and 0.01 as 100, which is in each of the six series.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("note");
    QTest::newRow("E6 to E24 and E192") << "4700" << "." << "a standard value of the E6, E12, E24 and E192 series";
    QTest::newRow("every series") << "0.01" << "." << "a standard value of the E6, E12, E24, E48, E96 and E192 series";
    // A series is listed by its own contents, not by those of a finer one. 475 is in E96 but not
    // in E48, just as 470 above is in E24 and E192 but skips E48 and E96.
    QTest::newRow("E96 and E192") << "4,75" << "," << "a standard value of the E96 and E192 series";
    QTest::newRow("E192 alone") << "1.23" << "." << "a standard value of the E192 series";
    // For 480 the neighbours in E24 are 470 and 510, and in E96 they are 475 and 487; the nearer
    // one wins in each.
    QTest::newRow("none") << "4800" << "." << QString::fromUtf8("not a standard value, nearest E24 4.7 k\u03A9, E96 4.75 k\u03A9");
    QTest::newRow("none, comma") << "4,8" << "," << QString::fromUtf8("not a standard value, nearest E24 4,7 \u03A9, E96 4,75 \u03A9");
    // The search must look past its own decade: above 910 in E24 and 976 in E96 comes 1000, the
    // first value of the next decade, and it is the nearest to 990.
    QTest::newRow("nearest in the next decade") << "9900" << "." << QString::fromUtf8("not a standard value, nearest E24 10 k\u03A9, E96 10 k\u03A9");
    // Never a value the bands cannot show: none above 9.99 G, none that is no multiple of 0.01.
    QTest::newRow("nearest below the largest") << "9990000000" << "." << QString::fromUtf8("not a standard value, nearest E24 9.1 G\u03A9, E96 9.76 G\u03A9");
    // Nearness goes by ratio, not by difference. E96 offers 20 m and 100 m here: 20 m is only 30 m
    // away, but 50 is 2.5 times 20 and 100 is just twice 50. E24 has 30 m, which is nearer than
    // both; 47 m and 51 m are no multiples of 0.01.
    QTest::newRow("nearest above the smallest") << "0.05" << "." << QString::fromUtf8("not a standard value, nearest E24 30 m\u03A9, E96 100 m\u03A9");
    // Zero has no leading digits to look up and no nearest value by ratio, so there is no note.
    QTest::newRow("zero") << "0" << "." << "";
    QTest::newRow("empty") << "" << "." << "";
    // What no result line shows is refused with nothing, and ends.
    QTest::newRow("no separator") << "4700" << "" << "";
    QTest::newRow("not a number") << "4x7" << "." << "";
}

void TestCalculation::standardValueNote()
{
    QFETCH(QString, shown);
    QFETCH(QString, separator);
    QFETCH(QString, note);
    QCOMPARE(QString::fromStdString(StandardValueNote(shown.toStdString(), separator.toStdString())), note);
}

void TestCalculation::spokenNote_data()
{
    // The spoken note is shorter than the written one: it names only the coarsest series that
    // holds the value, or only the nearest E24 value if none does.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("the coarsest series") << "4700" << "a standard E6 value";
    QTest::newRow("E96 first") << "4.75" << "a standard E96 value";
    QTest::newRow("none, in kilohms") << "4710" << "not a standard value, nearest E24 4.7 kilohms";
    QTest::newRow("one kilohm") << "1030" << "not a standard value, nearest E24 1 kilohm";
    // Speech uses no milliohms: the value stays 0.47 ohms where the written note would give 470 m.
    QTest::newRow("below a kilohm, in ohms") << "0.48" << "not a standard value, nearest E24 0.47 ohms";
    QTest::newRow("megohms") << "4800000" << "not a standard value, nearest E24 4.7 megohms";
    // 10 gigohms would be nearer, but the bands end at 9.99, so the spoken note keeps to the same
    // limit as the written one.
    QTest::newRow("gigohms, the bands' largest") << "9990000000" << "not a standard value, nearest E24 9.1 gigohms";
    QTest::newRow("zero") << "0" << "";
}

void TestCalculation::spokenNote()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    LoadTranslation();  // English's plural forms: "1 kilohm"
    QCOMPARE(QString::fromStdString(SpokenStandardValueNote(shown.toStdString(), ".")), spoken);
}

QTEST_MAIN(TestCalculation)
#include "tst_calculation.moc"
