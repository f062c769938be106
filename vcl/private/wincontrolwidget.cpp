// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/private/wincontrolwidget.h"

#include "vcl/guarded.h"
#include "vcl/private/qtbridge.h"
#include "vcl/wincontrol.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>

namespace {

// The logical pixel of widget w that a mouse event points at. Qt rounds an event's widget
// position to whole logical pixels, which under a fractional scale is not always the pixel
// drawn there; its position in the window (scene) keeps the fraction.
TPoint PixelIn(const QWidget *w, const QMouseEvent *event)
{
    return PixelAt(event->scenePosition() - QPointF(w->mapTo(w->window(), QPoint(0, 0))), w->devicePixelRatioF());
}

// Qt hands a release to the widget that saw the press. A left press keeps it that way (it is the
// layer's capture), but a right or middle release belongs to the control under the pointer when
// it happens, wherever the press began.
class TReleaseRouter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease || !watched->isWidgetType())
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::RightButton && mouse->button() != Qt::MiddleButton)
            return false;
        auto *receiver = dynamic_cast<TWinControlWidget *>(static_cast<QWidget *>(watched));
        if (receiver && receiver->Control()->CaptureControl())
            return false;
        QWidget *window = static_cast<QWidget *>(watched)->window();
        const TPoint scene = PixelAt(mouse->scenePosition(), window->devicePixelRatioF());
        QWidget *under = QApplication::widgetAt(mouse->globalPosition().toPoint());
        if (window->rect().contains(scene.X, scene.Y)) {
            QWidget *child = window->childAt(scene.X, scene.Y);
            under = child ? child : window;
        }
        if (under == watched)
            return false;
        auto *target = dynamic_cast<TWinControlWidget *>(under);
        if (target) {
            const auto button = *ToMouseButton(mouse->button());
            const TPoint p = target->window() == window ? PixelIn(target, mouse) : ToTPoint(target->mapFromGlobal(mouse->globalPosition().toPoint()));
            Guarded([&] { target->Control()->WindowMouseUp(button, ToShiftState(mouse->modifiers(), mouse->buttons()), p); });
        }
        return receiver || target;
    }
};

void InstallReleaseRouter()
{
    static QPointer<TReleaseRouter> router;
    if (!router && QCoreApplication::instance()) {
        router = new TReleaseRouter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(router);
    }
}

} // namespace

TWinControlWidget::TWinControlWidget(TWinControl *control) : FControl(control)
{
    // Every paint covers the whole dirty region, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallReleaseRouter();
}

bool TWinControlWidget::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // The hint of the non-windowed child under the pointer, or where it has none (a part of a
    // picture), the control's own.
    auto *help = static_cast<QHelpEvent *>(event);
    const TControl *child = FControl->ControlAtPos(ToTPoint(help->pos()));
    std::string hint = child ? child->Hint() : std::string();
    QRect box = ToQRect(child ? child->BoundsRect() : TRect{});
    if (hint.empty()) {
        hint = FControl->Hint();
        box = rect();
    }
    if (hint.empty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), QString::fromStdString(hint), this, box);
    }
    return true;
}

void TWinControlWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    FControl->PaintHandler(painter, event->rect());
}

void TWinControlWidget::mousePressEvent(QMouseEvent *event)
{
    if (auto button = ToMouseButton(event->button()))
        Guarded([&] {
            FControl->WindowMouseDown(*button, ToShiftState(event->modifiers(), event->buttons()), PixelIn(this, event));
        });
}

void TWinControlWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like any other, marked as double.
    if (auto button = ToMouseButton(event->button()))
        Guarded([&] {
            FControl->WindowMouseDown(*button, ToShiftState(event->modifiers(), event->buttons()) | ssDouble,
                                      PixelIn(this, event));
        });
}

void TWinControlWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (auto button = ToMouseButton(event->button()))
        Guarded([&] {
            FControl->WindowMouseUp(*button, ToShiftState(event->modifiers(), event->buttons()), PixelIn(this, event));
        });
}
