#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <cstdint>

// VCL keeps a colour as $00BBGGRR: red in the low byte, blue in the high one.
inline QColor ColorFromBgr(uint32_t bbggrr)
{
    return QColor(int(bbggrr & 0xFFu), int((bbggrr >> 8) & 0xFFu), int((bbggrr >> 16) & 0xFFu));
}

// The system colours follow the application palette, so they are read when asked for.
inline QColor clBtnFace() { return QApplication::palette().color(QPalette::Button); }
inline QColor clWindowText() { return QApplication::palette().color(QPalette::WindowText); }

inline const QColor clBlack{0, 0, 0};
inline const QColor clRed{255, 0, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clWhite{255, 255, 255};
