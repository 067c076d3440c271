#pragma once

#include <QString>
#include <QWidget>

// A notification for assistive technology alone: the pupil never sees it (it
// takes no room, draws nothing and takes no input), a screen reader speaks it.
// Qt 6.4 has no announcement event; what an AT-SPI screen reader (Orca 43)
// speaks unasked is a notification that becomes showing, so each Announce()
// tells it as showing anew, with the text as its name.
class TNotice : public QWidget {
    Q_OBJECT
public:
    explicit TNotice(QWidget* parent);

    void Announce(const QString& text);
    QString Text() const { return m_text; }

private:
    QString m_text;
};
