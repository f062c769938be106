#include "wincontrolwidget.h"

#include "qtbridge.h"
#include "wincontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

TWinControlWidget::TWinControlWidget(TWinControl *control) : FControl(control)
{
    // Every paint covers the whole dirty region, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TWinControlWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    FControl->PaintHandler(painter, event->rect());
}

void TWinControlWidget::mousePressEvent(QMouseEvent *event)
{
    if (auto button = ToMouseButton(event->button()))
        FControl->WindowMouseDown(*button, ToShiftState(event->modifiers(), event->buttons()), ToTPoint(event->position().toPoint()));
}

void TWinControlWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like any other, marked as double.
    if (auto button = ToMouseButton(event->button()))
        FControl->WindowMouseDown(*button, ToShiftState(event->modifiers(), event->buttons()) | ssDouble,
                                  ToTPoint(event->position().toPoint()));
}

void TWinControlWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (auto button = ToMouseButton(event->button()))
        FControl->WindowMouseUp(*button, ToShiftState(event->modifiers(), event->buttons()), ToTPoint(event->position().toPoint()));
}
