// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a machine that lacks its stand-in font (the test runs with a fontconfig
// configuration that hides the Liberation faces, or every face but a wide one): it opens all the
// same, in a fallback sans face, scaled to that face's line height, the omega sign still has a
// glyph, and every text still fits where the layout puts it.

#include "app.h"
#include "render.h"

#include "calculator/form1.h"
#include "vcl/sysutils.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollArea>
#include <QtTest>

#include <climits>

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void opensInAFallbackFace();
    void everyTextFitsItsPlace();
};

void TestFonts::opensInAFallbackFace()
{
    QVERIFY2(!QFontDatabase::families().contains("Liberation Sans Narrow"), "the stand-in font is not hidden");

    const auto app = StartApplication();
    TForm1 *form = nullptr;
    app->CreateForm(form);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));

    QFont windowFont("MS Sans Serif");
    windowFont.setPixelSize(21);
    const QFontInfo fallback(windowFont);
    QVERIFY(!fallback.family().startsWith("Liberation"));
    QVERIFY(QFontMetrics(windowFont).inFont(QChar(0x3A9)));

    // Laid out for the stand-in's 23-pixel line: every position and size scales by the ratio.
    const int line = QFontMetrics(windowFont).height();
    QVERIFY(line != 23);
    QCOMPARE(form->Risistor1->Left(), MulDiv(68, line, 23));
    QCOMPARE(form->Risistor1->Width(), MulDiv(289, line, 23));
    QCOMPARE(form->blok30->Top(), MulDiv(224 + 32 * 9, line, 23));
    QCOMPARE(form->TntLabel1->Left(), MulDiv(476, line, 23));

    // The omega sign shows ink, and the window works.
    const QImage screen = form->Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TControl *omega = form->TntLabel1;
    int ink = 0;
    for (int y = omega->Top(); y < omega->Top() + omega->Height(); ++y)
        for (int x = omega->Left(); x < omega->Left() + omega->Width(); ++x)
            ink += screen.pixel(x, y) != FaceRgb();
    QVERIFY(ink > 10);
    QWindow *window = form->Window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(form->blok5->Left() + 3, form->blok5->Top() + 3));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(form->Button1->Left() + 5, form->Button1->Top() + 5));
    QCOMPARE(form->Label48->Caption(), std::string("400"));
}

void TestFonts::everyTextFitsItsPlace()
{
    const auto app = StartApplication();
    TForm1 *form = nullptr;
    app->CreateForm(form);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    QWindow *window = form->Window()->windowHandle();
    auto click = [&](const TControl *c) {
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(c->Left() + 3, c->Top() + 3));
    };
    for (const TControl *c : {(TControl *)form->blok10, (TControl *)form->blok20, (TControl *)form->blok30,
                              (TControl *)form->Shape60, (TControl *)form->Button1})
        click(c);
    QCOMPARE(form->Label48->Caption(), std::string("9990000000"));
    const QImage screen = form->Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The widest result ends left of the omega sign: its box, and its ink.
    const TControl *result = form->Label48, *omega = form->TntLabel1;
    QVERIFY2(result->Left() + result->Width() <= omega->Left(), qPrintable(QString("the result ends at %1, the omega starts at %2")
                                                                             .arg(result->Left() + result->Width()).arg(omega->Left())));
    auto inkColumns = [&](const TControl *c) {
        std::pair<int, int> span{INT_MAX, -1};
        for (int y = c->Top(); y < c->Top() + c->Height(); ++y)
            for (int x = c->Left(); x < c->Left() + c->Width(); ++x)
                if (screen.pixel(x, y) != FaceRgb())
                    span = {std::min(span.first, x), std::max(span.second, x)};
        return span;
    };
    QVERIFY(inkColumns(result).second < inkColumns(omega).first);

    // Every caption lies inside its swatch's outline; the column just right of the swatch shows
    // no caption colour.
    for (int i = 0; i + 1 < form->ComponentCount(); ++i) {
        const auto *swatch = dynamic_cast<const TShape *>(form->Components(i));
        const auto *caption = dynamic_cast<const TLabel *>(form->Components(i + 1));
        if (!swatch || !caption)
            continue;
        const QString name = QString::fromStdString(caption->Name() + " '" + caption->Caption() + "'");
        QVERIFY2(caption->Left() + caption->Width() < swatch->Left() + swatch->Width(), qPrintable(name + " sticks out right"));
        QVERIFY2(caption->Top() + caption->Height() < swatch->Top() + swatch->Height(), qPrintable(name + " sticks out below"));
        const int outside = swatch->Left() + swatch->Width();
        for (int y = caption->Top(); y < caption->Top() + caption->Height(); ++y)
            QVERIFY2(screen.pixel(outside, y) == FaceRgb(), qPrintable(name + " shows outside its swatch"));
    }

    // "Calculate" fits inside its button, clear of the frame the style draws.
    const QFontMetrics button(form->Button1->Handle()->font());
    QVERIFY2(button.horizontalAdvance("Calculate") + 12 <= form->Button1->Width(),
             qPrintable(QString("'Calculate' is %1 wide in a button %2 wide").arg(button.horizontalAdvance("Calculate")).arg(form->Button1->Width())));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
