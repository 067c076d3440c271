#include "window/toolkit/Memo.h"

TMemo::TMemo(QWidget* parent) : TControl(parent)
{
    setReadOnly(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the box, as a memo that does not want tabs does.
    setTabChangesFocus(true);
}

void TMemo::SetText(const std::string& utf8)
{
    setPlainText(QString::fromStdString(utf8));
}

void TMemo::AddLine(const std::string& utf8)
{
    appendPlainText(QString::fromStdString(utf8));
}

void TMemo::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    if (readOnly)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}
