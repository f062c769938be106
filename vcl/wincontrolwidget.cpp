#include "vcl/private/wincontrolwidget.h"

#include "vcl/guarded.h"
#include "vcl/private/qtbridge.h"
#include "vcl/wincontrol.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>

namespace {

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
        const QPoint global = mouse->globalPosition().toPoint();
        QWidget *under = QApplication::widgetAt(global);
        if (under == watched)
            return false;
        auto *target = dynamic_cast<TWinControlWidget *>(under);
        if (target) {
            const auto button = *ToMouseButton(mouse->button());
            Guarded([&] {
                target->Control()->WindowMouseUp(button, ToShiftState(mouse->modifiers(), mouse->buttons()),
                                                 ToTPoint(target->mapFromGlobal(global)));
            });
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

void TWinControlWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    FControl->PaintHandler(painter, event->rect());
}

void TWinControlWidget::mousePressEvent(QMouseEvent *event)
{
    if (auto button = ToMouseButton(event->button()))
        Guarded([&] {
            FControl->WindowMouseDown(*button, ToShiftState(event->modifiers(), event->buttons()), ToTPoint(event->position().toPoint()));
        });
}

void TWinControlWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like any other, marked as double.
    if (auto button = ToMouseButton(event->button()))
        Guarded([&] {
            FControl->WindowMouseDown(*button, ToShiftState(event->modifiers(), event->buttons()) | ssDouble,
                                      ToTPoint(event->position().toPoint()));
        });
}

void TWinControlWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (auto button = ToMouseButton(event->button()))
        Guarded([&] {
            FControl->WindowMouseUp(*button, ToShiftState(event->modifiers(), event->buttons()), ToTPoint(event->position().toPoint()));
        });
}
