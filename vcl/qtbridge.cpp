#include "vcl/private/qtbridge.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <QGuiApplication>
#include <QPalette>

namespace {

// Faces that layouts name but Linux machines lack, and what stands in for them: narrow enough
// that a layout made for them still fits. When the stand-in is missing too, fontconfig picks a
// sans face.
void InsertStandIns()
{
    static const bool inserted = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans Narrow"));
        return true;
    }();
    (void)inserted;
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
        case clBtnFace: return palette.color(QPalette::Button);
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
