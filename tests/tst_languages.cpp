// What the program says in the user's language, run once for each language there is and once
// for the C locale: LANG, set by the test's caller, picks the row of expectations below. Its
// captions and its picture stay the window's own in every language.

#include "app.h"
#include "message.h"
#include "tooltip.h"

#include "calculator/describe.h"
#include "calculator/form1.h"
#include "calculator/typedvalue.h"
#include "calculator/valueentry.h"
#include "vcl/formatsettings.h"
#include "vcl/translation.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QProcess>
#include <QScrollArea>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

// Written out by hand in each language, independently of the translation files.
struct TExpected
{
    const char *lang;      // the LANG the test runs under
    const char *language;  // the language its texts are in
    const char *swatchName, *swatchDescription, *swatchTip;  // second digit, violet
    const char *multiplierName;                               // multiplier, gold
    const char *resistorName;                                 // as at start
    const char *ohms4700, *ohms1, *ohms1_5;                   // the result, read out
    const char *confirmation;                                 // first digit set to yellow
    const char *refusal;                                      // "0%" typed
    const char *noDisplay;                                    // the start without a display
    const char *colours;                                      // brown, black, black, red, gold typed
    const char *announced4700, *announced4710;                // the result said, band 5 gold
};

constexpr TExpected expectations[] = {
    {"de_DE.UTF-8", "de", "zweite Ziffer, violett, 7", "zweite Ziffer", "Violett, 7 \u2014 zweite Ziffer",
     "Multiplikator, gold, mal 0,1", "Widerstand, schwarz, schwarz, schwarz, schwarz, wei\u00df", "4700 Ohm", "1 Ohm",
     "1,5 Ohm", "erste Ziffer gelb", "0%, kein Toleranzring dieses Werts, die Ringe haben 1, 2, 5 und 10 Prozent",
     "risistor: kein Display, auf dem sich das Fenster \u00f6ffnen lie\u00dfe (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)",
     "braun schwarz schwarz rot gold", "4700 Ohm, 5 Prozent, ein Normwert der Reihe E6",
     "4710 Ohm, 5 Prozent, kein Normwert, am n\u00e4chsten E24 4,7 Kiloohm"},
    {"nl_NL.UTF-8", "nl", "tweede cijfer, violet, 7", "tweede cijfer", "Violet, 7 \u2014 tweede cijfer",
     "vermenigvuldiger, goud, maal 0,1", "weerstand, zwart, zwart, zwart, zwart, wit", "4700 ohm", "1 ohm", "1,5 ohm",
     "eerste cijfer geel", "0%, geen tolerantiering van die waarde, de ringen hebben 1, 2, 5 en 10 procent",
     "risistor: geen scherm om het venster op te openen (DISPLAY en WAYLAND_DISPLAY zijn niet ingesteld)",
     "bruin zwart zwart rood goud", "4700 ohm, 5 procent, een standaardwaarde uit E6",
     "4710 ohm, 5 procent, geen standaardwaarde, dichtstbij E24 4,7 kilohm"},
    {"fr_FR.UTF-8", "fr", "deuxi\u00e8me chiffre, violet, 7", "deuxi\u00e8me chiffre", "Violet, 7 \u2014 deuxi\u00e8me chiffre",
     "multiplicateur, or, fois 0,1", "r\u00e9sistance, noir, noir, noir, noir, blanc", "4700 ohms", "1 ohm",
     "1,5 ohm", "premier chiffre jaune",
     "0%, aucun anneau de tol\u00e9rance de cette valeur, les anneaux ont 1, 2, 5 et 10 pour cent",
     "risistor: aucun affichage o\u00f9 ouvrir la fen\u00eatre (DISPLAY et WAYLAND_DISPLAY ne sont pas d\u00e9finis)",
     "marron noir noir rouge or", "4700 ohms, 5 pour cent, une valeur normalis\u00e9e de la s\u00e9rie E6",
     "4710 ohms, 5 pour cent, pas une valeur normalis\u00e9e, la plus proche en E24 4,7 kilohms"},
    {"C", "en", "second digit, violet, 7", "second digit", "Violet, 7 \u2014 second digit", "multiplier, gold, times 0.1",
     "resistor, black, black, black, black, white", "4700 ohms", "1 ohm", "1.5 ohms", "first digit yellow",
     "0%, no tolerance band of that value, the tolerance is 1, 2, 5 or 10 percent",
     "risistor: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)",
     "brown black black red gold", "4700 ohms, 5 percent, a standard E6 value",
     "4710 ohms, 5 percent, not a standard value, nearest E24 4.7 kilohms"},
};

// The language LANG names: "de" for "de_DE.UTF-8", English for C.
std::string LanguageOfLang()
{
    const QByteArray lang = qgetenv("LANG");
    if (lang.isEmpty() || lang == "C" || lang.startsWith("C."))
        return "en";
    return lang.left(lang.indexOf('_')).toStdString();
}

const TExpected *Expected()
{
    for (const TExpected &row : expectations)
        if (qgetenv("LANG") == row.lang)
            return &row;
    return nullptr;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private:
    const TExpected *expected = nullptr;
    std::unique_ptr<TApplication> app;
    std::unique_ptr<TForm1> form;
    QWindow *window = nullptr;

    TShape *SwatchFor(int band, TCijferBerekening code) const
    {
        for (const TSwatch &swatch : Swatches)
            if (swatch.Band == band && swatch.Code == code)
                return (*form).*swatch.Shape;
        return nullptr;
    }
    // The accessible item over a control of the form, found as a screen reader finds it.
    QAccessibleInterface *Accessible(const TControl *control) const
    {
        const QRect box(form->Window()->mapToGlobal(QPoint(control->Left(), control->Top())),
                        QSize(control->Width(), control->Height()));
        std::vector<QAccessibleInterface *> items{QAccessible::queryAccessibleInterface(form->Window())};
        while (!items.empty()) {
            QAccessibleInterface *item = items.back();
            items.pop_back();
            if (item->rect() == box && item->role() != QAccessible::Window)
                return item;
            for (int i = 0; i < item->childCount(); ++i)
                if (QAccessibleInterface *child = item->child(i))
                    items.push_back(child);
        }
        return nullptr;
    }
    void Click(const TControl *control)
    {
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(control->Left() + 3, control->Top() + 3));
    }
    QImage Screen() const { return form->Window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void initTestCase()
    {
        // A language the build has and this test has no texts written out for is still checked
        // for what needs none: its translation is the one loaded, and the window stays the same.
        expected = Expected();
        app = StartApplication();
    }
    void init()
    {
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        window = form->Window()->windowHandle();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup() { form.reset(); }
    void cleanupTestCase() { app.reset(); }

    void theTextsAreInTheLanguage();
    void swatchesAndResistorSpeakIt();
    void theResultCountsItsOhms();
    void aRefusalGivesItsReasonInIt();
    void typedColoursAndTheResultSayIt();
    void aLongRefusalLiesWholeInsideTheWindow();
    void aStartWithoutDisplaySaysItInIt();
    void theLanguageIsTheFirstThereIsATranslationFor_data();
    void theLanguageIsTheFirstThereIsATranslationFor();
    void thePictureIsTheWindowsOwn();
};

void TestLanguages::theTextsAreInTheLanguage()
{
    QCOMPARE(TranslationLanguage(), expected ? std::string(expected->language) : LanguageOfLang());
}

void TestLanguages::swatchesAndResistorSpeakIt()
{
    if (!expected)
        QSKIP("no texts written out for this language");
    TShape *violet = SwatchFor(2, cbPaars);
    QVERIFY(violet);
    QCOMPARE(Accessible(violet)->text(QAccessible::Name), QString(expected->swatchName));
    QCOMPARE(Accessible(violet)->text(QAccessible::Description), QString(expected->swatchDescription));
    QCOMPARE(ToolTipAt(*form, violet), QString(expected->swatchTip));
    QCOMPARE(Accessible(SwatchFor(4, cbGoud))->text(QAccessible::Name), QString(expected->multiplierName));
    QCOMPARE(Accessible(form->Risistor1)->text(QAccessible::Name), QString(expected->resistorName));
    QCOMPARE(QString::fromStdString(BandConfirmation(1, cbGeel)), QString(expected->confirmation));
}

void TestLanguages::theResultCountsItsOhms()
{
    if (!expected)
        QSKIP("no texts written out for this language");
    const struct
    {
        TCijferBerekening first, second, third, multiplier;
        const char *said;
    } cases[] = {{cbGeel, cbPaars, cbZwart, cbBruin, expected->ohms4700},
                 {cbZwart, cbZwart, cbBruin, cbZwart, expected->ohms1},
                 {cbZwart, cbBruin, cbGroen, cbGoud, expected->ohms1_5}};
    for (const auto &c : cases) {
        Click(SwatchFor(1, c.first));
        Click(SwatchFor(2, c.second));
        Click(SwatchFor(3, c.third));
        Click(SwatchFor(4, c.multiplier));
        Click(form->Button1);
        // What is read out, and what each calculation announces.
        QCOMPARE(Accessible(form->Label48)->text(QAccessible::Name), QString(c.said));
    }
}

void TestLanguages::aRefusalGivesItsReasonInIt()
{
    if (!expected)
        QSKIP("no texts written out for this language");
    const TTypedValue value = ReadTypedValue("0%", ReadingRules());
    const auto *refusal = std::get_if<TRefusal>(&value);
    QVERIFY(refusal);
    QCOMPARE(QString::fromStdString(refusal->Reason), QString(expected->refusal));
}

void TestLanguages::typedColoursAndTheResultSayIt()
{
    if (!expected)
        QSKIP("no texts written out for this language");
    // The colours as the language names them, and in English, and by their codes, in any case.
    for (const char *typed : {expected->colours, "brown black black red gold", "bn bk BK RD gd"}) {
        const TTypedValue value = ReadTypedValue(typed, ReadingRules());
        const auto *bands = std::get_if<TColourBands>(&value);
        QVERIFY2(bands, typed);
        QCOMPARE(bands->Codes, (std::array<TCijferBerekening, 4>{cbBruin, cbZwart, cbZwart, cbRood}));
        QCOMPARE(bands->Tolerance, std::optional(cbGoud));
    }
    form->Risistor1->SetRing5(cbGoud);
    QCOMPARE(QString::fromStdString(ResultAnnouncement("4700", *form->Risistor1)), QString(expected->announced4700));
    QCOMPARE(QString::fromStdString(ResultAnnouncement("4710", *form->Risistor1)), QString(expected->announced4710));
}

void TestLanguages::aLongRefusalLiesWholeInsideTheWindow()
{
    for (const char *typed : {"3%", "brown black black red gold brown", "4.7 k\u03A9 brown"}) {
        for (const QChar c : QString::fromUtf8(typed))
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, c == ' ' ? int(Qt::Key_Space) : 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(QApplication::focusWidget(), &key);
            }
        QTest::keyClick(window, Qt::Key_Return);
        const TLabel *message = ShownMessage(*form);
        QVERIFY2(message, typed);
        CheckUncovered(*form, *message);
        QTest::keyClick(window, Qt::Key_Escape);
    }
}

void TestLanguages::aStartWithoutDisplaySaysItInIt()
{
    if (!expected)
        QSKIP("no texts written out for this language");
    QProcess program;
    QProcessEnvironment environment;
    environment.insert("LANG", expected->lang);
    environment.insert("LOCPATH", qEnvironmentVariable("LOCPATH"));
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("RISISTOR_PROGRAM"), {});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()).trimmed(), QString(expected->noDisplay));
}

void TestLanguages::theLanguageIsTheFirstThereIsATranslationFor_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("said");
    const QString de = expectations[0].noDisplay, nl = expectations[1].noDisplay, fr = expectations[2].noDisplay,
                  en = expectations[3].noDisplay;
    QTest::newRow("LANG") << QStringList{"LANG=nl_NL.UTF-8"} << nl;
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"} << fr;
    QTest::newRow("LC_ALL over LC_MESSAGES") << QStringList{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << de;
    QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=fr:de", "LANG=nl_NL.UTF-8"} << fr;
    QTest::newRow("LANGUAGE's first with a translation") << QStringList{"LANGUAGE=pt:de", "LANG=nl_NL.UTF-8"} << de;
    QTest::newRow("the locale when LANGUAGE has none") << QStringList{"LANGUAGE=pt:es", "LANG=nl_NL.UTF-8"} << nl;
    QTest::newRow("LANGUAGE under the C locale") << QStringList{"LANGUAGE=fr", "LANG=C.UTF-8"} << en;
    QTest::newRow("a language without a translation") << QStringList{"LANG=pt_BR.UTF-8"} << en;
    QTest::newRow("a locale with a modifier") << QStringList{"LANG=de_AT.UTF-8@euro"} << de;
    QTest::newRow("nothing set") << QStringList{} << en;
}

void TestLanguages::theLanguageIsTheFirstThereIsATranslationFor()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    if (std::string(expected->language) != "en")
        QSKIP("the same in every run: once is enough");
    QProcess program;
    program.setEnvironment(environment);
    program.start(qEnvironmentVariable("RISISTOR_PROGRAM"), {});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()).trimmed(), said);
}

void TestLanguages::thePictureIsTheWindowsOwn()
{
    const QImage translated = Screen();
    // The same window with the program's texts in English.
    const QByteArray lang = qgetenv("LANG");
    qputenv("LANG", "C");
    LoadTranslation();
    form.reset();
    init();
    const QImage english = Screen();
    qputenv("LANG", lang);
    LoadTranslation();
    QCOMPARE(TranslationLanguage(), std::string(expected->language));
    QCOMPARE(translated.size(), english.size());
    QVERIFY(translated == english);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
