// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/button.h"

#include "vcl/classinfo.h"
#include "vcl/guarded.h"
#include "vcl/private/qtbridge.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolTip>

namespace {

// Qt's push button presses on Space by itself, whatever the modifiers; Return and the keypad's
// Enter press it too, as on the platforms whose layouts these are, but only unmodified: the
// keypad's own modifier, which X11 sends with its Enter key, does not count as one.
class TButtonWidget : public QPushButton
{
public:
    explicit TButtonWidget(const TButton &button) : FButton(button) {}

protected:
    // The button's hint, asked when the tip is due: it may follow the window's state.
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QPushButton::event(event);
        const std::string hint = FButton.Hint();
        if (hint.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), QString::fromStdString(hint), this, rect());
        return true;
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            click();
        else
            QPushButton::keyPressEvent(event);
    }

private:
    const TButton &FButton;
};

} // namespace

TButton::TButton(TComponent *AOwner) : TWinControl(AOwner, new TButtonWidget(*this))
{
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
    QObject::connect(static_cast<QPushButton *>(Handle()), &QPushButton::clicked, [this] { Guarded([this] { Click(); }); });
}

const TClass &TButton::StaticClass()
{
    static const TClass cls = TClass("TButton", &TWinControl::StaticClass()).EventProperty("OnClick", &TButton::OnClick);
    return cls;
}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}

void TButton::CaptionChanged()
{
    static_cast<QPushButton *>(Handle())->setText(ToQString(Caption()));
}

void TButton::FontChanged()
{
    // Fonts set while loading are given to Qt once, in the end: resolving each would wait for
    // the font configuration before the layout is even read.
    if (!Loading())
        ApplyFont();
    TWinControl::FontChanged();
}

void TButton::Loaded()
{
    TWinControl::Loaded();
    ApplyFont();
}

void TButton::ApplyFont()
{
    Handle()->setFont(FontToQFont(*Font()));
}
