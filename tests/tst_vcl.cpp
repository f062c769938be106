// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The component layer: ownership, published properties, shape drawing, painting order and
// mouse routing.

#include "render.h"

#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/label.h"
#include "vcl/layoutreader.h"
#include "vcl/panel.h"
#include "vcl/private/qtbridge.h"
#include "vcl/published.h"
#include "vcl/shape.h"
#include "vcl/sysutils.h"

#include <QPainter>
#include <QScrollArea>
#include <QtTest>

#include <set>
#include <string>
#include <vector>

namespace {

// Records its own destruction in a shared log.
class TProbe : public TComponent
{
public:
    // Keeps a reference to the log, so the log must outlive the probe. The tests declare the
    // vector before the first probe for that reason: a probe on the stack is then destroyed first
    // and can still write its name.
    TProbe(TComponent *owner, std::string name, std::vector<std::string> &log) : TComponent(owner), FLog(log)
    {
        SetName(name);
    }
    // The name is read in the derived destructor's body, while the TComponent part still exists.
    // The base destructor runs afterwards, so an owner's entry comes before those of the
    // components it owns.
    ~TProbe() override { FLog.push_back(Name()); }

private:
    std::vector<std::string> &FLog;
};

// Paints a cross far larger than its box, to show that the parent clips it.
class TOverpainter : public TGraphicControl
{
public:
    using TGraphicControl::TGraphicControl;

protected:
    // Fills from -100 to 199 both ways in the control's own coordinates. Without clipping it would
    // cover a small test panel completely, so counting red pixels shows exactly how much got
    // through.
    void Paint(QPainter &painter) override { painter.fillRect(-100, -100, 300, 300, Qt::red); }
};

// A blue panel without bevel: a plain background to draw shapes on.
TPanel *Canvas(TComponent *owner, int w, int h)
{
    // With a null owner the caller must delete the panel, which the tests do through a unique_ptr.
    // With an owner, that component deletes it.
    auto *panel = new TPanel(owner);
    // A bevel would draw light and dark lines along the edges, and the tests that expect plain
    // blue around their shapes would fail there.
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clBlue);
    panel->SetBounds(0, 0, w, h);
    return panel;
}

TShape *AddShape(TPanel *panel, int l, int t, int w, int h)
{
    // Owner and parent are set separately: the owner deletes the shape, while the parent paints it
    // and routes the mouse to it. Passing the panel for both means that deleting the panel is
    // enough to clean up.
    auto *shape = new TShape(panel);
    shape->SetParent(panel);
    shape->SetBounds(l, t, w, h);
    return shape;
}

// Which pixels of the image hold the colour, as a set of (x, y).
std::set<std::pair<int, int>> PixelsOf(const QImage &image, QRgb colour)
{
    // Compares the whole QRgb, alpha included, so the colour asked for must be opaque to match an
    // opaque render. A single antialiased pixel between two colours would land in neither set.
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                found.insert({x, y});
    return found;
}

// Records the mouse-ups that named shapes receive, as "name up button x,y".
struct MouseLog
{
    std::vector<std::string> entries;
    void Watch(TControl *control)
    {
        // The handler captures this log by pointer, so the log must stay where it is for as long
        // as a watched control can still receive a mouse-up.
        control->OnMouseUp = [this](TObject *sender, TMouseButton button, TShiftState, int x, int y) {
            // The cast holds because the log is attached to controls, which are components. The
            // name is read when the event arrives, not when Watch is called. The button is written
            // as its number: the tests expect 0 for left, 1 for right and 2 for middle.
            entries.push_back(static_cast<TComponent *>(sender)->Name() + " up " + std::to_string(button) + " " +
                              std::to_string(x) + "," + std::to_string(y));
        };
    }
    TShape *Add(TPanel *panel, const char *name, int l, int t, int w, int h)
    {
        TShape *shape = AddShape(panel, l, t, w, h);
        shape->SetName(name);
        Watch(shape);
        return shape;
    }
};

// A form with two published fields and two handlers, to read small layouts into.
class TSmallForm : public TForm
{
public:
    explicit TSmallForm(TComponent *owner) : TForm(owner) {}
    static const TClass &StaticClass()
    {
        // Built once, on the first call, and chained to TForm's table so that inherited properties
        // are found too. The strings are the names a layout uses: Field ties an object's name to a
        // member pointer, Method ties a handler's name to a member function whose signature must
        // fit the event it is given to.
        static const TClass cls = TClass("TSmallForm", &TForm::StaticClass())
                                      .Field("blok1", &TSmallForm::blok1)
                                      .Field("Button1", &TSmallForm::Button1)
                                      .Method("blok1MouseUp", &TSmallForm::blok1MouseUp)
                                      .Method("Button1Click", &TSmallForm::Button1Click);
        return cls;
    }
    // Virtual, so code that holds just a TForm reference still reaches the fields and handlers
    // registered here.
    const TClass &ClassType() const override { return StaticClass(); }
    // Errors in the text leave as ELayoutError, which brokenLayoutsNameTheLine catches and
    // compares.
    void Load(std::string_view text) { ReadLayout(text); }

    // Null until a layout has been read. A layout that names no object for a registered field is
    // rejected, so after a successful Load both pointers are set.
    TShape *blok1 = nullptr;
    TButton *Button1 = nullptr;
    int ups = 0, clicks = 0;
    void blok1MouseUp(TObject *, TMouseButton, TShiftState, int, int) { ++ups; }
    void Button1Click(TObject *) { ++clicks; }
};

const char *smallLayout = R"(object Form1: TSmallForm
  Caption = 'Small'
  Font.Height = 15
  // a comment
  object blok1: TShape
    Left = 10
    Top = 20
    Brush.Color = 6333121
    OnMouseUp = blok1MouseUp
  end
  object Button1: TButton
    Caption = 'it''s '#937
    OnClick = Button1Click
  end
end
)";

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test: it fills the table for the slot of the same name, which then runs once per row. Q_OBJECT
// in a source file is why the generated .moc is included at the end.
class TestVcl : public QObject
{
    Q_OBJECT

private slots:
    void ownerDestroysOwnedNewestFirst();
    void componentDestroyedEarlyLeavesItsOwner();

    void publishedProperties_data();
    void publishedProperties();
    void publishedPropertyErrors_data();
    void publishedPropertyErrors();

    void newShapeHasBlackPenAndWhiteBrush();
    void rectangleFillsItsBoxInsideItsOutline_data();
    void rectangleFillsItsBoxInsideItsOutline();
    void circleIsLargestThatFitsAndCentred_data();
    void circleIsLargestThatFitsAndCentred();

    void childrenPaintInCreationOrderClippedToTheirBoxes();
    void panelPaintsBevelAndCentredCaption();
    void captionShowsWhereNothingOpaqueCoversIt_data();
    void captionShowsWhereNothingOpaqueCoversIt();
    void childAdoptsParentFontUntilGivenItsOwn();

    void mouseGoesToTopMostChild();
    void leftPressCapturesTheChildUnderIt();
    void rightReleaseGoesToChildUnderPointer();
    void realMouseEventsReachTheChild();
    void destroyedChildIsNoLongerCaptured();

    void layoutBuildsTheForm_data();
    void layoutBuildsTheForm();
    void mainFormShowsWhenPlacedAndPaintsWhenBuilt();
    void loadedButtonDrawsInTheFontItWasLoadedWith();
    void brokenLayoutsNameTheLine_data();
    void brokenLayoutsNameTheLine();

    void applicationTitle_data();
    void applicationTitle();
    void typingIsFoldedForComparison_data();
    void typingIsFoldedForComparison();
    void aSentenceBeginsInUpperCase_data();
    void aSentenceBeginsInUpperCase();

    void measuredTextsStayBounded();
    void labelPaintsItsTextAsQtDrawsIt_data();
    void labelPaintsItsTextAsQtDrawsIt();
};

void TestVcl::ownerDestroysOwnedNewestFirst()
{
    std::vector<std::string> log;
    // On the heap, so that the test chooses the moment of destruction and can read the log
    // afterwards. The tree is root with a and b, and a1 below a, which is why root counts two
    // components and not three.
    auto *root = new TProbe(nullptr, "root", log);
    auto *a = new TProbe(root, "a", log);
    new TProbe(a, "a1", log);
    new TProbe(root, "b", log);
    QCOMPARE(root->ComponentCount(), 2);
    QCOMPARE(root->FindComponent("b")->Name(), std::string("b"));
    QVERIFY(root->FindComponent("a1") == nullptr);  // only direct components
    delete root;
    // Each destructor's own body runs before its components go.
    QCOMPARE(log, (std::vector<std::string>{"root", "b", "a", "a1"}));
}

void TestVcl::componentDestroyedEarlyLeavesItsOwner()
{
    std::vector<std::string> log;
    TProbe root(nullptr, "root", log);
    auto *a = new TProbe(&root, "a", log);
    new TProbe(&root, "b", log);
    // Deleting an owned component has to take it off the owner's list. Otherwise root would delete
    // it a second time when it goes out of scope. The remaining component moves up, so index 0 is
    // now b.
    delete a;
    QCOMPARE(root.ComponentCount(), 1);
    QCOMPARE(root.Components(0)->Name(), std::string("b"));
}

void TestVcl::publishedProperties_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("number");

    // The kinds travel through the table as int and are cast back in the test. Each row fills the
    // part its kind uses and leaves the other at 0 or empty, since the whole value is compared
    // afterwards.
    const int ident = int(TValue::Kind::Ident), integer = int(TValue::Kind::Integer), string = int(TValue::Kind::String);
    QTest::newRow("enum") << "Shape" << ident << "stCircle" << qint64(0);
    QTest::newRow("named colour") << "Brush.Color" << ident << "clOlive" << qint64(0);
    // The same property takes a colour as a name or as a number, and what is read back must equal
    // what was written: clOlive returns as an identifier, 6333121 as an integer.
    QTest::newRow("numbered colour") << "Brush.Color" << integer << "" << qint64(6333121);
    QTest::newRow("pen style") << "Pen.Style" << ident << "psClear" << qint64(0);
    QTest::newRow("inherited number") << "Left" << integer << "" << qint64(-7);
    QTest::newRow("string") << "Name" << string << "blok1" << qint64(0);
    QTest::newRow("font height") << "Font.Height" << integer << "" << qint64(21);
    QTest::newRow("charset") << "Font.Charset" << ident << "GREEK_CHARSET" << qint64(0);
    QTest::newRow("boolean") << "Visible" << ident << "False" << qint64(0);
}

void TestVcl::publishedProperties()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(qint64, number);

    TShape shape(nullptr);
    const TValue value{TValue::Kind(kind), number, text.toStdString()};
    // Setting and getting go through the same dotted path, so "Font.Height" is resolved twice:
    // first to the font object held by the shape, then to the height on that object.
    SetPropValue(shape, path.toStdString(), value);
    QCOMPARE(GetPropValue(shape, path.toStdString()), value);
}

void TestVcl::publishedPropertyErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const int ident = int(TValue::Kind::Ident), integer = int(TValue::Kind::Integer), string = int(TValue::Kind::String);
    QTest::newRow("unknown property") << "Colour" << integer << "" << "unknown property Colour of TShape";
    QTest::newRow("unknown sub-property") << "Brush.Style" << ident << "bsSolid" << "unknown property Style of TBrush";
    // The part before a dot must lead to an object. Left is a number, so the path fails there and
    // Top is never looked up. The message therefore names Left and TShape.
    QTest::newRow("not an object") << "Left.Top" << integer << "" << "property Left of TShape holds no object";
    QTest::newRow("unknown enum value") << "Shape" << ident << "stSquare" << "unknown value stSquare";
    // The 0 in the message is the number the test puts into each value it tries to set.
    QTest::newRow("enum as number") << "Shape" << integer << "" << "expected an identifier, got a number 0";
    QTest::newRow("unknown colour") << "Brush.Color" << ident << "clPink" << "unknown colour clPink";
    QTest::newRow("string for number") << "Width" << string << "9" << "expected a number, got a string '9'";
    // An object property can be entered, as in "Pen.Style", but not replaced by a value.
    QTest::newRow("object set as value") << "Pen" << integer << "" << "property Pen of TShape is read-only";
}

void TestVcl::publishedPropertyErrors()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, message);

    TShape shape(nullptr);
    try {
        SetPropValue(shape, path.toStdString(), TValue{TValue::Kind(kind), 0, text.toStdString()});
        // Reached when the value was accepted. QFAIL ends the test, and an exception of a type
        // other than EPropertyError is not caught here, so it cannot pass for the expected one.
        QFAIL("no error raised");
    } catch (const EPropertyError &e) {
        QCOMPARE(QString::fromStdString(e.what()), message);
    }
}

void TestVcl::newShapeHasBlackPenAndWhiteBrush()
{
    TShape shape(nullptr);
    QCOMPARE(shape.Pen()->Color(), clBlack);
    QCOMPARE(shape.Pen()->Style(), psSolid);
    QCOMPARE(shape.Pen()->Width(), 1);
    QCOMPARE(shape.Brush()->Color(), clWhite);
    QCOMPARE(shape.Shape(), stRectangle);
}

void TestVcl::rectangleFillsItsBoxInsideItsOutline_data()
{
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("penWidth");
    QTest::newRow("1-pixel outline") << int(psSolid) << 1;
    QTest::newRow("3-pixel outline") << int(psSolid) << 3;
    QTest::newRow("no outline") << int(psClear) << 1;
}

void TestVcl::rectangleFillsItsBoxInsideItsOutline()
{
    QFETCH(int, penStyle);
    QFETCH(int, penWidth);

    std::unique_ptr<TPanel> panel(Canvas(nullptr, 40, 30));
    // The box covers x 5 to 13 and y 4 to 23. The outline lies wholly inside it: with a 3-pixel
    // pen the yellow fill is left with x 8 to 10 and y 7 to 20.
    TShape *shape = AddShape(panel.get(), 5, 4, 9, 20);
    shape->Pen()->SetStyle(TPenStyle(penStyle));
    shape->Pen()->SetWidth(penWidth);
    shape->Pen()->SetColor(clRed);
    shape->Brush()->SetColor(clYellow);

    const QImage image = Render(*panel);
    // A clear pen takes no room whatever its width, so the fill then reaches the edges of the box.
    const int line = penStyle == psSolid ? penWidth : 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inBox = x >= 5 && x < 14 && y >= 4 && y < 24;
            const bool inFill = x >= 5 + line && x < 14 - line && y >= 4 + line && y < 24 - line;
            const QRgb expected = !inBox ? Rgb(clBlue) : inFill ? Rgb(clYellow) : Rgb(clRed);
            // Compared by hand rather than with QCOMPARE, so that a failure names the position and
            // the colour found there in hexadecimal.
            if (image.pixel(x, y) != expected)
                QFAIL(qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(image.pixel(x, y), 0, 16)));
        }
}

void TestVcl::circleIsLargestThatFitsAndCentred_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("penStyle");
    // Width and height differ by an even number here and by an odd one in the tall row, so both an
    // exact centring and a rounded one are tried. The even square has no single middle pixel.
    QTest::newRow("wide, outlined") << 61 << 57 << int(psSolid);
    QTest::newRow("wide, plain") << 61 << 57 << int(psClear);
    QTest::newRow("tall, outlined") << 20 << 31 << int(psSolid);
    QTest::newRow("even square") << 16 << 16 << int(psSolid);
}

void TestVcl::circleIsLargestThatFitsAndCentred()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, penStyle);

    // Leaves a margin of 10 pixels on each side of the box, where a circle drawn too large or off
    // centre would show against the blue.
    std::unique_ptr<TPanel> panel(Canvas(nullptr, w + 20, h + 20));
    TShape *shape = AddShape(panel.get(), 10, 10, w, h);
    shape->SetShape(stCircle);
    shape->Pen()->SetStyle(TPenStyle(penStyle));
    shape->Pen()->SetColor(clRed);
    shape->Brush()->SetColor(clYellow);

    const QImage image = Render(*panel);
    const auto fill = PixelsOf(image, Rgb(clYellow));
    const auto outline = PixelsOf(image, Rgb(clRed));
    const auto background = PixelsOf(image, Rgb(clBlue));
    // No antialiasing: every pixel is the fill, the outline or untouched.
    QCOMPARE(int(fill.size() + outline.size() + background.size()), image.width() * image.height());
    QCOMPARE(outline.empty(), penStyle == psClear);

    auto figure = fill;
    figure.insert(outline.begin(), outline.end());
    const int d = std::min(w, h);
    // The disc's diameter is the shorter side, and half of the spare length goes before it,
    // rounded down. For 61 by 57 that gives d = 57, left = 10 + 4 / 2 = 12 and top = 10. For 20 by
    // 31 it gives left = 10 and top = 10 + 11 / 2 = 15.
    const int left = 10 + (w - d) / 2, top = 10 + (h - d) / 2;
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    // Gathers the extent and checks the mirror image of each pixel in one pass. With left = 12 and
    // d = 57 the column opposite x is 24 + 56 - x, so 12 pairs with 68, the first column with the
    // last. The formula also works for an even d, where the axis runs between two pixels.
    for (auto [x, y] : figure) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        // Round and symmetric about the disc's centre.
        QVERIFY(figure.count({2 * left + d - 1 - x, y}) && figure.count({x, 2 * top + d - 1 - y}));
    }
    QCOMPARE(minX, left);
    QCOMPARE(maxX, left + d - 1);
    QCOMPARE(minY, top);
    QCOMPARE(maxY, top + d - 1);
    // The corners of the disc's square are not part of it, its centre is filled.
    QVERIFY(!figure.count({left, top}) && !figure.count({left + d - 1, top + d - 1}));
    QVERIFY(fill.count({left + d / 2, top + d / 2}));
    // The outline is one pixel thick: across the middle row and column it is the two end pixels.
    if (penStyle == psSolid)
        for (int i = 0; i < d; ++i) {
            // For an even d the row and column at d / 2 are the second of the two middle ones. The
            // disc still spans its full diameter there, so the outline must sit at the first and
            // last index.
            const bool end = i == 0 || i == d - 1;
            QCOMPARE(bool(outline.count({left + i, top + d / 2})), end);
            QCOMPARE(bool(outline.count({left + d / 2, top + i})), end);
        }
}

void TestVcl::childrenPaintInCreationOrderClippedToTheirBoxes()
{
    std::unique_ptr<TPanel> panel(Canvas(nullptr, 60, 40));
    // Lower covers x 10 to 29 and y 10 to 29, upper x 20 to 39 and y 15 to 34. The sampled points
    // lie inside lower alone, inside the overlap, and on upper's top left corner, where its
    // default black pen draws.
    TShape *lower = AddShape(panel.get(), 10, 10, 20, 20);
    lower->Brush()->SetColor(clYellow);
    TShape *upper = AddShape(panel.get(), 20, 15, 20, 20);
    upper->Brush()->SetColor(clGreen);
    auto *over = new TOverpainter(panel.get());
    over->SetParent(panel.get());
    over->SetBounds(50, 30, 5, 5);

    const QImage image = Render(*panel);
    QCOMPARE(image.pixel(15, 15), Rgb(clYellow));
    QCOMPARE(image.pixel(25, 20), Rgb(clGreen));  // where they overlap, the later one shows
    QCOMPARE(image.pixel(20, 15), Rgb(clBlack));  // upper's outline over lower's fill
    // The overpainter's box is 5 by 5, hence 25 pixels, counted over the whole image so that a
    // leak anywhere is noticed. Points (49, 30) and (54, 34) then pin the position: just outside
    // the left edge, and the last pixel inside.
    QCOMPARE(PixelsOf(image, qRgb(255, 0, 0)).size(), std::size_t(25));
    QCOMPARE(image.pixel(49, 30), Rgb(clBlue));
    QCOMPARE(image.pixel(54, 34), qRgb(255, 0, 0));
}

void TestVcl::panelPaintsBevelAndCentredCaption()
{
    TPanel panel(nullptr);
    // The bevel is left at its default here: light along the top and left, dark along the bottom
    // and right. Each edge is sampled near its middle, away from the corners where the two colours
    // meet.
    panel.SetBounds(0, 0, 100, 40);
    QImage image = Render(panel);
    const QPalette palette = QGuiApplication::palette();
    QCOMPARE(image.pixel(50, 0), palette.color(QPalette::Light).rgb());
    QCOMPARE(image.pixel(0, 20), palette.color(QPalette::Light).rgb());
    QCOMPARE(image.pixel(50, 39), palette.color(QPalette::Dark).rgb());
    QCOMPARE(image.pixel(99, 20), palette.color(QPalette::Dark).rgb());
    QCOMPARE(image.pixel(50, 20), FaceRgb());

    // With the bevel gone, a pixel that differs from the face colour can only belong to the
    // caption, so the extent of such pixels is the extent of the text.
    panel.SetBevelOuter(bvNone);
    panel.SetCaption("WWWW");
    panel.Font()->SetHeight(20);
    image = Render(panel);
    QCOMPARE(image.pixel(0, 0), FaceRgb());
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.pixel(x, y) != FaceRgb())
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    // Must come before the centring checks: if nothing was painted, the bounds still hold their
    // starting values and say nothing about position.
    QVERIFY2(maxX > minX, "the caption painted nothing");
    // The sum of the first and last column is twice the centre, and for a panel 100 wide the exact
    // value is 0 + 99. A difference of 2 therefore allows a shift of one pixel. Down the panel 6
    // allows three, because the letters' ink does not fill the height of the line evenly.
    QVERIFY(qAbs((minX + maxX) - 99) <= 2);  // centred across
    QVERIFY(qAbs((minY + maxY) - 39) <= 6);  // and roughly down
}

void TestVcl::captionShowsWhereNothingOpaqueCoversIt_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("shows");
    QTest::newRow("a rectangle over all of it") << int(stRectangle) << QRect(10, 2, 180, 36) << false;
    QTest::newRow("a rectangle over its left half") << int(stRectangle) << QRect(0, 0, 100, 40) << true;
    QTest::newRow("a rectangle over its middle") << int(stRectangle) << QRect(80, 0, 40, 40) << true;
    // The same box as the first row with the opposite result. The circle is just 36 across, x 82
    // to 117, so the box covers the caption but the figure does not.
    QTest::newRow("a circle around it") << int(stCircle) << QRect(10, 2, 180, 36) << true;
}

// A caption is left out only where a child that fills its box lies over all of it: nothing of it
// may go missing where it would have shown.
void TestVcl::captionShowsWhereNothingOpaqueCoversIt()
{
    QFETCH(int, shape);
    QFETCH(QRect, box);
    QFETCH(bool, shows);
    TPanel panel(nullptr);
    panel.SetBevelOuter(bvNone);
    panel.SetBounds(0, 0, 200, 40);
    panel.Font()->SetHeight(20);
    TShape *cover = AddShape(&panel, box.x(), box.y(), box.width(), box.height());
    cover->SetShape(TShapeType(shape));
    cover->Brush()->SetColor(clYellow);
    // Both renders contain the cover, so a difference between them can come from the caption
    // alone. Equal images show that nothing of it is visible, not whether it was painted
    // underneath or skipped.
    const QImage without = Render(panel);
    panel.SetCaption("WWWWWW");
    const QImage with = Render(panel);
    QCOMPARE(with != without, shows);
}

void TestVcl::childAdoptsParentFontUntilGivenItsOwn()
{
    TPanel parent(nullptr);
    parent.Font()->SetHeight(21);
    auto *child = new TShape(&parent);
    child->SetParent(&parent);
    // The child takes over the font on joining the parent, although the parent's height was set
    // earlier. The name set next must reach it as well, so it follows later changes too.
    QCOMPARE(child->Font()->Height(), 21);
    parent.Font()->SetName("Liberation Sans");
    QCOMPARE(child->Font()->Name(), std::string("Liberation Sans"));
    QVERIFY(child->ParentFont());

    // Changing the child's own font is what cuts the link: ParentFont turns false without being
    // set, and the parent's later height of 30 no longer arrives.
    child->Font()->SetHeight(13);
    QVERIFY(!child->ParentFont());
    parent.Font()->SetHeight(30);
    QCOMPARE(child->Font()->Height(), 13);
}

void TestVcl::mouseGoesToTopMostChild()
{
    std::unique_ptr<TPanel> panel(Canvas(nullptr, 100, 100));
    MouseLog log;
    // a covers y 0 to 34 and b covers y 32 to 66, so rows 32 to 34 belong to both. The points
    // tested sit on the borders: 31 is the last row of a alone, 67 the first below b, and x 20 the
    // first column to the right. Where no child lies the answer is null, not the panel.
    TShape *a = log.Add(panel.get(), "a", 0, 0, 20, 35);
    TShape *b = log.Add(panel.get(), "b", 0, 32, 20, 35);
    log.Add(panel.get(), "hidden", 0, 0, 20, 10)->SetVisible(false);

    QCOMPARE(panel->ControlAtPos({5, 31}), a);
    QCOMPARE(panel->ControlAtPos({5, 32}), b);  // the overlap belongs to the later one
    QCOMPARE(panel->ControlAtPos({5, 5}), a);   // hidden controls take nothing
    QCOMPARE(panel->ControlAtPos({20, 5}), nullptr);
    QCOMPARE(panel->ControlAtPos({5, 67}), nullptr);

    // Points are given in the panel's coordinates and handed on in the child's: y 33 less b's top
    // of 32 gives the 1 in the log.
    panel->WindowMouseDown(mbLeft, ssLeft, {5, 33});
    panel->WindowMouseUp(mbLeft, 0, {5, 33});
    QCOMPARE(log.entries, (std::vector<std::string>{"b up 0 5,1"}));
}

void TestVcl::leftPressCapturesTheChildUnderIt()
{
    std::unique_ptr<TPanel> panel(Canvas(nullptr, 100, 100));
    MouseLog log;
    TShape *a = log.Add(panel.get(), "a", 0, 0, 20, 20);
    log.Add(panel.get(), "b", 50, 0, 20, 20);

    panel->WindowMouseDown(mbLeft, ssLeft, {5, 5});
    QCOMPARE(panel->CaptureControl(), a);
    // The capture set by the press outranks the position, so a gets the release with coordinates
    // measured from its own corner, even far outside its box. A press over nothing captures
    // nothing, and its release is then dropped although b lies under it. That leaves two entries
    // from three presses.
    panel->WindowMouseUp(mbLeft, 0, {55, 5});  // released over b
    panel->WindowMouseDown(mbLeft, ssLeft, {30, 5});
    panel->WindowMouseUp(mbLeft, 0, {55, 5});  // pressed over nothing
    panel->WindowMouseDown(mbLeft, ssLeft, {5, 5});
    panel->WindowMouseUp(mbLeft, 0, {-40, 300});  // released outside the panel
    QCOMPARE(log.entries, (std::vector<std::string>{"a up 0 55,5", "a up 0 -40,300"}));
    QCOMPARE(panel->CaptureControl(), nullptr);
}

void TestVcl::rightReleaseGoesToChildUnderPointer()
{
    std::unique_ptr<TPanel> panel(Canvas(nullptr, 100, 100));
    MouseLog log;
    log.Add(panel.get(), "a", 0, 0, 20, 20);
    log.Add(panel.get(), "b", 50, 0, 20, 20);

    // Unlike the left button, this press captures nothing. Each release is looked up anew by
    // position: x 55 less b's left of 50 gives 5, and a release needs no earlier press to be
    // delivered.
    panel->WindowMouseDown(mbRight, ssRight, {5, 5});
    panel->WindowMouseUp(mbRight, 0, {55, 5});
    panel->WindowMouseUp(mbMiddle, 0, {6, 6});  // no press seen at all
    panel->WindowMouseUp(mbRight, 0, {30, 5});  // over nothing
    QCOMPARE(log.entries, (std::vector<std::string>{"b up 1 5,5", "a up 2 6,6"}));
}

void TestVcl::realMouseEventsReachTheChild()
{
    std::unique_ptr<TPanel> panel(Canvas(nullptr, 100, 100));
    MouseLog log;
    log.Add(panel.get(), "a", 10, 10, 20, 20);
    log.Add(panel.get(), "b", 50, 10, 20, 20);
    // The native window exists once the widget has been shown, so windowHandle is asked for after
    // the wait. Sending the events to the QWindow, not to the panel's methods, takes them through
    // Qt's own delivery and the translation into button and shift values.
    panel->Handle()->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel->Handle()));
    QWindow *window = panel->Handle()->windowHandle();

    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(15, 15));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(55, 15));
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(60, 20));
    // The back button has no counterpart among the three mouse buttons used here, so this click
    // must leave no entry. The log ends with the right click, at 60 - 50 and 20 - 10 within b.
    QTest::mouseClick(window, Qt::BackButton, {}, QPoint(60, 20));
    QCOMPARE(log.entries, (std::vector<std::string>{"a up 0 45,5", "b up 1 10,10"}));
}

void TestVcl::destroyedChildIsNoLongerCaptured()
{
    std::unique_ptr<TPanel> panel(Canvas(nullptr, 100, 100));
    TShape *a = AddShape(panel.get(), 0, 0, 20, 20);
    panel->WindowMouseDown(mbLeft, ssLeft, {5, 5});
    delete a;
    QCOMPARE(panel->CaptureControl(), nullptr);
    QCOMPARE(panel->ControlCount(), 0);
    // The release comes after the captured shape is gone. It must find neither a capture nor a
    // child at that point, since using the old pointer would touch freed memory.
    panel->WindowMouseUp(mbLeft, 0, {5, 5});
}

// However its lines are ended and indented: a layout saved on Windows, or indented by tabs.
void TestVcl::layoutBuildsTheForm_data()
{
    QTest::addColumn<QString>("layout");

    const QString written = smallLayout;
    QTest::newRow("as written") << written;
    QTest::newRow("Windows line ends") << QString(written).replace("\n", "\r\n");
    QString tabbed;
    // Strips each line and wraps it in tabs and blanks, then adds a line holding nothing but a tab
    // and a space. Indentation, trailing blanks and blank lines must therefore all be without
    // meaning to the reader, also around the comment line.
    for (const QString &line : written.split('\n'))
        tabbed += "\t" + line.trimmed() + " \t\n\t \n";
    QTest::newRow("tabs and blanks around every line") << tabbed;
}

void TestVcl::layoutBuildsTheForm()
{
    QFETCH(QString, layout);

    TSmallForm form(nullptr);
    form.Load(layout.toStdString());
    QCOMPARE(form.Name(), std::string("Form1"));
    QCOMPARE(form.Caption(), std::string("Small"));
    QVERIFY(form.blok1 && form.Button1);
    // The reader makes the form both owner and parent of the objects it creates, so they are
    // deleted with the form and painted in it.
    QCOMPARE(form.ComponentCount(), 2);
    QCOMPARE(form.blok1->Owner(), &form);
    QCOMPARE(form.blok1->Parent(), &form);
    QCOMPARE(form.blok1->Name(), std::string("blok1"));
    QCOMPARE(QPoint(form.blok1->Left(), form.blok1->Top()), QPoint(10, 20));
    QCOMPARE(int(form.blok1->Brush()->Color()), 6333121);
    QCOMPARE(form.blok1->Font()->Height(), 15);  // the form's font, as the layout set it
    QCOMPARE(form.Button1->Caption(), std::string("it's \u03A9"));
    // Calls the controls directly, without a window or real events, to show that the names in the
    // layout were bound to this form's own member functions.
    form.blok1->MouseUp(mbLeft, 0, 1, 1);
    form.Button1->Click();
    QCOMPARE(form.ups, 1);
    QCOMPARE(form.clicks, 1);
}

// A button gives Qt its font only when loading ends: it must still draw as one made by hand.
// Notes how a form's window stood when the first control joined it.
class TFirstChildWatch : public QObject
{
public:
    explicit TFirstChildWatch(QWidget &window, QWidget &client) : FWindow(window)
    {
        // Filters the client widget, not the window, because the controls become children of the
        // client. The filter must be in place before Load, as the first child arrives during it.
        client.installEventFilter(this);
    }
    bool seen = false, visible = false, updates = false;
    QSize size;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt sends ChildAdded at the moment a child gets its parent, so the window's state is
        // caught in the middle of loading. Later children are ignored, since by then the state
        // says nothing about the order of showing and building.
        if (event->type() == QEvent::ChildAdded && !seen) {
            seen = true;
            visible = FWindow.isVisible();
            updates = FWindow.updatesEnabled();
            size = FWindow.frameGeometry().size();
        }
        // Returning false lets the event continue to the client as if nobody were watching.
        return false;
    }

private:
    QWidget &FWindow;
};

// The main form's window shows, at the layout's outer size, before its controls are built, and paints
// nothing until they all are; any other form shows only when told.
void TestVcl::mainFormShowsWhenPlacedAndPaintsWhenBuilt()
{
    // Puts the size in front of the font line, so that it is read before the first control.
    // Without these lines there would be no chosen outer size to compare.
    const std::string layout = std::string(smallLayout).replace(std::string(smallLayout).find("  Font"), 0,
                                                                "  Width = 300\n  Height = 200\n");
    TSmallForm form(nullptr);
    TFirstChildWatch watch(*form.Window(), *form.Handle());
    // A static request meant for one form: it is made just before this load, and the second form,
    // loaded without it, must stay hidden.
    TForm::ShowNextWhenPlaced();
    form.Load(layout);
    QVERIFY(watch.seen);
    QVERIFY(watch.visible);
    // Updates are off while the controls are being added and on again once Load returns. Left off,
    // the window would stay unpainted.
    QVERIFY(!watch.updates);
    QCOMPARE(watch.size, QSize(300, 200));
    QVERIFY(form.Window()->isVisible());
    QVERIFY(form.Window()->updatesEnabled());

    TSmallForm other(nullptr);
    other.Load(layout);
    QVERIFY(!other.Window()->isVisible());
}

void TestVcl::loadedButtonDrawsInTheFontItWasLoadedWith()
{
    TSmallForm form(nullptr);
    form.Load(smallLayout);
    TPanel host(nullptr);
    // The same height as the form's font in the layout, which the loaded button adopts. The button
    // made by hand gets the same text and size too, so the font in use is what could still make
    // the two images differ.
    host.Font()->SetHeight(15);
    auto *made = new TButton(&host);
    made->SetParent(&host);
    made->SetCaption(form.Button1->Caption());
    made->SetBounds(0, 0, form.Button1->Width(), form.Button1->Height());
    QCOMPARE(Render(*form.Button1), Render(*made));
}

void TestVcl::brokenLayoutsNameTheLine_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");

    QTest::newRow("misspelt property") << "Top = 20" << "Topp = 20" << "line 7: unknown property Topp of TShape";
    QTest::newRow("misspelt sub-property") << "Brush.Color" << "Brush.Colour" << "line 8: unknown property Colour of TBrush";
    QTest::newRow("misspelt class") << "blok1: TShape" << "blok1: TShap" << "line 5: unknown class TShap";
    QTest::newRow("misspelt handler") << "= blok1MouseUp" << "= blok1MouseUpp" << "line 9: unknown handler blok1MouseUpp of TSmallForm";
    QTest::newRow("handler of another kind") << "= blok1MouseUp" << "= Button1Click" << "line 9: handler does not fit event OnMouseUp";
    QTest::newRow("event given a number") << "= blok1MouseUp" << "= 5" << "line 9: an event takes a handler's name";
    QTest::newRow("unknown value") << "Brush.Color = 6333121" << "Brush.Color = clRose" << "line 8: unknown colour clRose";
    // A new object is looked up among the form's registered fields by its name, so renaming the
    // object alone is enough to fail.
    QTest::newRow("no such field") << "object blok1" << "object blok2" << "line 5: no field blok2 in TSmallForm";
    QTest::newRow("field of another class") << "object Button1: TButton" << "object Button1: TShape"
                                            << "line 11: field Button1 is a TButton, not a TShape";
    QTest::newRow("wrong form") << "Form1: TSmallForm" << "Form1: TForm1" << "line 1: the layout is for TForm1, not TSmallForm";
    QTest::newRow("missing end") << "  end\nend" << "  end" << "line 14: missing 'end'";
    QTest::newRow("text after the end") << "  end\nend\n" << "  end\nend\nend\n" << "line 16: text after the last 'end'";
    QTest::newRow("unterminated string") << "'Small'" << "'Small" << "line 2: unterminated string";
    QTest::newRow("not a value") << "= 10" << "= 10px" << "line 6: not a number: 10px";
    QTest::newRow("no equals sign") << "Top = 20" << "Top 20" << "line 7: expected 'Property = value'";
    QTest::newRow("a shape holds no controls") << "    OnMouseUp = blok1MouseUp\n" << "    object Button1: TButton\n    end\n"
                                               << "line 9: a TShape holds no controls";
    QTest::newRow("a field without its object") << "  object Button1: TButton\n    Caption = 'it''s '#937\n    OnClick = Button1Click\n  end\n"
                                                << "" << "line 11: no object Button1 for the field of TSmallForm";
    QTest::newRow("a second object of one name") << "  object Button1: TButton" << "  object blok1: TShape\n  end\n  object Button1: TButton"
                                                 << "line 11: a second object named blok1";
    // This number still fits a 32-bit int, so it is the narrower limit for positions that refuses
    // it. For sizes the next row uses 32768, the first value above the limit, on the line added
    // after Top.
    QTest::newRow("a position no screen holds") << "Left = 10" << "Left = 2147483641"
                                                << "line 6: number out of range: 2147483641 (from -32767 to 32767)";
    QTest::newRow("a size no screen holds") << "Top = 20" << "Top = 20\n    Width = 32768"
                                            << "line 8: number out of range: 32768 (from 0 to 32767)";
    QString deep;
    for (int i = 0; i < 65; ++i)
        deep += "  object Deep: TPanel\n";
    for (int i = 0; i < 65; ++i)
        deep += "  end\n";
    QTest::newRow("nested too deep") << "  end\nend\n" << "  end\n" + deep + "end\n" << "line 79: objects nested more than 64 deep";
}

void TestVcl::brokenLayoutsNameTheLine()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);

    QString layout = smallLayout;
    // Without this check a row whose text no longer occurs in the sample would get -1 from indexOf
    // and not test the change it describes.
    QVERIFY2(layout.contains(from), "the change does not apply");
    // Replaces the first occurrence alone, so a row whose text occurs more than once in the sample
    // changes its earliest place.
    layout.replace(layout.indexOf(from), from.size(), to);
    TSmallForm form(nullptr);
    try {
        form.Load(layout.toStdString());
        QFAIL("the layout was accepted");
    } catch (const ELayoutError &e) {
        QCOMPARE(QString(e.what()), message);
    }
}

void TestVcl::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/risistor" << "risistor";
    // The folder is dropped before the first dot is sought. That is why "./RISISTOR" keeps its
    // name although the path itself begins with a dot.
    QTest::newRow("cut at first dot") << "/opt/app/Risistor.calc.exe" << "Risistor";
    QTest::newRow("rest lower case") << "./RISISTOR" << "Risistor";
    // The first letter stays as it is written and the rest goes to lower case. The last row shows
    // the same beyond ASCII, so the letters must be handled as characters and not as bytes.
    QTest::newRow("first as written") << "rEKEN" << "reken";
    QTest::newRow("lower first stays") << "calc.x" << "calc";
    QTest::newRow("no folder") << "Calc" << "Calc";
    QTest::newRow("non-ASCII") << "/x/ÉCRAN.bin" << "Écran";
}

void TestVcl::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(TitleFromExeName(path.toStdString())), title);
}

// Expands to main, which creates the application object before a test makes its first widget. It
// needs the complete class above it, while the member functions may follow later.
QTEST_MAIN(TestVcl)
void TestVcl::typingIsFoldedForComparison_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("same");
    QTest::newRow("case and accent") << "GRÜN" << "grün" << true;
    QTest::newRow("accent left out") << "grun" << "grün" << true;
    QTest::newRow("Cyrillic diaeresis") << "желтый" << "жёлтый" << true;
    QTest::newRow("Greek tonos") << "κοκκινο" << "κόκκινο" << true;
    QTest::newRow("composed and decomposed") << "cafe\u0301" << "café" << true;
    // The mark turns one kana into another, so folding must keep it, unlike the accents above. In
    // the half-width row the letter and its mark are two separate characters that have to join
    // into the single full-width one.
    QTest::newRow("kana voicing mark") << "きん" << "ぎん" << false;
    QTest::newRow("kana semi-voicing mark") << "ヘ" << "ペ" << false;
    QTest::newRow("kana as typed") << "ぎん" << "ぎん" << true;
    QTest::newRow("full-width letters") << "ＢＮ" << "bn" << true;
    QTest::newRow("half-width kana") << "ｸﾞﾚｰ" << "グレー" << true;
    QTest::newRow("other letters") << "rot" << "rod" << false;
}

// Typed words meet names case-folded and without the accents people leave out; a mark that
// makes another letter stays.
void TestVcl::typingIsFoldedForComparison()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(bool, same);
    QCOMPARE(FoldedForComparison(typed.toStdString()) == FoldedForComparison(name.toStdString()), same);
    // A shortened word begins its name as folded too, and only then.
    const std::string begun = FoldedForComparison(typed.left(1).toStdString());
    // Guards the form of the folded text. If a kana and its mark were left as two characters, the
    // plain kana would count as the beginning of the marked one, although their folded first
    // letters differ. For "rot" and "rod" both sides are true, as each starts with r.
    QCOMPARE(FoldedForComparison(name.toStdString()).starts_with(begun),
             FoldedForComparison(name.left(1).toStdString()) == begun);
}

void TestVcl::aSentenceBeginsInUpperCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("begun");
    QTest::newRow("Latin") << "violet, 7" << "Violet, 7";
    QTest::newRow("accented") << "żółty" << "Żółty";
    QTest::newRow("Cyrillic") << "чёрный" << "Чёрный";
    // The digraph takes its title form U+01C5, in which just the first half is a capital, and not
    // the full upper case U+01C4.
    QTest::newRow("digraph") << "\u01C6uta" << "\u01C5uta";
    // This letter takes two UTF-16 units, so changing the first unit by itself would not find its
    // capital.
    QTest::newRow("outside the first plane") << "\U00010428x" << "\U00010400x";
    QTest::newRow("no capitals") << "黒、7" << "黒、7";
    QTest::newRow("already") << "Grün" << "Grün";
    QTest::newRow("empty") << "" << "";
}

// A tooltip's first word begins in upper case in every alphabet that has one.
void TestVcl::aSentenceBeginsInUpperCase()
{
    QFETCH(QString, text);
    QFETCH(QString, begun);
    QCOMPARE(QString::fromStdString(UpperCaseFirst(text.toStdString())), begun);
}

// Texts a user makes the window show, however many, keep the measuring cache within its bound,
// and a text measured again, after the cache started over, measures the same.
void TestVcl::measuredTextsStayBounded()
{
    TFont font;
    // Measured before the flood of other texts, to have a value for comparison at the end, whether
    // the entry is still kept by then or has to be measured again.
    const QSize first = TextExtent(font, QStringLiteral("4700"));
    for (int i = 0; i < 5000; ++i) {
        TextExtent(font, QString::number(i) + QStringLiteral(" ohms"));
        // Checked after each new text and not just at the end, because a cache that overshoots and
        // is then emptied would look fine afterwards.
        QVERIFY(MeasuredTextCount() <= MeasuredTextsKept);
    }
    QCOMPARE(TextExtent(font, QStringLiteral("4700")), first);
    // Shows that the count is a live one: a cache that stored nothing would pass the bound check
    // above without effort.
    QVERIFY(MeasuredTextCount() > 0);
}

void TestVcl::labelPaintsItsTextAsQtDrawsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::newRow("caption") << "Tolerantie" << 21;
    QTest::newRow("leading spaces") << "  2 e cijfer" << 21;
    QTest::newRow("small digits") << "0.1" << 13;
    QTest::newRow("kerned pairs") << "AV To Wa" << 16;
    QTest::newRow("omega") << QString::fromUtf8("4.7 k\u03A9") << 21;
    QTest::newRow("right to left") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 47") << 21;
}

// A label measures and paints from one shaping of its text; what it paints must be, pixel for
// pixel, what QPainter draws from the text itself at the font's ascent.
void TestVcl::labelPaintsItsTextAsQtDrawsIt()
{
    QFETCH(QString, text);
    QFETCH(int, height);
    std::unique_ptr<TPanel> panel(Canvas(nullptr, 200, 40));
    auto *label = new TLabel(panel.get());
    label->SetParent(panel.get());
    label->Font()->SetName("MS Sans Serif");
    label->Font()->SetHeight(height);
    // Position is set but no size: the label takes its width from the text, and the later
    // comparison with the font's horizontal advance depends on that.
    label->SetLeft(7);
    label->SetTop(5);
    label->SetCaption(text.toStdString());
    label->SetColor(clWhite);
    // Cuts out the label's own rectangle, so that its corner lies at 0,0 as in the image drawn for
    // comparison. The white set on the label matches the white that image is filled with.
    const QImage painted = Render(*panel).copy(7, 5, label->Width(), label->Height());

    // Uses the label's own font converted by the library, so a substitute for a font that is not
    // installed is the same on both sides.
    const QFont font = FontToQFont(*label->Font());
    QCOMPARE(label->Width(), QFontMetrics(font).horizontalAdvance(text));
    QImage drawn(painted.size(), QImage::Format_RGB32);
    drawn.fill(Rgb(clWhite));
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(ColorToQColor(label->Font()->Color()));
    // drawText with a point takes y as the baseline. Placing it at the ascent puts the top of the
    // line at the image's upper edge, where the label starts too.
    painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), text);
    // Finishes the drawing before the image is read for the comparison.
    painter.end();
    QCOMPARE(painted, drawn);
}

#include "tst_vcl.moc"
