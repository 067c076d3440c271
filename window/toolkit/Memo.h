#pragma once

#include "lesson/LessonWindow.h"
#include "window/toolkit/Control.h"

#include <QPlainTextEdit>
#include <QString>

#include <string>

// A multi-line text box, as VCL's TMemo with WordWrap on, WantTabs off and no
// scroll bars.
class TMemo : public TControl<QPlainTextEdit>, public lesson::MemoControl {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    // Replaces the whole text.
    void SetText(const std::string& utf8) override;
    // Appends a new last line.
    void AddLine(const std::string& utf8) override;
    QString Text() const { return toPlainText(); }

    // A read-only box still takes the keys of its caret, so that its text can
    // be read a character or a line at a time.
    void SetReadOnly(bool readOnly);

};
