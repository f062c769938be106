// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window for those who do not see its colours or do not use a mouse: its accessible tree
// (names, descriptions, roles, actions and boxes), tooltips, copying the result, and captions
// that keep their colours under a dark theme.

#include "app.h"
#include "bandcolours.h"
#include "render.h"
#include "tooltip.h"

#include "calculator/describe.h"
#include "calculator/form1.h"

#include <QAccessible>
#include <QClipboard>
#include <QHelpEvent>
#include <QScrollArea>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Every interface below root, depth first.
std::vector<QAccessibleInterface *> Descendants(QAccessibleInterface *root)
{
    // Lists each child before its own descendants, so matches come in tree order. root itself is
    // left out, and an interface without children gives an empty list.
    std::vector<QAccessibleInterface *> all;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        // child() may return null for an index, and a null entry here would crash the callers,
        // which use each item unchecked.
        if (!child)
            continue;
        all.push_back(child);
        const auto below = Descendants(child);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

} // namespace

// One TApplication serves the whole run, while each test function and each data row gets a new
// form, so no band or result carries over from one to the next.
class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TApplication> app;
    std::unique_ptr<TForm1> form;
    // Borrowed from the form's widget, which owns it. It is valid only between init() and
    // cleanup(), and init() fetches it again for each new form.
    QWindow *window = nullptr;

    // Asked anew on each call because the form, and with it the accessible tree, is replaced
    // between tests.
    QAccessibleInterface *Root() const { return QAccessible::queryAccessibleInterface(form->Window()); }
    // Returns the first match in tree order, or null if there is none. An empty description
    // matches any item, so it is passed only where role and name alone might not settle which item
    // is meant.
    QAccessibleInterface *Find(QAccessible::Role role, const QString &name, const QString &description = {}) const
    {
        for (QAccessibleInterface *item : Descendants(Root()))
            if (item->role() == role && item->text(QAccessible::Name) == name &&
                (description.isEmpty() || item->text(QAccessible::Description) == description))
                return item;
        return nullptr;
    }
    void Press(QAccessibleInterface *item)
    {
        // Callers hand over what Find returned without looking at it, so a null ends here as a
        // failed check instead of a crash. A failed QVERIFY leaves only this helper; the calling
        // test goes on to its next line.
        QVERIFY(item && item->actionInterface());
        QVERIFY(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // Format_RGB32 drops the alpha channel, so pixels compare by colour alone, with qRgb values as
    // well as between two grabs. Coordinates are the form's own, the same as a control's Left and
    // Top.
    QImage Screen() const { return form->Window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void initTestCase() { app = StartApplication(); }
    void init()
    {
        // A new form starts with the four value bands black and the tolerance band white, which
        // several tests count on.
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        window = form->Window()->windowHandle();
        // Key clicks and QApplication::focusWidget() depend on the window being active, so no test
        // may start before it is.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // The form goes before the application it was created under; cleanupTestCase() releases the
    // application only after the last form is gone.
    void cleanup() { form.reset(); }
    void cleanupTestCase() { app.reset(); }

    void theWindowIsAFrameNamedByItsTitle();
    void everySwatchIsAButtonThatPressesLikeTheMouse_data();
    void everySwatchIsAButtonThatPressesLikeTheMouse();
    void captionsArePartOfTheirSwatches();
    void resultAndResistorSayWhatTheyShow();
    void everyItemLiesOverItsControl();
    void tooltipsNameColoursAndValues();
    void siPrefix_data();
    void siPrefix();
    void copyPutsTheResultOnTheClipboard();
    void captionsKeepTheirColoursUnderADarkTheme();
};

void TestAccessibility::theWindowIsAFrameNamedByItsTitle()
{
    QAccessibleInterface *root = Root();
    QCOMPARE(root->role(), QAccessible::Window);
    QCOMPARE(root->text(QAccessible::Name), QString("Risistor calculator"));
    QVERIFY(Find(QAccessible::Button, "Calculate"));
}

void TestAccessibility::everySwatchIsAButtonThatPressesLikeTheMouse_data()
{
    // Builds 44 rows, one for each swatch: 3 x 10 digits, 10 multipliers and 4 tolerances. band is
    // 1 to 5, and code is the index into colours, so 10 is silver and 11 is gold.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("code");

    // Written out from the colour code, independently of the program's tables.
    const char *colours[12] = {"black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey", "white", "silver", "gold"};
    const char *digitBands[3] = {"first digit", "second digit", "third digit"};
    for (int band = 1; band <= 3; ++band)
        for (int code = 0; code <= 9; ++code) {
            // Band 2 with code 7 gives "second digit, violet, 7". The band's name is also the
            // expected description.
            const QString name = QString("%1, %2, %3").arg(digitBands[band - 1], colours[code]).arg(code);
            QTest::addRow("%s, %s", qPrintable(name), digitBands[band - 1]) << name << digitBands[band - 1] << band << code;
        }
    // Ordered by size, not by code: silver (10) and gold (11) come first as the fractions, then 0
    // to 7 as powers of ten. Grey (8) and white (9) have no multiplier swatch and so no row.
    const struct { int code; const char *times; } multipliers[10] = {
        {10, "0.01"}, {11, "0.1"}, {0, "1"}, {1, "10"}, {2, "100"}, {3, "1000"}, {4, "10000"}, {5, "100000"}, {6, "1000000"}, {7, "10000000"}};
    for (const auto &m : multipliers) {
        const QString name = QString("multiplier, %1, times %2").arg(colours[m.code], m.times);
        QTest::newRow(qPrintable(name)) << name << "multiplier" << 4 << m.code;
    }
    // The colour code is no guide to the percentage here: gold, 11, is 5 percent and silver, 10,
    // is 10 percent, while brown and red happen to equal theirs.
    const struct { int code; const char *percent; } tolerances[4] = {{10, "10"}, {11, "5"}, {1, "1"}, {2, "2"}};
    for (const auto &t : tolerances) {
        const QString name = QString("tolerance, %1, %2 percent").arg(colours[t.code], t.percent);
        QTest::newRow(qPrintable(name)) << name << "tolerance" << 5 << t.code;
    }
}

void TestAccessibility::everySwatchIsAButtonThatPressesLikeTheMouse()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, band);
    QFETCH(int, code);

    // Walks the whole tree instead of stopping at the first hit as Find does, so that two items
    // with the same name and description fail the test. The count is checked before swatch is
    // used, which also covers the null case.
    int matches = 0;
    QAccessibleInterface *swatch = nullptr;
    for (QAccessibleInterface *item : Descendants(Root()))
        if (item->text(QAccessible::Name) == name && item->text(QAccessible::Description) == description) {
            ++matches;
            swatch = item;
        }
    QCOMPARE(matches, 1);
    QCOMPARE(swatch->role(), QAccessible::Button);
    // Compares the whole list, so an additional action would fail as well as a missing one.
    QCOMPARE(swatch->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    // Codes run from 0 to 11, so 12 marks a ring as untouched. Starting from black, code 0, a
    // press of a black swatch would leave no trace to check.
    TRisistor &r = *form->Risistor1;
    for (auto setter : {&TRisistor::SetRing1, &TRisistor::SetRing2, &TRisistor::SetRing3, &TRisistor::SetRing4})
        (r.*setter)(TCijferBerekening(12));
    Press(swatch);
    // Only the pressed band may have changed: after "second digit, violet, 7" the rings must read
    // 12, 7, 12, 12. A tolerance swatch must leave all four at 12.
    const int rings[4] = {r.GetRing1(), r.GetRing2(), r.GetRing3(), r.GetRing4()};
    for (int b = 1; b <= 4; ++b)
        QCOMPARE(rings[b - 1], b == band ? code : 12);
    // The fifth band is checked by its painted colour, at a point inside it relative to the
    // resistor's corner. It stays white unless a tolerance swatch was pressed, so a digit or
    // multiplier row also shows that its press did not spill over.
    const QRgb band5 = Screen().pixel(form->Risistor1->Left() + 108 + 64, form->Risistor1->Top() + 36);
    QCOMPARE(band5, band == 5 ? bandColours[code] : qRgb(255, 255, 255));
    // Pressing a swatch must not take the keyboard focus away from Calculate.
    QCOMPARE(QApplication::focusWidget(), form->Button1->Handle());
}

void TestAccessibility::captionsArePartOfTheirSwatches()
{
    // Swatches, headings and the result line, but no caption of a swatch.
    int buttons = 0;
    QStringList texts;
    for (QAccessibleInterface *item : Descendants(Root())) {
        // The comparison adds 1 or 0. The total must be the 44 swatches and Calculate, so a swatch
        // exposed under another role fails here.
        buttons += item->role() == QAccessible::Button;
        if (item->role() == QAccessible::StaticText)
            texts << item->text(QAccessible::Name);
    }
    QCOMPARE(buttons, 44 + 1);
    // The texts must match exactly, including the two spaces that open "  2 e cijfer".
    for (const char *heading : {"Result:", "1 e cijfer", "  2 e cijfer", "3 e cijfer", "X (oms)", "Tolerantie"})
        QVERIFY2(texts.contains(heading), heading);
    // A caption found as static text would be read out a second time beside the swatch that
    // already names its value.
    for (const char *caption : {"1 k", "0.01", "9", "100 k"})
        QVERIFY2(!texts.contains(caption), caption);
}

void TestAccessibility::resultAndResistorSayWhatTheyShow()
{
    // The name lists the bands in order with the tolerance last, and so also pins down the state
    // of a new form.
    QAccessibleInterface *resistor = Find(QAccessible::Graphic, "resistor, black, black, black, black, white");
    QVERIFY(resistor);
    QCOMPARE(resistor->childCount(), 0);  // its shapes are its picture
    QCOMPARE(resistor->text(QAccessible::Description), QString("black, black, black, black, white"));

    // The result line is static text named by what it shows, empty at start.
    auto result = [this] {
        // The line is found by its box because its name is the very thing that changes. Calling
        // the lambda again searches the tree again, which lets QTRY_COMPARE below poll it.
        for (QAccessibleInterface *item : Descendants(Root()))
            if (item->role() == QAccessible::StaticText && item->rect() == QRect(form->Window()->mapToGlobal(QPoint(372, 52)), QSize(form->Label48->Width(), form->Label48->Height())))
                return item;
        // The cast gives this return the same type as the one in the loop; a bare nullptr would
        // stop the lambda's return type from being deduced.
        return static_cast<QAccessibleInterface *>(nullptr);
    };
    QVERIFY(result());
    QCOMPARE(result()->text(QAccessible::Name), QString());

    // Sets 4, 7, 0 through accessible actions alone, with no mouse or key. The result line must
    // stay as it was until Calculate is pressed.
    Press(Find(QAccessible::Button, "first digit, yellow, 4", "first digit"));
    Press(Find(QAccessible::Button, "second digit, violet, 7", "second digit"));
    Press(Find(QAccessible::Button, "third digit, black, 0", "third digit"));
    Press(Find(QAccessible::Button, "multiplier, brown, times 10"));  // 470 times 10
    Press(Find(QAccessible::Button, "tolerance, gold, 5 percent"));
    Press(Find(QAccessible::Button, "Calculate"));
    // A button's press action clicks it once the press has shown.
    QTRY_COMPARE(result()->text(QAccessible::Name), QString("4700 ohms"));
    // resistor was fetched before the presses, so the same interface must report the new colours
    // rather than those it was created with.
    QCOMPARE(resistor->text(QAccessible::Description), QString("yellow, violet, black, brown, gold"));
    QCOMPARE(resistor->text(QAccessible::Name), QString("resistor, yellow, violet, black, brown, gold"));
    QCOMPARE(QApplication::focusWidget(), form->Button1->Handle());
}

void TestAccessibility::everyItemLiesOverItsControl()
{
    // Every item's box is its control's box on the screen, at the scale in force.
    int checked = 0;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        // Components need not be controls, so the cast drops those without a box. Controls marked
        // arHidden have no item of their own and are passed over.
        const auto *control = dynamic_cast<const TControl *>(form->Components(i));
        if (!control || control->AccessibleRole() == arHidden)
            continue;
        // Accessible boxes are in screen coordinates and a control's position is relative to the
        // form, so the corner is mapped while the size is taken as it is.
        const QRect box(form->Window()->mapToGlobal(QPoint(control->Left(), control->Top())), QSize(control->Width(), control->Height()));
        int found = 0;
        for (QAccessibleInterface *item : Descendants(Root()))
            found += item->rect() == box;
        // At least one, not exactly one: the test asks that each control is covered, not that no
        // two items share a box. The control's name is the failure message.
        QVERIFY2(found >= 1, control->Name().c_str());
        ++checked;
    }
    // Swatches, resistor, labels outside the palettes but the omega sign (the result's name says
    // its unit), button.
    QCOMPARE(checked, 44 + 1 + 7 + 1);
    // And the item at a swatch's point is that swatch.
    const QPoint inside = form->Window()->mapToGlobal(QPoint(form->blok18->Left() + 3, form->blok18->Top() + 3));
    // childAt() may give an item that has a deeper one at the same point, so the walk goes down
    // until nothing lies below. hit keeps the last item found, and would stay the window itself if
    // the point hit no child.
    QAccessibleInterface *form1 = Root();
    QAccessibleInterface *hit = form1;
    while (QAccessibleInterface *deeper = hit->childAt(inside.x(), inside.y()))
        hit = deeper;
    QCOMPARE(hit->text(QAccessible::Name), QString("second digit, violet, 7"));
}

void TestAccessibility::tooltipsNameColoursAndValues()
{
    // The tooltip puts colour and value first and the band last, the reverse of the accessible
    // name "second digit, violet, 7".
    QCOMPARE(ToolTipAt(*form, form->blok18), QString("Violet, 7 \u2014 second digit"));
    QCOMPARE(ToolTipAt(*form, form->Label17, {2, 2}), QString("Violet, 7 \u2014 second digit"));  // its caption
    QCOMPARE(ToolTipAt(*form, form->Shape41), QString("Gold, times 0.1 \u2014 multiplier"));
    // The point lies well inside the resistor; its tip lists the five colours as they stand, here
    // those of a new form.
    QCOMPARE(ToolTipAt(*form, form->Risistor1, {150, 30}), QString("black, black, black, black, white"));
    // The result line and Calculate tell how to set the bands without a mouse.
    const QString typing = "Typing a value or colours sets the bands.";
    QCOMPARE(ToolTipAt(*form, form->Label48), typing);  // an empty result has only that
    QCOMPARE(ToolTipAt(*form, form->Button1), typing);
    // The casts give the list one element type. The clicks set 4, then 7, leave the third digit at
    // 0 and multiply by 10; the last one calculates 470 x 10.
    for (TControl *c : {(TControl *)form->blok5, (TControl *)form->blok18, (TControl *)form->Shape43, (TControl *)form->Button1})
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(c->Left() + 3, c->Top() + 3));
    // The line itself holds the bare number; prefix, unit and series appear only in its tooltip.
    QCOMPARE(form->Label48->Caption(), std::string("4700"));
    QCOMPARE(ToolTipAt(*form, form->Label48), QString::fromUtf8("4.7 k\u03A9\nA standard value of the E6, E12, E24 and E192 series\n") + typing);
    // With a tolerance band, and a value of no series: the nearest the bands can show.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(form->Shape63->Left() + 3, form->Shape63->Top() + 3));
    // Choosing a tolerance changes the tip at once, without another click on Calculate.
    QCOMPARE(ToolTipAt(*form, form->Label48), QString::fromUtf8("4.7 k\u03A9, 5 percent\nA standard value of the E6, E12, E24 and E192 series\n") + typing);
    // Sets 999 x 10^7, the largest value the bands can show. The gold tolerance from before stays,
    // hence "5 percent" in the tip. 10 G would be nearer in both series but is out of the bands'
    // reach, so the nearest values offered lie below.
    for (TControl *c : {(TControl *)form->blok10, (TControl *)form->blok20, (TControl *)form->blok30, (TControl *)form->Shape60,
                        (TControl *)form->Button1})
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(c->Left() + 3, c->Top() + 3));
    QCOMPARE(ToolTipAt(*form, form->Label48),
             QString::fromUtf8("9.99 G\u03A9, 5 percent\nNot a standard value, nearest E24 9.1 G\u03A9, E96 9.76 G\u03A9\n") + typing);
    QCOMPARE(ToolTipAt(*form, form->Label30), QString());  // a heading has none
}

void TestAccessibility::siPrefix_data()
{
    // The prefix is chosen to leave one to three digits before the separator: 4700 becomes 4.7 k,
    // while 0.7 becomes 700 m and 12.3 keeps the plain unit.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("kilo") << "4700" << "." << "4.7 k\u03A9";
    QTest::newRow("giga") << "9990000000" << "." << "9.99 G\u03A9";
    QTest::newRow("milli") << "0.01" << "." << "10 m\u03A9";
    QTest::newRow("milli, three digits") << "0.7" << "." << "700 m\u03A9";
    QTest::newRow("plain with a fraction") << "12.3" << "." << "12.3 \u03A9";
    QTest::newRow("one") << "1" << "." << "1 \u03A9";
    QTest::newRow("zero") << "0" << "." << "0 \u03A9";
    QTest::newRow("hundred kilo") << "100000" << "." << "100 k\u03A9";
    QTest::newRow("mega") << "1000000" << "." << "1 M\u03A9";
    // The separator serves for reading and for writing: 4700 read with "," comes out as "4,7 k",
    // although the input itself had no separator.
    QTest::newRow("comma") << "4,75" << "," << "4,75 \u03A9";
    QTest::newRow("comma, kilo") << "4700" << "," << "4,7 k\u03A9";
    QTest::newRow("comma, milli") << "0,01" << "," << "10 m\u03A9";
    QTest::newRow("empty") << "" << "." << "";
    // What no result line shows is refused with nothing.
    QTest::newRow("no separator") << "4700" << "" << "";
    // These are rejected whole; no leading part such as the 4 in "4x7" is converted.
    QTest::newRow("not a number") << "4x7" << "." << "";
    QTest::newRow("two separators") << "4.7.1" << "." << "";
    QTest::newRow("a separator alone") << "." << "." << "";
}

void TestAccessibility::siPrefix()
{
    QFETCH(QString, shown);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(WithSiPrefix(shown.toStdString(), separator.toStdString())), text);
}

void TestAccessibility::copyPutsTheResultOnTheClipboard()
{
    // The clipboard outlives the form, so a known text goes in first; finding it unchanged proves
    // that copying an empty result left it alone.
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));  // nothing shown, nothing copied
    for (TControl *c : {(TControl *)form->blok5, (TControl *)form->blok18, (TControl *)form->Shape43})
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(c->Left() + 3, c->Top() + 3));
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("4700 \u03A9"));
    QCOMPARE(QApplication::focusWidget(), form->Button1->Handle());
    // Copying must not alter the line it copies from, nor move the focus.
    QCOMPARE(form->Label48->Caption(), std::string("4700"));
}

void TestAccessibility::captionsKeepTheirColoursUnderADarkTheme()
{
    // Taken before the palette changes, as the reference for the pixel comparison below.
    const QImage light = Screen();
    const QPalette original = QApplication::palette();
    // Only window, button and their text colours are changed; the remaining roles keep their
    // default values.
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Button, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    form->Window()->update();
    const QImage shown = Screen();
    // The palette belongs to the application, which outlives this test, so it is put back before
    // any check below can return early.
    QApplication::setPalette(original);

    // Every caption shows as it does on the default theme, pixel for pixel.
    int captions = 0;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        // A label with the role arHidden is taken as a swatch's caption. TntLabel1 is kept out by
        // name, which leaves one caption for each of the 44 swatches.
        const auto *caption = dynamic_cast<const TLabel *>(form->Components(i));
        if (!caption || caption->AccessibleRole() != arHidden || caption == form->TntLabel1)
            continue;
        ++captions;
        // Covers the label's whole box, so the background behind the text is compared along with
        // the letters. The first difference ends the test and names its place.
        for (int y = caption->Top(); y < caption->Top() + caption->Height(); ++y)
            for (int x = caption->Left(); x < caption->Left() + caption->Width(); ++x)
                if (shown.pixel(x, y) != light.pixel(x, y))
                    QFAIL(qPrintable(QString("caption %1 differs at %2,%3").arg(caption->Name().c_str()).arg(x).arg(y)));
    }
    QCOMPARE(captions, 44);
    // Headings follow the theme: its text colour on its window colour.
    QCOMPARE(shown.pixel(form->Label45->Left(), form->Label45->Top()), qRgb(30, 30, 30));
    // A grey level above 150 lies between the dark window at 30 and the text colour at 230, so one
    // such pixel proves that the heading is drawn in light ink. Smoothed edges do not matter, as a
    // single pixel is enough.
    bool lightInk = false;
    for (int x = form->Label45->Left(); x < form->Label45->Left() + form->Label45->Width(); ++x)
        for (int y = form->Label45->Top(); y < form->Label45->Top() + form->Label45->Height(); ++y)
            lightInk = lightInk || qGray(shown.pixel(x, y)) > 150;
    QVERIFY(lightInk);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
