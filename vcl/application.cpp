#include "application.h"

#include "formatsettings.h"
#include "published.h"

#include <QApplication>
#include <QEvent>
#include <QString>

TApplication *Application = nullptr;

namespace {

// Re-reads the format settings when the application hears that the locale changed.
class TSettingsWatcher : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
            GetLocaleFormatSettings();
        return false;
    }
};

} // namespace

TApplication::TApplication(int &argc, char **argv) : TComponent(nullptr)
{
    if (!QCoreApplication::instance())
        FOwnApplication = std::make_unique<QApplication>(argc, argv);
    const QString path = QCoreApplication::applicationFilePath();
    FTitle = TitleFromExeName(path.isEmpty() && argc > 0 ? std::string_view(argv[0]) : std::string_view(path.toStdString()));
    Application = this;
}

TApplication::~TApplication()
{
    // The forms go while the toolkit still runs.
    DestroyComponents();
    if (FSettingsWatcher)
        QCoreApplication::instance()->removeEventFilter(FSettingsWatcher.get());
    if (Application == this)
        Application = nullptr;
}

const TClass &TApplication::StaticClass()
{
    static const TClass cls("TApplication", &TComponent::StaticClass());
    return cls;
}

void TApplication::Initialize()
{
    GetLocaleFormatSettings();
    if (!FSettingsWatcher) {
        FSettingsWatcher = std::make_unique<TSettingsWatcher>();
        QCoreApplication::instance()->installEventFilter(FSettingsWatcher.get());
    }
}

std::string TitleFromExeName(std::string_view path)
{
    QString name = QString::fromUtf8(path.data(), qsizetype(path.size()));
    name = name.mid(name.lastIndexOf('/') + 1);
    name = name.left(name.indexOf('.'));
    const qsizetype first = name.size() > 1 && name[0].isHighSurrogate() ? 2 : 1;
    return (name.left(first) + name.mid(first).toLower()).toStdString();
}
