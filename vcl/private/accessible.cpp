// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/private/accessible.h"

#include "vcl/guarded.h"
#include "vcl/private/accessibilityhook.h"
#include "vcl/private/qtbridge.h"
#include "vcl/private/wincontrolwidget.h"
#include "vcl/wincontrol.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <deque>
#include <map>
#include <vector>

namespace {

// Presents the layer's controls to assistive technology through Qt. Qt calls Factory for an
// object, and a windowed control answers with an interface that works out its children afresh at
// each question. InterfaceOf turns each child into an interface: Qt's own lookup serves windowed
// controls, while non-windowed ones get an interface registered by hand, its id kept in
// GraphicIds. That entry must go when the control does, which AccessibleControlGone sees to.
// InstallAccessibility connects all this, and the controls then report changes and messages
// through AccessibilityHook.
QAccessible::Role ToRole(TAccessibleRole role)
{
    switch (role) {
    case arStaticText: return QAccessible::StaticText;
    case arPushButton: return QAccessible::Button;
    case arGraphic: return QAccessible::Graphic;
    default: return QAccessible::Client;
    }
}

// A non-windowed control: it has no widget of its own, so its box comes from its parent's.
class TGraphicAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit TGraphicAccessible(TControl *control) : FControl(control) {}

    // A control without a parent has no widget to take a window or a position from, so this is
    // asked before each use of ParentWidget.
    bool isValid() const override { return FControl && FControl->Parent(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return isValid() ? ParentWidget()->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return isValid() ? QAccessible::queryAccessibleInterface(ParentWidget()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: return QString::fromStdString(FControl->AccessibleName());
        case QAccessible::Description: return QString::fromStdString(FControl->AccessibleDescription());
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect box = ToQRect(FControl->BoundsRect());
        // The bounds are relative to the parent, so only the corner is mapped and the size is
        // kept: a 16 by 16 box at (10, 20) in a parent whose origin is at (300, 200) on the screen
        // becomes (310, 220), still 16 by 16.
        return QRect(ParentWidget()->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return isValid() ? ToRole(FControl->AccessibleRole()) : QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A control without a parent counts as invisible; validity is tested first, so Visible is
        // asked only of a control that has one.
        state.invisible = !isValid() || !FControl->Visible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only a push button offers actions. The cast matters: the result travels as a bare void
        // pointer, and with two base classes the action part does not lie at the start of the
        // object.
        if (type == QAccessible::ActionInterface && isValid() && FControl->AccessibleRole() == arPushButton)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Any other action name is ignored, as is a press after the control has lost its parent.
        if (name == pressAction() && isValid())
            Guarded([this] { FControl->AccessiblePress(); });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Requires isValid: the parent is followed without a check.
    QWidget *ParentWidget() const { return FControl->Parent()->Handle(); }

    TControl *FControl;
};

// The ids of the interfaces made for non-windowed controls; Qt owns the interfaces.
std::map<const TControl *, QAccessible::Id> &GraphicIds()
{
    // Keyed by address: an entry left behind by a destroyed control would answer for a new one
    // created at the same place.
    static std::map<const TControl *, QAccessible::Id> ids;
    return ids;
}

// Gives the same interface for a control each time, which indexOfChild relies on as it compares
// pointers. The interface has no QObject for Qt to find it by, so the id is the way back to it.
QAccessibleInterface *GraphicInterface(TControl *control)
{
    auto &ids = GraphicIds();
    if (auto known = ids.find(control); known != ids.end())
        return QAccessible::accessibleInterface(known->second);
    auto *interface = new TGraphicAccessible(control);
    ids.emplace(control, QAccessible::registerAccessibleInterface(interface));
    return interface;
}

QAccessibleInterface *InterfaceOf(TControl *control)
{
    if (control->PaintedByParent())
        return GraphicInterface(control);
    // A control its parent does not paint is taken to be a TWinControl; the cast does not check
    // it.
    return QAccessible::queryAccessibleInterface(static_cast<TWinControl *>(control)->Handle());
}

// A windowed control: its children are its visible controls in creation order, windowed or not,
// less those hidden from assistive technology.
class TWinControlAccessible : public QAccessibleWidget
{
public:
    explicit TWinControlAccessible(TWinControlWidget *widget) : QAccessibleWidget(widget) {}

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const auto children = Children();
        return index >= 0 && index < int(children.size()) ? InterfaceOf(children[index]) : nullptr;
    }
    // Counts positions in the filtered list, as child does: of three controls A, B and C with B
    // invisible, C has index 1, and B has none and gives -1. An index therefore holds only until a
    // control is shown or hidden.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto children = Children();
        for (int i = 0; i < int(children.size()); ++i)
            if (InterfaceOf(children[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const auto children = Children();
        // Goes from last to first, so that where boxes overlap the later control answers. The
        // position is in screen coordinates, as rect gives them, and needs no mapping.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            QAccessibleInterface *interface = InterfaceOf(*it);
            if (interface->rect().contains(x, y))
                return interface;
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        const std::string own = t == QAccessible::Name ? Control()->AccessibleName()
                                : t == QAccessible::Description ? Control()->AccessibleDescription() : std::string();
        // An empty name or description, and every other kind of text, falls back to what Qt says
        // of the widget.
        return own.empty() ? QAccessibleWidget::text(t) : QString::fromStdString(own);
    }
    QAccessible::Role role() const override
    {
        const TAccessibleRole own = Control()->AccessibleRole();
        // The default role must be caught here, since ToRole would turn it into Client and lose
        // the widget's own.
        return own == arDefault ? QAccessibleWidget::role() : ToRole(own);
    }

private:
    // The cast holds because the constructor accepts nothing but a TWinControlWidget.
    TWinControl *Control() const { return static_cast<TWinControlWidget *>(widget())->Control(); }
    std::vector<TControl *> Children() const
    {
        std::vector<TControl *> children;
        const TWinControl *control = Control();
        for (int i = 0; i < control->ControlCount(); ++i) {
            TControl *child = control->Controls(i);
            if (child->Visible() && child->AccessibleRole() != arHidden)
                children.push_back(child);
        }
        return children;
    }
};

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (auto *widget = dynamic_cast<TWinControlWidget *>(object))
        return new TWinControlAccessible(widget);
    // A form's window: the scroll area around its client area is a frame to assistive technology.
    auto *area = qobject_cast<QScrollArea *>(object);
    // A scroll area inside a window, or one without a layer widget in it, falls through to the
    // null below, which leaves the object to Qt's other factories.
    if (area && area->isWindow() && dynamic_cast<TWinControlWidget *>(area->widget()))
        return new QAccessibleWidget(area, QAccessible::Window);
    return nullptr;
}

// A message for assistive technology alone: an object of the notification role, named by the
// message, that shows in the control's window. Screen readers speak such an object as it shows,
// wherever the focus is; the window's picture is untouched.
class TAnnouncement : public QAccessibleInterface
{
public:
    TAnnouncement(QWidget *window, QString message) : FWindow(window), FMessage(std::move(message)) {}

    bool isValid() const override { return !FWindow.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return isValid() ? FWindow->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return isValid() ? QAccessible::queryAccessibleInterface(FWindow.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? FMessage : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    // Announcements outlive the call that made them, so the window may be destroyed first; the
    // pointer then turns null and isValid false.
    QPointer<QWidget> FWindow;
    QString FMessage;
};

void Announce(TControl *control, const std::string &message)
{
    // With nobody listening nothing is made, and a control without a parent has no window to speak
    // in.
    if (!QAccessible::isActive() || !control->Parent())
        return;
    QWidget *window = control->Parent()->Handle()->window();
    // A screen reader asks for the message after it hears of it: the last few stay to be asked.
    static std::deque<QAccessible::Id> recent;
    auto *announcement = new TAnnouncement(window, QString::fromStdString(message));
    recent.push_back(QAccessible::registerAccessibleInterface(announcement));
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    // The ninth announcement brings the count to 9, so the oldest is deleted and 8 remain.
    if (recent.size() > 8) {
        QAccessible::deleteAccessibleInterface(recent.front());
        recent.pop_front();
    }
}

void NotifyAccessibleChange(TControl *control)
{
    if (!QAccessible::isActive() || !control->Parent())
        return;
    QAccessibleInterface *interface = InterfaceOf(control);
    // The caller does not say what changed, so both the name and the description are reported.
    for (QAccessible::Event type : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(interface, type);
        QAccessible::updateAccessibility(&event);
    }
}

void AccessibleControlGone(TControl *control)
{
    // Does not ask whether accessibility is active: an interface made while it was must still go
    // after it has been turned off. A windowed control is not in the map, so nothing happens for
    // it.
    auto &ids = GraphicIds();
    if (auto known = ids.find(control); known != ids.end()) {
        // Copied first, since erasing the entry invalidates the iterator.
        const QAccessible::Id id = known->second;
        ids.erase(known);
        QAccessible::deleteAccessibleInterface(id);
    }
}

} // namespace

void InstallAccessibility()
{
    // The static's initializer runs on the first call alone, so later calls do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        AccessibilityHook = {NotifyAccessibleChange, AccessibleControlGone, Announce};
        return true;
    }();
    (void)installed;
}
