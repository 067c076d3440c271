#include "window/DesktopIdentity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

void ApplyDesktopIdentity(QApplication& application)
{
    QGuiApplication::setDesktopFileName(QStringLiteral(HM_APP_ID));

    // A top-level window has its own taskbar entry, with the caption and this
    // icon; every drawn size up to 128 goes in, so no size is scaled from
    // another. The window's icon travels to the display in full before the
    // first frame, and 256 × 256 alone would be three quarters of it: that size
    // is for the desktop entry's icon theme. Read as PNG without guessing:
    // a guess loads every image format plugin to ask it first.
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
        QImageReader reader(file.filePath(), "PNG");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull() && image.width() <= 128)
            icon.addPixmap(QPixmap::fromImage(image));
    }
    application.setWindowIcon(icon);
}
