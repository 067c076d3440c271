#pragma once

#include "window/toolkit/Colors.h"

#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QString>
#include <QWidget>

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

// A window of the lesson: its face at 11 px, on the button face colour.
inline void UseWindowLook(QWidget& window)
{
    window.setFont(TahomaFont(11));
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, clBtnFace());
    window.setPalette(colours);
}
