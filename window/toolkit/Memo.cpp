#include "window/toolkit/Memo.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMemo::SetText(const std::string& utf8)
{
    setPlainText(QString::fromStdString(utf8));
}

void TMemo::AddLine(const std::string& utf8)
{
    appendPlainText(QString::fromStdString(utf8));
}

void TMemo::SetLeft(int left)
{
    if (left != x())
        move(left, y());
}

void TMemo::SetTop(int top)
{
    if (top != y())
        move(x(), top);
}

void TMemo::SetWidth(int width)
{
    if (width != this->width())
        resize(width, height());
}

void TMemo::SetHeight(int height)
{
    if (height != this->height())
        resize(width(), height);
}
