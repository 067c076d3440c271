#pragma once

class QApplication;

// Ties the window to the lesson's desktop entry, so the desktop groups it
// with its menu entry, and gives it the lesson's icon.
void ApplyDesktopIdentity(QApplication& application);
