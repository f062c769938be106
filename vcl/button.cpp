#include "vcl/button.h"

#include "vcl/guarded.h"
#include "vcl/published.h"
#include "vcl/private/qtbridge.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Qt's push button presses on Space by itself; Enter presses it too, as on the platforms whose
// layouts these are.
class TButtonWidget : public QPushButton
{
protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

} // namespace

TButton::TButton(TComponent *AOwner) : TWinControl(AOwner, new TButtonWidget)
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
    Handle()->setFont(FontToQFont(*Font()));
    TWinControl::FontChanged();
}
