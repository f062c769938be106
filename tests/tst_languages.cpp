// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QHelpEvent>
#include <QProcess>
#include <QScrollArea>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Written out in each language, independently of the program's code that puts them together.
struct TExpected
{
    // Matched whole against LANG by Expected(), so "de_DE.utf8" would not find the German row. It
    // is also the LANG handed to the program when it is started without a display.
    const char *lang;      // the LANG the test runs under
    // Compared with TranslationLanguage(), and the key by which the data of the language-choice
    // test finds a row. The C locale's row says "en" here.
    const char *language;  // the language its texts are in
    // The accessible name holds the colour and its value, the description only the band, and the
    // tool tip both.
    const char *swatchName, *swatchDescription, *swatchTip;  // second digit, violet
    const char *multiplierName;                               // multiplier, gold
    const char *resistorName;                                 // as at start
    // Three numbers, because languages inflect the unit differently: Polish has "4700 omów", "1
    // om" and "1,5 oma", while French keeps the singular for 1,5.
    const char *ohms4700, *ohms1, *ohms1_5;                   // the result, read out
    const char *confirmation;                                 // first digit set to yellow
    // Starts with the text as it was typed, so the "0%" is part of what is compared.
    const char *refusal;                                      // "0%" typed
    // Compared with everything the program writes to standard error, apart from white space at the
    // ends.
    const char *noDisplay;                                    // the start without a display
    // Also covers the separators and spellings of a language: the Japanese row mixes kana and
    // kanji and divides the colours with its own comma.
    const char *colours;                                      // brown, black, black, red, gold typed
    // 4700 is a value of the E6 series; 4710 is in none, so its text also names the nearest E24
    // value, 4.7 kilohms.
    const char *announced4700, *announced4710;                // the result said, band 5 gold
    const char *pressAction;                                  // Qt's own name of Calculate's action
    const char *toleranceName;                                // tolerance, brown: one percent
};

// The rows are filled by position and every field is a string, so the compiler cannot notice two
// that are swapped, and one left out at the end becomes a null pointer. A new field needs its text
// at the same place in each row. No language may occur twice, since the lookup by language takes
// the first row that has it.
constexpr TExpected expectations[] = {
    {"de_DE.UTF-8", "de", "zweite Ziffer, violett, 7",
     "zweite Ziffer", "Violett, 7 — zweite Ziffer", "Multiplikator, gold, mal 0,1",
     "Widerstand, schwarz, schwarz, schwarz, schwarz, weiß", "4700 Ohm", "1 Ohm",
     "1,5 Ohm", "erste Ziffer gelb", "0%, kein Toleranzring mit diesem Wert, die Toleranz kann 1, 2, 5 oder 10 Prozent betragen",
     "risistor: kein Display, auf dem sich das Fenster öffnen ließe (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)", "braun schwarz schwarz rot gold", "4700 Ohm, 5 Prozent, ein Normwert der Reihe E6",
     "4710 Ohm, 5 Prozent, kein Normwert, nächstliegender E24-Wert 4,7 Kiloohm", "Drücken", "Toleranz, braun, 1 Prozent"},
    {"nl_NL.UTF-8", "nl", "tweede cijfer, violet, 7",
     "tweede cijfer", "Violet, 7 — tweede cijfer", "vermenigvuldigingsfactor, goud, maal 0,1",
     "weerstand, zwart, zwart, zwart, zwart, wit", "4700 ohm", "1 ohm",
     "1,5 ohm", "eerste cijfer geel", "0%, geen tolerantiering met die waarde, de tolerantie kan 1, 2, 5 of 10 procent zijn",
     "risistor: geen scherm om het venster op te openen (DISPLAY en WAYLAND_DISPLAY zijn niet ingesteld)", "bruin zwart zwart rood goud", "4700 ohm, 5 procent, een standaardwaarde uit de reeks E6",
     "4710 ohm, 5 procent, geen standaardwaarde, de dichtstbijzijnde in E24 is 4,7 kiloohm", "Indrukken", "tolerantie, bruin, 1 procent"},
    {"fr_FR.UTF-8", "fr", "deuxième chiffre, violet, 7",
     "deuxième chiffre", "Violet, 7 — deuxième chiffre", "multiplicateur, or, fois 0,1",
     "résistance, noir, noir, noir, noir, blanc", "4700 ohms", "1 ohm",
     "1,5 ohm", "premier chiffre jaune", "0%, aucun anneau de tolérance n’a cette valeur, la tolérance peut être de 1, 2, 5 ou 10 pour cent",
     "risistor: aucun affichage où ouvrir la fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définis)", "marron noir noir rouge or", "4700 ohms, 5 pour cent, valeur normalisée de la série E6",
     "4710 ohms, 5 pour cent, valeur non normalisée, la plus proche en E24 est 4,7 kilohms", "Appuyer", "tolérance, marron, 1 pour cent"},
    {"es_ES.UTF-8", "es", "segunda cifra, violeta, 7",
     "segunda cifra", "Violeta, 7 — segunda cifra", "multiplicador, dorado, por 0,1",
     "resistencia, negro, negro, negro, negro, blanco", "4700 ohmios", "1 ohmio",
     "1,5 ohmios", "primera cifra, amarillo", "0%, no hay ninguna banda de tolerancia con ese valor, la tolerancia puede ser del 1, 2, 5 o 10 por ciento",
     "risistor: no hay ninguna pantalla en la que abrir la ventana (las variables DISPLAY y WAYLAND_DISPLAY no están definidas)", "marrón negro negro rojo dorado", "4700 ohmios, 5 por ciento, un valor normalizado de la serie E6",
     "4710 ohmios, 5 por ciento, no es un valor normalizado, el más próximo en E24 es 4,7 kiloohmios", "Pulsar", "tolerancia, marrón, 1 por ciento"},
    {"pt_BR.UTF-8", "pt", "segundo algarismo, violeta, 7",
     "segundo algarismo", "Violeta, 7 — segundo algarismo", "multiplicador, dourado, vezes 0,1",
     "resistor, preto, preto, preto, preto, branco", "4700 ohms", "1 ohm",
     "1,5 ohm", "primeiro algarismo, amarelo", "0%, não há faixa de tolerância com esse valor, a tolerância pode ser de 1, 2, 5 ou 10 por cento",
     "risistor: não há display para abrir a janela (as variáveis DISPLAY e WAYLAND_DISPLAY não estão definidas)", "marrom preto preto vermelho dourado", "4700 ohms, 5 por cento, um valor padronizado da série E6",
     "4710 ohms, 5 por cento, não é um valor padronizado, o mais próximo na série E24 é 4,7 quilohms", "Pressionar", "tolerância, marrom, 1 por cento"},
    {"it_IT.UTF-8", "it", "seconda cifra, viola, 7",
     "seconda cifra", "Viola, 7 — seconda cifra", "moltiplicatore, oro, per 0,1",
     "resistore, nero, nero, nero, nero, bianco", "4700 ohm", "1 ohm",
     "1,5 ohm", "prima cifra, giallo", "0%, nessun anello di tolleranza ha quel valore, la tolleranza può valere 1, 2, 5 o 10 per cento",
     "risistor: nessun display su cui aprire la finestra (le variabili DISPLAY e WAYLAND_DISPLAY non sono impostate)", "marrone nero nero rosso oro", "4700 ohm, 5 per cento, un valore normalizzato della serie E6",
     "4710 ohm, 5 per cento, non è un valore normalizzato, il più vicino in E24 è 4,7 kiloohm", "Premi", "tolleranza, marrone, 1 per cento"},
    {"pl_PL.UTF-8", "pl", "druga cyfra, fioletowy, 7",
     "druga cyfra", "Fioletowy, 7 — druga cyfra", "mnożnik, złoty, razy 0,1",
     "rezystor, czarny, czarny, czarny, czarny, biały", "4700 omów", "1 om",
     "1,5 oma", "pierwsza cyfra, żółty", "0%, nie ma paska tolerancji o takiej wartości, tolerancja może wynosić 1, 2, 5 lub 10 procent",
     "risistor: brak wyświetlacza, na którym można by otworzyć okno (zmienne DISPLAY i WAYLAND_DISPLAY nie są ustawione)", "brązowy czarny czarny czerwony złoty", "4700 omów, 5 procent, wartość znormalizowana z szeregu E6",
     "4710 omów, 5 procent, nie jest to wartość znormalizowana, najbliższa w szeregu E24 to 4,7 kilooma", "Wciśnij", "tolerancja, brązowy, 1 procent"},
    {"ru_RU.UTF-8", "ru", "вторая цифра, фиолетовый, 7",
     "вторая цифра", "Фиолетовый, 7 — вторая цифра", "множитель, золотой, умножить на 0,1",
     "резистор, чёрный, чёрный, чёрный, чёрный, белый", "4700 ом", "1 ом",
     "1,5 ома", "первая цифра, жёлтый", "0%, нет полосы допуска с таким значением, допуск может быть 1, 2, 5 или 10 процентов",
     "risistor: нет дисплея, на котором можно открыть окно (переменные DISPLAY и WAYLAND_DISPLAY не заданы)", "коричневый чёрный чёрный красный золотой", "4700 ом, 5 процентов, стандартный номинал ряда E6",
     "4710 ом, 5 процентов, нестандартный номинал, ближайший в ряду E24 равен 4,7 килоома", "Нажать", "допуск, коричневый, 1 процент"},
    {"uk_UA.UTF-8", "uk", "друга цифра, фіолетовий, 7",
     "друга цифра", "Фіолетовий, 7 — друга цифра", "множник, золотий, помножити на 0,1",
     "резистор, чорний, чорний, чорний, чорний, білий", "4700 омів", "1 ом",
     "1,5 ома", "перша цифра, жовтий", "0%, немає смуги допуску з таким значенням, допуск може бути 1, 2, 5 або 10 відсотків",
     "risistor: немає дисплея, на якому можна відкрити вікно (змінні DISPLAY і WAYLAND_DISPLAY не задано)", "коричневий чорний чорний червоний золотий", "4700 омів, 5 відсотків, стандартний номінал ряду E6",
     "4710 омів, 5 відсотків, нестандартний номінал, найближчий у ряді E24 дорівнює 4,7 кілоома", "Натиснути", "допуск, коричневий, 1 відсоток"},
    {"ja_JP.UTF-8", "ja", "第2数字 紫 7",
     "第2数字", "紫、7 — 第2数字", "乗数 金色 0.1倍",
     "抵抗器 黒 黒 黒 黒 白", "4700オーム", "1オーム",
     "1.5オーム", "第1数字は黄色", "0% その値を表す許容差の帯はありません 許容差に使えるのは1 2 5または10パーセントです",
     "risistor: ウィンドウを開くディスプレイがありません（DISPLAY と WAYLAND_DISPLAY が設定されていません）", "ちゃいろ、くろ、黒、あか、きん", "4700オーム 5パーセント E6系列の標準数です",
     "4710オーム 5パーセント 標準数ではありません E24系列で最も近い値は4.7キロオームです", "押す", "許容差 茶色 1パーセント"},
    {"zh_CN.UTF-8", "zh", "第二位有效数字，紫色，7",
     "第二位有效数字", "紫色，7——第二位有效数字", "倍率，金色，乘以0.1",
     "电阻器，黑色，黑色，黑色，黑色，白色", "4700欧姆", "1欧姆",
     "1.5欧姆", "第一位有效数字为黄色", "0%，没有该数值的允许偏差色环，允许偏差只能为百分之1、2、5或10",
     "risistor: 没有可用于打开窗口的显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置）", "棕色，黑色，黑色，红色，金色", "4700欧姆，百分之5，E6系列标称值",
     "4710欧姆，百分之5，不是标称值，最接近的E24系列标称值为4.7千欧", "按下", "允许偏差，棕色，百分之1"},

    {"C", "en", "second digit, violet, 7", "second digit", "Violet, 7 \u2014 second digit", "multiplier, gold, times 0.1",
     "resistor, black, black, black, black, white", "4700 ohms", "1 ohm", "1.5 ohms", "first digit yellow",
     "0%, no tolerance band of that value, the tolerance is 1, 2, 5 or 10 percent",
     "risistor: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)",
     "brown black black red gold", "4700 ohms, 5 percent, a standard E6 value",
     "4710 ohms, 5 percent, not a standard value, nearest E24 4.7 kilohms",
     "Press", "tolerance, brown, 1 percent"},
};

// The language LANG names: "de" for "de_DE.UTF-8", English for C.
std::string LanguageOfLang()
{
    // An unset LANG reads as empty here and counts as the C locale.
    const QByteArray lang = qgetenv("LANG");
    // The prefix with the dot catches forms such as "C.UTF-8" without catching other names that
    // begin with a C.
    if (lang.isEmpty() || lang == "C" || lang.startsWith("C."))
        return "en";
    // Cuts at the underscore, so LANG has to be of the form language_COUNTRY: "sv_SE.UTF-8" gives
    // "sv".
    return lang.left(lang.indexOf('_')).toStdString();
}

// Finds the row for this run by comparing the whole of LANG. The pointer leads into the constant
// table, so it stays valid for the whole run.
const TExpected *Expected()
{
    for (const TExpected &row : expectations)
        if (qgetenv("LANG") == row.lang)
            return &row;
    // Null is an ordinary answer, for a LANG that has no row; the tests that need texts then skip,
    // and the others fall back on LanguageOfLang().
    return nullptr;
}

// The faces a label's text is drawn in, its own and those Qt falls back to, and the characters
// none of them has a glyph for, which would show as boxes.
struct TFacesDrawn
{
    QStringList families;
    int missing = 0;
};

TFacesDrawn FacesDrawn(const TLabel &label)
{
    QTextLayout layout(ToQString(label.Caption()), FontToQFont(*label.Font()));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    TFacesDrawn faces;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (!faces.families.contains(run.rawFont().familyName()))
            faces.families.append(run.rawFont().familyName());
        const QList<quint32> glyphs = run.glyphIndexes();
        faces.missing += int(std::count(glyphs.begin(), glyphs.end(), 0u));
    }
    return faces;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private:
    // Set once in initTestCase(); null when the table has no row for LANG, so it has to be checked
    // before use.
    const TExpected *expected = nullptr;
    // Declared before the form, so that the form, destroyed in reverse order, goes first even if
    // the clean-up slots have not run.
    std::unique_ptr<TApplication> app;
    std::unique_ptr<TForm1> form;
    // Not owned: it belongs to the form's window, and goes stale when the form is reset until
    // init() fetches the new one.
    QWindow *window = nullptr;

    // The table holds pointers to members of TForm1 rather than shapes, so the same entry works
    // for each new form. Bands count from 1, the first digit, to 5, the tolerance. The result is
    // null when the band has no swatch of that colour.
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
        // Accessible rectangles are in screen coordinates, a control's position is relative to the
        // window; without the mapping they would match only with the window at the screen's
        // origin.
        const QRect box(form->Window()->mapToGlobal(QPoint(control->Left(), control->Top())),
                        QSize(control->Width(), control->Height()));
        // Items still to be looked at. The walk takes from the end, so it goes depth first and
        // visits the last child before its siblings.
        std::vector<QAccessibleInterface *> items{QAccessible::queryAccessibleInterface(form->Window())};
        while (!items.empty()) {
            QAccessibleInterface *item = items.back();
            items.pop_back();
            // An item is recognised by its exact rectangle alone; the role keeps the window itself
            // from being taken for a control that fills it.
            if (item->rect() == box && item->role() != QAccessible::Window)
                return item;
            // A child can be null, so only real ones are put on the list.
            for (int i = 0; i < item->childCount(); ++i)
                if (QAccessibleInterface *child = item->child(i))
                    items.push_back(child);
        }
        // No item has the control's rectangle. The callers use the result directly, so they must
        // pass a control that has an accessible item.
        return nullptr;
    }
    void Click(const TControl *control)
    {
        // Three pixels in from the corner, to land inside the control and not on its edge. The
        // click goes to the window, so the program itself finds out which control it hits.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(control->Left() + 3, control->Top() + 3));
    }
    // One fixed pixel format, since two images with different formats do not compare as equal.
    QImage Screen() const { return form->Window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void initTestCase()
    {
        // A language the build has and this test has no texts written out for is still checked
        // for what needs none: its translation is the one loaded, and the window stays the same.
        expected = Expected();
        // Has to exist before init() builds the first form, and is kept until cleanupTestCase().
        app = StartApplication();
    }
    // Called by Qt Test before each test function and data row, and once by hand in
    // thePictureIsTheWindowsOwn() to rebuild the form.
    void init()
    {
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        // Only after Show(): a widget has no window handle before its native window is made.
        window = form->Window()->windowHandle();
        // Waits for the window to be active, not merely visible, because typed keys are sent to
        // the focus widget and there is none without an active window.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // Runs after a failed test too, so bands set or messages shown by one test do not reach the
    // next.
    void cleanup() { form.reset(); }
    void cleanupTestCase() { app.reset(); }

    void theTextsAreInTheLanguage();
    void swatchesAndResistorSpeakIt();
    void theResultCountsItsOhms();
    void aRefusalGivesItsReasonInIt();
    void typedColoursAndTheResultSayIt();
    void longMessagesLieWholeInsideTheWindow();
    void aStartWithoutDisplaySaysItInIt();
    void theLanguageIsTheFirstThereIsATranslationFor_data();
    void theLanguageIsTheFirstThereIsATranslationFor();
    void thePictureIsTheWindowsOwn();
};

void TestLanguages::theTextsAreInTheLanguage()
{
    // Without a row the language part of LANG is expected, so a run in a language that is missing
    // from the table passes only if a translation for it was loaded.
    QCOMPARE(TranslationLanguage(), expected ? std::string(expected->language) : LanguageOfLang());
}

void TestLanguages::swatchesAndResistorSpeakIt()
{
    // QSKIP leaves the function, so nothing below reads through a null pointer.
    if (!expected)
        QSKIP("no texts written out for this language");
    TShape *violet = SwatchFor(2, cbPaars);
    QVERIFY(violet);
    QCOMPARE(Accessible(violet)->text(QAccessible::Name), QString(expected->swatchName));
    QCOMPARE(Accessible(violet)->text(QAccessible::Description), QString(expected->swatchDescription));
    QCOMPARE(ToolTipAt(*form, violet), QString(expected->swatchTip));
    // Gold is asked for as a multiplier, where it means times 0.1; as a tolerance it would be 5
    // percent.
    QCOMPARE(Accessible(SwatchFor(4, cbGoud))->text(QAccessible::Name), QString(expected->multiplierName));
    QCOMPARE(Accessible(SwatchFor(5, cbBruin))->text(QAccessible::Name), QString(expected->toleranceName));
    QCOMPARE(Accessible(form->Risistor1)->text(QAccessible::Name), QString(expected->resistorName));
    // Needs no click: the text is made from the band's number and the colour alone.
    QCOMPARE(QString::fromStdString(BandConfirmation(1, cbGeel)), QString(expected->confirmation));
    // Qt's own text, from Qt's translation for the language.
    QAccessibleActionInterface *actions = Accessible(form->Button1)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->localizedActionName(QAccessibleActionInterface::pressAction()), QString(expected->pressAction));
}

void TestLanguages::theResultCountsItsOhms()
{
    if (!expected)
        QSKIP("no texts written out for this language");
    // The colours work out as follows: yellow, violet, black and a brown multiplier are 470 times
    // 10, or 4700; black, black, brown and a black multiplier are 1 times 1; black, brown, green
    // and a gold multiplier are 15 times 0.1, or 1.5.
    const struct
    {
        TCijferBerekening first, second, third, multiplier;
        const char *said;
    } cases[] = {{cbGeel, cbPaars, cbZwart, cbBruin, expected->ohms4700},
                 {cbZwart, cbZwart, cbBruin, cbZwart, expected->ohms1},
                 {cbZwart, cbBruin, cbGroen, cbGoud, expected->ohms1_5}};
    // All cases share one form, so each sets all four bands; one left out would keep the colour of
    // the case before. The result is read only after the click on Calculate.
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
    // The reader returns a variant of the possible outcomes. get_if gives null for another outcome
    // than a refusal, hence the check before the reason is read.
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
        // The same reading rules have to take all three spellings. In the C locale's run the first
        // two are the same text.
        const TTypedValue value = ReadTypedValue(typed, ReadingRules());
        const auto *bands = std::get_if<TColourBands>(&value);
        QVERIFY2(bands, typed);
        // The first four colours are the digits and the multiplier, the fifth the tolerance. The
        // extra parentheses keep the comma in the template's arguments from splitting the macro's.
        QCOMPARE(bands->Codes, (std::array<TCijferBerekening, 4>{cbBruin, cbZwart, cbZwart, cbRood}));
        QCOMPARE(bands->Tolerance, std::optional(cbGoud));
    }
    // Gold is the 5 percent in both announcements. The other rings stay as at the start, so the
    // ohms can only come from the text passed in.
    form->Risistor1->SetRing5(cbGoud);
    QCOMPARE(QString::fromStdString(ResultAnnouncement("4700", *form->Risistor1)), QString(expected->announced4700));
    QCOMPARE(QString::fromStdString(ResultAnnouncement("4710", *form->Risistor1)), QString(expected->announced4710));
}

void TestLanguages::longMessagesLieWholeInsideTheWindow()
{
    // The longest refusals, and the confirmation of the longest colours with the longest result.
    for (const char *typed : {"3%", "brown black black red gold brown", "4.7 k\u03A9 brown", "violet violet violet blue silver"}) {
        for (const QChar c : QString::fromUtf8(typed))
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, c == ' ' ? int(Qt::Key_Space) : 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(QApplication::focusWidget(), &key);
            }
        QTest::keyClick(window, Qt::Key_Return);
        const TLabel *message = ShownMessage(*form);
        QVERIFY2(message, typed);
        CheckUncovered(*form, *message);
        // In the faces the run is for: every character has its glyph, and the CJK face named
        // draws those the window's face lacks.
        const TFacesDrawn faces = FacesDrawn(*message);
        const QString said = message->Caption().c_str() + QString(" in ") + faces.families.join(", ");
        QVERIFY2(faces.missing == 0, qPrintable(said));
        const QString cjkFace = qEnvironmentVariable("RISISTOR_CJK_FACE");
        if (!cjkFace.isEmpty())
            QVERIFY2(std::any_of(faces.families.begin(), faces.families.end(),
                                 [&](const QString &family) { return family.startsWith(cjkFace, Qt::CaseInsensitive); }),
                     qPrintable(said));
        QTest::keyClick(window, Qt::Key_Escape);
    }
}

void TestLanguages::aStartWithoutDisplaySaysItInIt()
{
    if (!expected)
        QSKIP("no texts written out for this language");
    QProcess program;
    // Starts out empty instead of as a copy of the test's own environment, so neither DISPLAY nor
    // WAYLAND_DISPLAY reaches the program.
    QProcessEnvironment environment;
    environment.insert("LANG", expected->lang);
    // Where the C library looks for its locales; it has to be passed on by hand because the rest
    // of the environment is not.
    environment.insert("LOCPATH", qEnvironmentVariable("LOCPATH"));
    program.setProcessEnvironment(environment);
    // The test's caller has to set RISISTOR_PROGRAM to the program's path.
    program.start(qEnvironmentVariable("RISISTOR_PROGRAM"), {});
    // Also false when the program could not be started, or still runs after 20 seconds.
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()).trimmed(), QString(expected->noDisplay));
}

// Each row pairs environment variables with the message the program should print under them. The
// refusal to start without a display serves to tell which language was chosen, with no window
// needed.
void TestLanguages::theLanguageIsTheFirstThereIsATranslationFor_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("said");
    // Looks a message up by language, whatever LANG this run has; an unknown language gives an
    // empty text.
    const auto said = [](const char *language) {
        for (const TExpected &row : expectations)
            if (std::string(row.language) == language)
                return QString(row.noDisplay);
        return QString();
    };
    const QString de = said("de"), nl = said("nl"), fr = said("fr"), pt = said("pt"), zh = said("zh"), en = said("en");
    QTest::newRow("LANG") << QStringList{"LANG=nl_NL.UTF-8"} << nl;
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"} << fr;
    QTest::newRow("LC_ALL over LC_MESSAGES") << QStringList{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << de;
    QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=fr:de", "LANG=nl_NL.UTF-8"} << fr;
    // There is no Swedish translation, so the list is followed on to German before LANG is
    // considered.
    QTest::newRow("LANGUAGE's first with a translation") << QStringList{"LANGUAGE=sv:de", "LANG=nl_NL.UTF-8"} << de;
    // Neither Swedish nor Danish has a translation, so the choice falls through to the Dutch of
    // LANG.
    QTest::newRow("the locale when LANGUAGE has none") << QStringList{"LANGUAGE=sv:da", "LANG=nl_NL.UTF-8"} << nl;
    // The C locale switches LANGUAGE off: the French it asks for is ignored.
    QTest::newRow("LANGUAGE under the C locale") << QStringList{"LANGUAGE=fr", "LANG=C.UTF-8"} << en;
    QTest::newRow("a language without a translation") << QStringList{"LANG=sv_SE.UTF-8"} << en;
    // The country, the character set and the modifier are all dropped to arrive at "de".
    QTest::newRow("a locale with a modifier") << QStringList{"LANG=de_AT.UTF-8@euro"} << de;
    QTest::newRow("a country's own translation") << QStringList{"LANG=pt_BR.UTF-8"} << pt;
    // The Portuguese translation is the Brazilian one and does not stand in for another country's,
    // so Portugal gets English.
    QTest::newRow("the language's, for another country") << QStringList{"LANG=pt_PT.UTF-8"} << en;
    QTest::newRow("a country's translation in LANGUAGE") << QStringList{"LANGUAGE=zh_CN", "LANG=de_DE.UTF-8"} << zh;
    QTest::newRow("nothing set") << QStringList{} << en;
}

void TestLanguages::theLanguageIsTheFirstThereIsATranslationFor()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    // The program runs under the row's environment and not under this run's LANG, so the runs in
    // other languages would only repeat the result.
    if (LanguageOfLang() != "en")
        QSKIP("the same in every run: once is enough");
    QProcess program;
    program.setEnvironment(environment);
    program.start(qEnvironmentVariable("RISISTOR_PROGRAM"), {});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()).trimmed(), said);
}

void TestLanguages::thePictureIsTheWindowsOwn()
{
    // Taken from the untouched form that init() built in the run's language.
    const QImage translated = Screen();
    // The same window with the program's texts in English.
    const QByteArray lang = qgetenv("LANG");
    // The order matters: LoadTranslation() goes by the environment at the moment it is called, and
    // the form has to be built after it to get the English texts.
    qputenv("LANG", "C");
    LoadTranslation();
    // Destroys the old form first; otherwise init() would build the new one while the old one was
    // still open.
    form.reset();
    init();
    const QImage english = Screen();
    // The language is put back before the first check, because a failing check leaves the function
    // and the tests after it would run in English.
    qputenv("LANG", lang);
    LoadTranslation();
    QCOMPARE(TranslationLanguage(), expected ? std::string(expected->language) : LanguageOfLang());
    // The sizes are compared on their own so that a difference is reported in numbers; the line
    // below then compares every pixel.
    QCOMPARE(translated.size(), english.size());
    QVERIFY(translated == english);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
