#include "window/DesktopIdentity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

void ApplyDesktopIdentity(QApplication& application)
{
    QGuiApplication::setDesktopFileName(QStringLiteral(HM_APP_ID));

    // A top-level window has its own taskbar entry, with the caption and this
    // icon; every drawn size goes in, so no size is scaled from another.
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    application.setWindowIcon(icon);
}
