// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/form.h"

#include "vcl/classinfo.h"
#include "vcl/guarded.h"
#include "vcl/layoutreader.h"
#include "vcl/private/qtbridge.h"
#include "vcl/sysutils.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <utility>
#if defined(Q_OS_WIN)
#include "vcl/private/windowsframe.h"
#endif

namespace {

// The window around a form's client area. It fits the form's outer geometry when it is shown,
// and again whenever the frame around it changes size: a window manager frames a window only
// after it is mapped, with or without giving it the focus, and the frame's sizes are known from
// then on. A move or resize by the user leaves the frame as it was, and so is left alone.
class TFormWindow : public QScrollArea
{
public:
    TFormWindow(std::function<void()> fit, std::function<void()> deactivated)
        : FFit(std::move(fit)), FDeactivated(std::move(deactivated))
    {
    }

protected:
    bool event(QEvent *event) override
    {
        const bool result = QScrollArea::event(event);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (event->type() == QEvent::Show || FrameMargins() != FFitted) {
                FFitted = FrameMargins();
                FFit();
            }
            break;
        case QEvent::WindowDeactivate:
            FDeactivated();
            break;
        default:
            break;
        }
        return result;
    }

    // Keys that no control took end here: the window scrolls only by its bars and the wheel.
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }

private:
    QMargins FrameMargins() const
    {
        const QRect frame = frameGeometry();
        const QRect inner = geometry();
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(), frame.bottom() - inner.bottom()};
    }

    std::function<void()> FFit;
    std::function<void()> FDeactivated;
    QMargins FFitted;
};

} // namespace

// Shows the form every key pressed in its window before the widget with the focus gets it. Qt
// hands a key to the focus widget and then up to its parents, showing it to the application's
// filters at each; the form sees it at the first. Mouse presses it is shown as they come, one or
// more times as the press goes up to parents.
class TFormInputPreview : public QObject
{
public:
    explicit TFormInputPreview(TForm &form) : FForm(form) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && FForm.OnMousePreview) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->window() == FForm.FWindow.get())
                Guarded([&] { FForm.OnMousePreview(&FForm); });
            return false;
        }
        if (event->type() != QEvent::KeyPress || !FForm.OnKeyPreview)
            return false;
        QWidget *first = QApplication::focusWidget() ? QApplication::focusWidget() : FForm.FWindow.get();
        if (watched != first || first->window() != FForm.FWindow.get())
            return false;
        bool taken = false;
        Guarded([&] { taken = FForm.OnKeyPreview(&FForm, ToTKey(*static_cast<QKeyEvent *>(event))); });
        return taken;
    }

private:
    static TKey ToTKey(const QKeyEvent &key)
    {
        // As for the push button: the keypad's own modifier is none to the user; Shift and the
        // layout's third level only choose what a key types.
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier)
            return {kkEnter, {}};
        if (key.key() == Qt::Key_Escape)
            return {kkEscape, {}};
        if (key.key() == Qt::Key_Backspace)
            return {kkBackspace, {}};
        // Only a text that prints: control characters (Ctrl+C's, Tab's) type nothing.
        const QString text = key.text();
        const bool typing = (modifiers & ~(Qt::ShiftModifier | Qt::GroupSwitchModifier)) == Qt::NoModifier;
        const bool prints = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
        return {kkText, typing && prints ? text.toStdString() : std::string()};
    }

    TForm &FForm;
};

TForm::TForm(TComponent *AOwner)
    : TWinControl(AOwner),
      FWindow(std::make_unique<TFormWindow>([this] { ApplyOuterGeometry(); },
                                            [this] {
                                                if (OnDeactivate)
                                                    Guarded([this] { OnDeactivate(this); });
                                            })),
      FInputPreview(std::make_unique<TFormInputPreview>(*this))
{
    FWindow->setFrameShape(QFrame::NoFrame);
    FWindow->setWidgetResizable(true);
    FWindow->setWidget(Handle());
    // Only controls that take part in tabbing take the focus; a click elsewhere leaves it be.
    FWindow->setFocusPolicy(Qt::NoFocus);
    FWindow->viewport()->setFocusPolicy(Qt::NoFocus);
    FWindow->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    FWindow->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    SetBounds(0, 0, 320, 240);
    auto *copy = new QShortcut(QKeySequence::Copy, FWindow.get());
    QObject::connect(copy, &QShortcut::activated, [this] {
        if (OnCopy)
            Guarded([this] { OnCopy(this); });
    });
}

TForm::~TForm()
{
    DestroyComponents();
    FWindow->takeWidget();
}

const TClass &TForm::StaticClass()
{
    static const TClass cls = TClass("TForm", &TWinControl::StaticClass())
                                  .Property("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch)
                                  .Property("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight);
    return cls;
}

void TForm::Show()
{
    FWindow->show();
    for (int i = 0; i < ControlCount(); ++i) {
        auto *control = dynamic_cast<TWinControl *>(Controls(i));
        if (control && control->TabStop() && control->Visible()) {
            control->Handle()->setFocus();
            break;
        }
    }
}

void TForm::Close()
{
    FWindow->close();
}

void TForm::ScaleBy(int M, int D)
{
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->ChangeScale(M, D);
    Font()->SetHeight(MulDiv(Font()->Height(), M, D));
    SetBounds(Left(), Top(), MulDiv(Width(), M, D), MulDiv(Height(), M, D));
    FTextHeight = MulDiv(FTextHeight, M, D);
}

void TForm::ControlBoundsChanged(TControl *)
{
    UpdateScrollRange();
}

namespace {

bool showNextWhenPlaced = false;

} // namespace

void TForm::ShowNextWhenPlaced()
{
    showNextWhenPlaced = true;
}

void TForm::ReadLayout(std::string_view layout)
{
    BeginLoading();
    const bool showWhenPlaced = std::exchange(showNextWhenPlaced, false);
    // Shown before its controls are built, the window paints nothing until they all are.
    if (showWhenPlaced)
        FWindow->setUpdatesEnabled(false);
    TLayoutReader(layout).ReadRoot(*this, [this, showWhenPlaced] {
        if (showWhenPlaced)
            FWindow->show();
    });
    // Made for another line height: fit every position, size and font to this machine's.
    const int lineHeight = QFontMetrics(FontToQFont(*Font())).height();
    if (FTextHeight > 0 && lineHeight != FTextHeight) {
        FLayoutScaleM = lineHeight;
        FLayoutScaleD = FTextHeight;
        ScaleBy(lineHeight, FTextHeight);
    }
    // Labels size themselves to their texts once, in their final fonts.
    Loaded();
    UpdateScrollRange();
    FWindow->setUpdatesEnabled(true);
}

void TForm::FitToLayout(TControl &control) const
{
    if (FLayoutScaleM != FLayoutScaleD)
        control.ChangeScale(FLayoutScaleM, FLayoutScaleD);
}

void TForm::BoundsChanged(const TRect &)
{
    ApplyOuterGeometry();
}

void TForm::CaptionChanged()
{
    FWindow->setWindowTitle(ToQString(Caption()));
}

namespace {

// A Wayland compositor that draws the frame itself never tells the client its size, so a
// window cut to the screen would have its title bar pushed off the top. Where no frame is
// known there, room is left for a title bar of two lines of the desktop's text, and as much
// below, since a compositor may centre the window without its title bar (sway does); a window
// that fits the screen keeps its size.
QMargins UntoldFrame(int frameWidth, int frameHeight)
{
    if (frameWidth != 0 || frameHeight != 0 || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return {};
    const int bar = 2 * QFontMetrics(QApplication::font()).height();
    return {bar / 8, bar, bar / 8, bar};
}

} // namespace

void TForm::ApplyOuterGeometry()
{
    // Until the window is shown its frame is unknown and taken as none.
    const QRect frame = FWindow->frameGeometry();
    const QRect inner = FWindow->geometry();
    int frameWidth = FWindow->isVisible() ? frame.width() - inner.width() : 0;
    int frameHeight = FWindow->isVisible() ? frame.height() - inner.height() : 0;
#if defined(Q_OS_WIN)
    const QMargins unseen = BordersQtLeavesOut(*FWindow);
    frameWidth += unseen.left() + unseen.right();
    frameHeight += unseen.top() + unseen.bottom();
#endif
    // The stored position and size, moved the least distance that keeps the frame on the screen's
    // available area; where it is larger than the area, at the area's edge and cut to it.
    QScreen *screen = QGuiApplication::screenAt(QPoint(Left() + Width() / 2, Top() + Height() / 2));
    if (!screen)
        screen = FWindow->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(Left(), Top(), Width(), Height());
    const auto fit = [](int start, int length, int areaStart, int areaLength) {
        return length >= areaLength ? areaStart : std::clamp(start, areaStart, areaStart + areaLength - length);
    };
    const QMargins unknown = UntoldFrame(frameWidth, frameHeight);
    const int width = Width() >= area.width() ? area.width() - unknown.left() - unknown.right() : Width();
    const int height = Height() >= area.height() ? area.height() - unknown.top() - unknown.bottom() : Height();
#if defined(Q_OS_WIN)
    // Qt places its frame, inside those borders.
    FWindow->move(fit(Left(), Width(), area.left(), area.width()) + unseen.left(),
                  fit(Top(), Height(), area.top(), area.height()) + unseen.top());
#else
    FWindow->move(fit(Left(), Width(), area.left(), area.width()), fit(Top(), Height(), area.top(), area.height()));
#endif
    FWindow->resize(std::max(1, width - frameWidth), std::max(1, height - frameHeight));
}

void TForm::UpdateScrollRange()
{
    if (Loading())
        return;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl *control = Controls(i);
        if (control->Visible()) {
            right = std::max(right, control->Left() + control->Width());
            bottom = std::max(bottom, control->Top() + control->Height());
        }
    }
    Handle()->setMinimumSize(right, bottom);
}
