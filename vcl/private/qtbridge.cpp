// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/private/qtbridge.h"


#include <QFontDatabase>
#include <QTextLayout>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QStringList>
#if defined(Q_OS_WIN)
#include <QApplication>
#include <QDir>
#include <QStyle>
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace {

// Faces that layouts name but Linux machines lack, the narrow faces Debian ships that stand in
// for them, best first, and how wide a digit of the first of them is per line of text: a layout
// made for that stand-in holds in any face no wider than that.
struct TStandIn
{
    QString face;
    QStringList substitutes;
    qreal digitPerLine;
};

const TStandIn &MsSansSerif()
{
    static const TStandIn standIn{QStringLiteral("MS Sans Serif"),
                                  {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                                   QStringLiteral("DejaVu Sans Condensed")},
                                  // Liberation Sans Narrow's is 0.416; a little less leaves room for rounding.
                                  0.40};
    return standIn;
}

void InsertStandIns()
{
    static const bool inserted = [] {
        QFont::insertSubstitutions(MsSansSerif().face, MsSansSerif().substitutes);
        return true;
    }();
    (void)inserted;
}

qreal DigitPerLine(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(QStringLiteral("0123456789")) / 10 / QFontMetrics(font).height();
}

// The horizontal stretch that makes a face standing in for another no wider than the layout
// needs: none (100) for the narrow faces; less for a wide face that is all a machine has. Worked
// out once for each face stood in for.
int StretchFor(const QFont &font, const TStandIn &standIn)
{
    static std::map<QString, int> stretches;  // by the face asked for; the same all session
    if (auto known = stretches.find(standIn.face); known != stretches.end())
        return known->second;
    const QString resolved = QFontInfo(font).family();
    int stretch = 100;
    // The layout was made for the first stand-in, as it is.
    if (resolved != standIn.substitutes.first() && DigitPerLine(font) > standIn.digitPerLine) {
        int narrow = 50, wide = 100;  // the answer lies in (narrow, wide]; 50 is narrow enough for any face
        while (wide - narrow > 1) {
            const int middle = (narrow + wide) / 2;
            QFont trial = font;
            trial.setStretch(middle);
            (DigitPerLine(trial) > standIn.digitPerLine ? wide : narrow) = middle;
        }
        stretch = narrow;
    }
    stretches.emplace(standIn.face, stretch);
    return stretch;
}

// Whether the machine has a face installed, asked once for each name a session. A face that only
// fontconfig's aliases lead to counts as missing: its stand-ins are the faces the layouts were
// made for, and resolving an alias would cost fontconfig a pass through all its rules.
std::map<QString, bool> familiesPresent;

bool HasFamily(const QString &family)
{
    if (auto known = familiesPresent.find(family); known != familiesPresent.end())
        return known->second;
    const QStringList installed = QFontDatabase::families();
    const bool present = std::any_of(installed.begin(), installed.end(), [&family](const QString &entry) {
        // A face that several foundries make is listed once for each, as "Family [Foundry]".
        const qsizetype foundry = entry.indexOf(QLatin1String(" ["));
        return QStringView(entry).left(foundry < 0 ? entry.size() : foundry).compare(family, Qt::CaseInsensitive) == 0;
    });
    return familiesPresent.emplace(family, present).first->second;
}

QFontDatabase::WritingSystem WritingSystemOf(TFontCharset charset)
{
    switch (charset) {
    case GREEK_CHARSET: return QFontDatabase::Greek;
    case SYMBOL_CHARSET: return QFontDatabase::Symbol;
    default: return QFontDatabase::Any;
    }
}

} // namespace

QColor ColorToQColor(TColor color)
{
    if (IsSystemColor(color)) {
        const QPalette palette = QGuiApplication::palette();
        switch (color) {
        case clWindowText: return palette.color(QPalette::WindowText);
        // The face of dialogs and their controls: the window colour of a Qt palette.
        case clBtnFace: return palette.color(QPalette::Window);
        default: return palette.color(QPalette::Window);
        }
    }
    const auto c = static_cast<std::uint32_t>(color);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

namespace {

QFont ResolveFont(const TFont &font)
{
    InsertStandIns();
    const QString name = ToQString(font.Name());
    QStringList families{name};
#if defined(Q_OS_WIN)
    // Windows has MS Sans Serif, but only as a bitmap face whose lines are not the layout's:
    // the stand-in shipped with the program goes first.
    if (name == MsSansSerif().face)
        families.clear();
#endif
    families += QFont::substitutes(name);
    // A character set asks for a face that has its script: add one when the named faces lack it.
    const auto system = WritingSystemOf(font.Charset());
    if (system != QFontDatabase::Any) {
        const bool covered = std::any_of(families.begin(), families.end(), [system](const QString &family) {
            return QFontDatabase::writingSystems(family).contains(system);
        });
        const QStringList candidates = QFontDatabase::families(system);
        if (!covered && !candidates.isEmpty())
            families += candidates.first();
    }
    // The first of the faces the machine has answers, at every size; asked for by its own name,
    // it spares the toolkit a search through the missing ones. With none of them, fontconfig
    // picks a face for the names.
    QFont qfont;
    const auto present = std::find_if(families.begin(), families.end(), [system](const QString &family) {
        return HasFamily(family) && (system == QFontDatabase::Any || QFontDatabase::writingSystems(family).contains(system));
    });
    if (present != families.end())
        qfont.setFamily(*present);
    else
        qfont.setFamilies(families);
    qfont.setPixelSize(font.Height() > 0 ? font.Height() : 1);
#if defined(Q_OS_WIN)
    // Hinted as Debian's fontconfig has FreeType hint on Linux (hintslight), not fully, as Qt's
    // FreeType engine otherwise does on Windows.
    qfont.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    if (name == MsSansSerif().face) {
        const int stretch = StretchFor(qfont, MsSansSerif());
        if (stretch != 100)
            qfont.setStretch(stretch);
    }
    return qfont;
}

// Fonts already resolved, by face, height and character set. Qt's fonts share what they load,
// so every control asking for the same font shares one. Emptied as the toolkit ends, before
// what the fonts hold goes.
using TFontKey = std::tuple<std::string, int, TFontCharset>;
std::map<TFontKey, QFont> *resolvedFonts = nullptr;

// A line of text as shaped once: what it measures, and the layout that keeps its glyphs to
// paint them. A text with right-to-left script is painted by QPainter itself, which orders its
// runs as it always has.
struct TShapedText
{
    QSize extent;
    std::unique_ptr<QTextLayout> layout;
    qreal baselineShift = 0;
};
std::map<std::pair<TFontKey, QString>, TShapedText> *measuredTexts = nullptr;

void ForgetResolvedFonts()
{
    delete resolvedFonts;
    resolvedFonts = nullptr;
    delete measuredTexts;
    measuredTexts = nullptr;
    familiesPresent.clear();
}

} // namespace

#if defined(Q_OS_WIN)
void TakeTheLinuxLook()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QLatin1String("/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
}
#endif

QFont FontToQFont(const TFont &font)
{
    if (!resolvedFonts) {
        resolvedFonts = new std::map<TFontKey, QFont>;
        qAddPostRoutine(ForgetResolvedFonts);
    }
    TFontKey key{font.Name(), font.Height(), font.Charset()};
    if (auto known = resolvedFonts->find(key); known != resolvedFonts->end())
        return known->second;
    return resolvedFonts->emplace(std::move(key), ResolveFont(font)).first->second;
}

namespace {

bool HasRightToLeft(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirRLE ||
               direction == QChar::DirRLO || direction == QChar::DirRLI;
    });
}

TShapedText Shape(const QFont &font, const QString &text)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    layout->endLayout();
    TShapedText shaped;
    shaped.extent = QSize(qRound(line.isValid() ? line.horizontalAdvance() : 0), QFontMetrics(font).height());
    if (line.isValid() && !HasRightToLeft(text)) {
        // The line stands on its own baseline; QPainter's text on the font's ascent.
        shaped.baselineShift = QFontMetricsF(font).ascent() - line.ascent();
        shaped.layout = std::move(layout);
    }
    return shaped;
}

const TShapedText &ShapedText(const TFont &font, const QString &text)
{
    const QFont qfont = FontToQFont(font);  // makes sure the caches exist
    if (!measuredTexts)
        measuredTexts = new std::map<std::pair<TFontKey, QString>, TShapedText>;
    auto key = std::pair{TFontKey{font.Name(), font.Height(), font.Charset()}, text};
    if (auto known = measuredTexts->find(key); known != measuredTexts->end())
        return known->second;
    // Full, it starts again: simpler than knowing which were used last, and still bounded.
    if (measuredTexts->size() >= MeasuredTextsKept)
        measuredTexts->clear();
    return measuredTexts->emplace(std::move(key), Shape(qfont, text)).first->second;
}

} // namespace

QSize TextExtent(const TFont &font, const QString &text)
{
    return ShapedText(font, text).extent;
}

void DrawTextLine(QPainter &painter, const TFont &font, const QString &text)
{
    if (text.isEmpty())
        return;
    const TShapedText &shaped = ShapedText(font, text);
    if (shaped.layout) {
        shaped.layout->draw(&painter, QPointF(0, shaped.baselineShift));
        return;
    }
    const QFont qfont = FontToQFont(font);
    painter.setFont(qfont);
    painter.drawText(QPointF(0, QFontMetricsF(qfont).ascent()), text);
}

std::size_t MeasuredTextCount()
{
    return measuredTexts ? measuredTexts->size() : 0;
}

TPoint PixelAt(const QPointF &position, qreal ratio)
{
    const auto pixel = [ratio](qreal logical) {
        const qreal device = std::round(logical * ratio);
        return int(std::ceil((device + 0.5) / ratio)) - 1;
    };
    return {pixel(position.x()), pixel(position.y())};
}

std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return std::nullopt;
    }
}

TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}
