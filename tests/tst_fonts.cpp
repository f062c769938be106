// The window on a machine that lacks its stand-in font (the test runs with a fontconfig
// configuration that hides the Liberation faces): it opens all the same, in a fallback sans face,
// scaled to that face's line height, and the omega sign still has a glyph.

#include "app.h"
#include "render.h"

#include "calculator/form1.h"
#include "vcl/sysutils.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollArea>
#include <QtTest>

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void opensInAFallbackFace();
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

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
