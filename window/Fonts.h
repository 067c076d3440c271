#pragma once

#include <QFont>
#include <QStringList>

// "Tahoma" where it is installed; otherwise the metric-compatible Arial clone,
// which is close enough in width that the instructions fit their box.
inline QFont TahomaFont(int pixelSize)
{
    QFont font;
    font.setFamilies({ QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans") });
    font.setPixelSize(pixelSize);
    return font;
}
