#include "vcl/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void SetClipboardText(const std::string &text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
