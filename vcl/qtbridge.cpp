#include "vcl/private/qtbridge.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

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
// out once for each face that stands in.
int StretchFor(const QFont &font, const TStandIn &standIn)
{
    static std::map<QString, int> stretches;
    const QString resolved = QFontInfo(font).family();
    if (auto known = stretches.find(resolved); known != stretches.end())
        return known->second;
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
    stretches.emplace(resolved, stretch);
    return stretch;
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

QFont FontToQFont(const TFont &font)
{
    InsertStandIns();
    const QString name = ToQString(font.Name());
    QStringList families{name};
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
    QFont qfont;
    qfont.setFamilies(families);
    qfont.setPixelSize(font.Height() > 0 ? font.Height() : 1);
    if (name == MsSansSerif().face) {
        const int stretch = StretchFor(qfont, MsSansSerif());
        if (stretch != 100)
            qfont.setStretch(stretch);
    }
    return qfont;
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
