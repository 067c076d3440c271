#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>

// "Tahoma" where it is installed; otherwise the metric-compatible Arial clone,
// which is close enough in width that the instructions fit their box. Asked
// once: a face that is not installed would be searched for again, with all its
// fallbacks, for every size and style the window uses.
inline QString WindowFontFamily()
{
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Tahoma"))
        ? QStringLiteral("Tahoma")
        : QStringLiteral("Liberation Sans");
    return family;
}

inline QFont TahomaFont(int pixelSize)
{
    QFont font(WindowFontFamily());
    font.setPixelSize(pixelSize);
    return font;
}
